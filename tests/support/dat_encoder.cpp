// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/dat_encoder.h"

#include <stdexcept>

#include "data/dat.h"

namespace quib::test {

// Compresses a byte section from its last byte to its first, as bit commands that rebuild it in
// that order. compressSection looks for the longest usable copy of bytes already produced and
// gathers the rest as literals; literal and copy append the command bits, and packSection receives
// them with the plain size. A literal run of 0 or more than 264 bytes throws.
void BitWriter::literal(const Bytes& bytesFromEnd) {
  const size_t n = bytesFromEnd.size();
  if (n >= 1 && n <= 8) {
    field(0, 2);
    field(static_cast<unsigned>(n - 1), 3);
  } else if (n >= 9 && n <= 264) {
    field(7, 3);
    field(static_cast<unsigned>(n - 9), 8);
  } else {
    throw std::logic_error("literal run length");
  }
  for (uint8_t b : bytesFromEnd) field(b, 8);
}

// Lengths and distances are stored less one: copy(3, 1) writes 100 and then nine zero bits.
void BitWriter::copy(unsigned length, unsigned distance) {
  if (length == 2 && distance <= 256) {
    field(1, 2);
    field(distance - 1, 8);
  } else if (length == 3 && distance <= 512) {
    field(4, 3);
    field(distance - 1, 9);
  } else if (length == 4 && distance <= 1024) {
    field(5, 3);
    field(distance - 1, 10);
  } else if (length >= 1 && length <= 256 && distance >= 1 && distance <= 4096) {
    field(6, 3);
    field(length - 1, 8);
    field(distance - 1, 12);
  } else {
    throw std::logic_error("copy out of range");
  }
}

Bytes compressSection(const Bytes& plain) {
  const size_t n = plain.size();
  BitWriter writer;
  Bytes pending;  // literal bytes not yet written, in output order from the end
  auto flush = [&] {
    for (size_t start = 0; start < pending.size(); start += 264) {
      const size_t count = std::min<size_t>(264, pending.size() - start);
      writer.literal(Bytes(pending.begin() + static_cast<ptrdiff_t>(start),
                           pending.begin() + static_cast<ptrdiff_t>(start + count)));
    }
    pending.clear();
  };
  size_t pos = n;  // bytes [pos, n) are produced
  while (pos > 0) {
    unsigned bestLength = 0, bestDistance = 0;
    const size_t maxDistance = std::min<size_t>(4096, n - pos);
    for (size_t d = 1; d <= maxDistance; ++d) {
      // A copy may overlap its own output: in "aaaa" the last byte goes out as a literal, then d =
      // 1 matches the three others.
      unsigned length = 0;
      while (length < 256 && length < pos && plain[pos - 1 - length] == plain[pos - 1 - length + d]) ++length;
      // A match of 2, 3 or 4 bytes counts only within reach of its short command; a single byte
      // stays a literal.
      const bool encodable =
          length >= 5 || (length == 4 && d <= 1024) || (length == 3 && d <= 512) || (length == 2 && d <= 256);
      if (encodable && length > bestLength) {
        bestLength = length;
        bestDistance = static_cast<unsigned>(d);
      }
    }
    if (bestLength == 0) {
      pending.push_back(plain[pos - 1]);
      --pos;
      continue;
    }
    // The waiting literals lie nearer the end, so their commands must come before this copy.
    flush();
    writer.copy(bestLength, bestDistance);
    pos -= bestLength;
  }
  flush();
  return packSection(writer.bits, n);
}

}  // namespace quib::test
