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

struct FreeData {
  TempDir folder;
  FreeData() { makeFreeData(folder.path()); }
};

}  // namespace

const std::string& freeDataFolder() {
  static const FreeData data;
  return data.folder.path();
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
