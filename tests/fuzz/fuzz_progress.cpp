// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a progress file, read as the game reads it at start: a damaged
// one is set aside and replaced by what could be read, which must then read
// cleanly, keep every level it held, and take a new record.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/files.h"
#include "frontend/progress.h"

namespace {

// A folder of this process's own, emptied for every input.
const std::string& scratch() {
  static const std::string dir = [] {
    const auto path = std::filesystem::temp_directory_path() / ("quib-fuzz-progress-" + std::to_string(::getpid()));
    return path.string() + "/";
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& pref = scratch();
  std::filesystem::remove_all(pref);
  std::filesystem::create_directories(pref);
  const std::string key = "levels fuzz";
  quib::writeFile(pref + quib::progressFileName(key), quib::Bytes(data, data + size));
  std::vector<std::string> messages;
  quib::LevelProgressTable read{};
  quib::readProgressText(std::string(reinterpret_cast<const char*>(data), size), read);
  quib::Progress progress(pref, key, "/games/fuzz", messages);
  for (int r = 0; r < quib::kRatings; ++r) {
    for (int n = 0; n < quib::kLevelsPerRating; ++n) {
      if (!(progress.level(r, n) == read[static_cast<size_t>(r * quib::kLevelsPerRating + n)])) __builtin_trap();
    }
  }
  quib::GameResult result;
  result.savedPercent = 100;
  result.passed = true;
  progress.record(3, 29, result, 5);
  messages.clear();
  const quib::Progress again(pref, key, "/games/fuzz", messages);
  if (!messages.empty() || !again.level(3, 29).passed || !(again.level(0, 0) == progress.level(0, 0))) __builtin_trap();
  return 0;
}
