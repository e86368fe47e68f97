// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/free_data.h"

#include <stdexcept>

#include "data/files.h"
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
  OwnFreeData() { makeFreeData(folder.path()); }
};

}  // namespace

const std::string& freeDataFolder() {
#ifdef QUIB_TEST_FREE_DATA
  static const std::string shared = QUIB_TEST_FREE_DATA;
  if (fileExists(joinPath(shared, "main.dat"))) return shared;
#endif
  static const OwnFreeData own;
  return own.folder.path();
}

std::string solutionPath(int rating, int number) {
  return std::string(QUIB_SOURCE_DIR) + "/tools/kit/solutions/" + std::to_string(rating) + "-" +
         (number < 10 ? "0" : "") + std::to_string(number) + ".lrp";
}

Replay readSolution(int rating, int number) {
  const std::string path = solutionPath(rating, number);
  const Bytes text = readFile(path);
  Replay replay;
  if (!Replay::parse(std::string(text.begin(), text.end()), replay)) throw std::runtime_error("bad replay " + path);
  return replay;
}

}  // namespace quib::test
