// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a special set's run-length stream and as a whole special set container.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "data/whole_ground.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const quib::Bytes bytes(data, data + size);
  try {
    quib::decodeSpecialRle(bytes, size > 0 ? data[0] % 64 : 0);
  } catch (const std::runtime_error&) {
  }
  try {
    quib::loadSpecialSet(bytes);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
