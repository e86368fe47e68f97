// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a level text: it is read or refused with a file and line; what
// is read is written back to the same text, and its record survives its own
// text byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/level_text.h"
#include "kit/freedata/level_expander.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quib;
  LevelText text;
  try {
    text = parseLevelText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt");
  } catch (const LevelTextError& error) {
    if (error.file() != "fuzz.txt" || error.line() < 1) std::abort();
    return 0;
  }
  const std::string written = formatLevelText(text);
  if (formatLevelText(parseLevelText(written, "again.txt")) != written) std::abort();
  LevelRecord record;
  try {
    record = recordOf(text, "fuzz.txt", levelExpander());
  } catch (const LevelTextError&) {
    return 0;
  }
  const std::string own = formatLevelText(levelTextOf(record));
  if (recordOf(parseLevelText(own, "own.txt"), "own.txt").bytes() != record.bytes()) std::abort();
  return 0;
}
