// SPDX-License-Identifier: GPL-3.0-or-later
// A ground description file and a pixel container from one input: the first
// 1056 bytes (or fewer) are the description, the rest the container.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "data/graphicset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t split = std::min(size, quib::kGroundFileSize);
  try {
    quib::loadGraphicSet(quib::Bytes(data, data + split), quib::Bytes(data + split, data + size));
  } catch (const std::runtime_error&) {
  }
  return 0;
}
