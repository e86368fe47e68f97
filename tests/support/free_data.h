// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "game/replay.h"

namespace quib::test {

// The free data set: the folder ctest makes once per run for every test (the
// make_free_data test); a test program run by itself makes its own, removed
// at exit.
const std::string& freeDataFolder();

// The committed solution replay of a free level (rating 0..3, number 0..29).
std::string solutionPath(int rating, int number);

// Reads and parses it; throws std::runtime_error when it does not parse.
Replay readSolution(int rating, int number);

}  // namespace quib::test
