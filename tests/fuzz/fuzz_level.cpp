// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a level record.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "data/level.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    quib::parseLevel(quib::Bytes(data, data + size));
  } catch (const std::runtime_error&) {
  }
  return 0;
}
