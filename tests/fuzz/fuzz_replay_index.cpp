// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as the replay index, and as a kept replay's own record: what is
// read must write and read back the same, cleanly.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/replay_library.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<quib::ReplayEntry> entries;
  quib::readReplayIndex(text, entries);
  std::vector<quib::ReplayEntry> again;
  if (!quib::readReplayIndex(quib::replayIndexText(entries), again) || again != entries) __builtin_trap();
  quib::ReplayEntry entry;
  if (quib::readReplayTrailer("0-01-20240501-120007.lrp", text, entry) &&
      (entry.key.empty() || entry.saved < 0 || entry.saved > 100 || entry.key.find('\n') != std::string::npos))
    __builtin_trap();
  return 0;
}
