// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/free_data.h"

#include <stdexcept>

#include "data/files.h"
#include "data/levelpack.h"
#include "kit/freedata/make_data.h"
#include "support/temp_dir.h"

#ifndef QUIB_SOURCE_DIR
#error "the tests' source folder is needed to find the solutions"
#endif

namespace quib::test {

namespace {

// Made for a test program run by hand, without ctest's shared folder.
struct OwnFreeData {
  TempDir folder;
  // The folder member is built before the constructor body runs, so its path already exists here.
  OwnFreeData() { makeFreeData(folder.path()); }
};

}  // namespace

// Both statics are set up on the first call that reaches them and last until exit, so the returned
// reference stays valid.
const std::string& freeDataFolder() {
#ifdef QUIB_TEST_FREE_DATA
  static const std::string shared = QUIB_TEST_FREE_DATA;
  // A configured folder counts only if main.dat is in it; otherwise control falls through to the
  // private one.
  if (fileExists(joinPath(shared, "main.dat"))) return shared;
#endif
  static const OwnFreeData own;
  return own.folder.path();
}

std::string FreeLevel::file() const {
  // Only the number is padded: rating 2, number 7 gives "2-07".
  return std::to_string(rating) + "-" + (number < 10 ? "0" : "") + std::to_string(number);
}

std::string solutionPath(int rating, int number) {
  return std::string(QUIB_SOURCE_DIR) + "/tools/kit/solutions/" + FreeLevel{rating, number}.file() + ".lrp";
}

Replay readSolution(int rating, int number) {
  const std::string path = solutionPath(rating, number);
  const Bytes text = readFile(path);
  Replay replay;
  if (!Replay::parse(std::string(text.begin(), text.end()), replay)) throw std::runtime_error("bad replay " + path);
  return replay;
}

namespace {

// For an empty or all-space title find_last_not_of gives npos, and adding 1 wraps to 0, so the
// result is empty.
std::string unpadded(const std::string& title) { return title.substr(0, title.find_last_not_of(' ') + 1); }

}  // namespace

std::string freeTitle(int rating, int number) {
  return unpadded(LevelPack(freeDataFolder()).level(rating, number).title);
}

FreeLevel freeLevel(const std::string& title) {
  const LevelPack pack(freeDataFolder());
  // Scans rating by rating, so of two levels with the same title the earlier position wins.
  for (int r = 0; r < kRatings; ++r)
    for (int n = 0; n < kLevelsPerRating; ++n)
      if (unpadded(pack.level(r, n).title) == title) return FreeLevel{r, n};
  throw std::runtime_error("no free level is titled " + title);
}

OtherGround funLevelOnAnotherGround() {
  const LevelPack pack(freeDataFolder());
  // Level 0 fixes the set to differ from, so the loop starts at 1.
  const int first = pack.level(0, 0).graphicSetNumber;
  for (int n = 1; n < kLevelsPerRating; ++n) {
    const int set = pack.level(0, n).graphicSetNumber;
    if (set != first) return OtherGround{n, "vgagr" + std::to_string(set) + ".dat"};
  }
  throw std::runtime_error("every Fun level is on Fun 1's ground set");
}

}  // namespace quib::test
