// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The multi-byte numbers of the game's files: big-endian in DAT headers and
// level records, little-endian in the ground files. Loaders and writers both
// go through these, so a field is read back exactly as it was written.

#include <cstdint>

namespace quib {

inline unsigned readBe16(const uint8_t* at) { return unsigned{at[0]} << 8 | at[1]; }
inline unsigned readLe16(const uint8_t* at) { return at[0] | unsigned{at[1]} << 8; }

// Only the low 16 bits of `value` are stored (a negative int as two's complement).
inline void writeBe16(uint8_t* at, unsigned value) {
  at[0] = static_cast<uint8_t>(value >> 8);
  at[1] = static_cast<uint8_t>(value);
}
inline void writeLe16(uint8_t* at, unsigned value) {
  at[0] = static_cast<uint8_t>(value);
  at[1] = static_cast<uint8_t>(value >> 8);
}

}  // namespace quib
