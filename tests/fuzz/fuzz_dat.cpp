// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a DAT container: a section list or a runtime error, nothing else.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "data/dat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    quib::decompressDat(quib::Bytes(data, data + size));
  } catch (const std::runtime_error&) {
  }
  return 0;
}
