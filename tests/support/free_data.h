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

// The free levels are ordered by how hard they are, and the order changes:
// a test that needs a particular design finds it by its title.
struct FreeLevel {
  int rating = 0;
  int number = 0;
  std::string file() const;  // R-NN, as the level's files are named
};
// Throws std::runtime_error when no free level has the title.
FreeLevel freeLevel(const std::string& title);
// The title of the free level at that position, without its padding.
std::string freeTitle(int rating, int number);

// The first Fun level on another ground set than Fun 1's: with that set's
// file damaged the game still starts, and that level does not load.
struct OtherGround {
  int number = 0;
  std::string file;  // vgagrN.dat
};
OtherGround funLevelOnAnotherGround();

}  // namespace quib::test
