// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as main.dat.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "data/maindata.h"

// Feeds the input to loadMainData and accepts either a result or a std::runtime_error; other
// exceptions escape.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    quib::loadMainData(quib::Bytes(data, data + size));
  } catch (const std::runtime_error&) {
  }
  return 0;
}
