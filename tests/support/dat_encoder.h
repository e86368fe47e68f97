// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "data/files.h"

namespace quib::test {

// Command bits in the decoder's order; fields most significant bit first.
class BitWriter {
 public:
  void field(unsigned value, int width) {
    for (int i = width - 1; i >= 0; --i) bits.push_back(static_cast<uint8_t>(value >> i & 1u));
  }
  void literal(const Bytes& bytesFromEnd);        // 00 or 111 run; bytes in output order from the end
  void copy(unsigned length, unsigned distance);  // picks the shortest command that fits

  std::vector<uint8_t> bits;
};

// A real back-to-front compressor: one section using every command kind the
// data allows (short and long literal runs, copies of 2, 3, 4 and 1..256 bytes).
Bytes compressSection(const Bytes& plain);

}  // namespace quib::test
