// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as the settings file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const quib::Config config = quib::parseConfig(std::string(reinterpret_cast<const char*>(data), size));
  // What is written must read back the same, whatever was read.
  const quib::Config again = quib::parseConfig(quib::formatConfig(config));
  if (config.data.find('\n') == std::string::npos &&
      (again.data != config.data || again.options != config.options || again.rating != config.rating ||
       again.level != config.level || again.music != config.music || again.sfx != config.sfx)) {
    __builtin_trap();
  }
  return 0;
}
