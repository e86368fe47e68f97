// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The 10-byte header in front of every section of a DAT container, shared by
// the reader and the writers:
//   0     bit count: valid bits in the body's last byte (the writer stores 1..8)
//   1     checksum: XOR of all body bytes
//   2-3   high half of the unpacked size: not read, written as 0
//   4-5   unpacked size, big-endian
//   6-7   high half of the section size: not read, written as 0
//   8-9   section size including this header, big-endian
//   10    the compressed body, consumed from its end towards its start

#include <cstddef>

namespace quib::datHeader {

constexpr size_t kBitCount = 0;
constexpr size_t kChecksum = 1;
constexpr size_t kUnpackedSizeHigh = 2;
constexpr size_t kUnpackedSize = 4;
constexpr size_t kSectionSizeHigh = 6;
constexpr size_t kSectionSize = 8;
constexpr size_t kSize = 10;

// Both sizes are 16-bit fields.
constexpr size_t kMaxSectionSize = 65535;

}  // namespace quib::datHeader
