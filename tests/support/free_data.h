#pragma once

#include <string>

#include "game/replay.h"

namespace quib::test {

// The free data set, made once per test program into a temporary folder that
// is removed at exit.
const std::string& freeDataFolder();

// The committed solution replay of a free level (rating 0..3, number 0..29).
std::string solutionPath(int rating, int number);

// Reads and parses it; throws std::runtime_error when it does not parse.
Replay readSolution(int rating, int number);

}  // namespace quib::test
