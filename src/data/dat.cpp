// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/dat.h"

#include <stdexcept>

#include "data/byte_order.h"
#include "data/dat_layout.h"

namespace quib {

namespace {

// Reads and writes DAT containers, with both directions working from the end of the data to its
// start. decompressDat walks the headers, verifies each checksum and passes the body to
// decompressSection, which pulls commands through BitReader until the output is full. In the other
// direction, compressSectionStored turns bytes into a list of command bits, and packSection lays
// these out in the order BitReader takes them. Failed checks end in a std::runtime_error.
[[noreturn]] void fail(const char* message) { throw std::runtime_error(message); }

// Consumes the body from its last byte towards its first, low bit first.
class BitReader {
 public:
  // Needs a size of at least 1, since the last byte is loaded at once with its own count of valid
  // bits.
  BitReader(const uint8_t* body, size_t size, unsigned bitCount)
      : body_(body), next_(size - 1), current_(body[size - 1]), bitsLeft_(bitCount) {}

  unsigned bit() {
    if (bitsLeft_ == 0) {
      if (next_ == 0) fail("dat: bitstream underrun");
      current_ = body_[--next_];
      bitsLeft_ = 8;
    }
    const unsigned b = current_ & 1u;
    current_ >>= 1;
    --bitsLeft_;
    return b;
  }

  // The first bit taken becomes the highest: 1, 1, 0 give 6.
  unsigned field(int width) {
    unsigned value = 0;
    for (int i = 0; i < width; ++i) value = value << 1 | bit();
    return value;
  }

 private:
  const uint8_t* body_;
  size_t next_;  // body bytes not yet fetched
  unsigned current_;
  unsigned bitsLeft_;
};

}  // namespace

Bytes decompressSection(const uint8_t* body, size_t bodySize, unsigned bitCount, size_t outputSize) {
  Bytes out(outputSize, 0);
  if (bodySize == 0) fail("dat: empty section");
  BitReader bits(body, bodySize, bitCount);
  size_t pos = outputSize;
  auto literal = [&](size_t n) {
    if (n > pos) fail("dat: raw run overflows output");
    for (size_t i = 0; i < n; ++i) out[--pos] = static_cast<uint8_t>(bits.field(8));
  };
  // The source lies `distance` bytes above the write position, in output already produced. It may
  // overlap the run: distance 1 repeats the byte just written for the whole length.
  auto copy = [&](size_t length, size_t distance) {
    if (length > pos) fail("dat: reference overflows output");
    for (size_t i = 0; i < length; ++i) {
      --pos;
      if (pos + distance >= outputSize) fail("dat: bad reference");
      out[pos] = out[pos + distance];
    }
  };
  while (pos > 0) {
    if (bits.bit() == 0) {
      if (bits.bit() == 0) {
        literal(bits.field(3) + 1);
      } else {
        copy(2, bits.field(8) + 1);
      }
    } else {
      const unsigned kind = bits.field(2);
      if (kind == 0) {
        copy(3, bits.field(9) + 1);
      } else if (kind == 1) {
        copy(4, bits.field(10) + 1);
      } else if (kind == 2) {
        // Read in its own statement because the length comes first in the stream and C++ leaves
        // the evaluation order of arguments open.
        const size_t length = bits.field(8) + 1;
        copy(length, bits.field(12) + 1);
      } else {
        // Starts at 9 because the 3-bit form covers 1 to 8; the longest run is 255 + 9 = 264.
        literal(bits.field(8) + 9);
      }
    }
  }
  return out;
}

std::vector<DatSection> decompressDat(const Bytes& file) {
  std::vector<DatSection> sections;
  size_t offset = 0;
  while (offset < file.size()) {
    if (file.size() - offset < datHeader::kSize) fail("dat: trailing bytes");
    const uint8_t* header = file.data() + offset;
    const size_t size = readBe16(header + datHeader::kSectionSize);
    // The lower bound keeps the body size from wrapping below zero and makes sure that offset
    // advances.
    if (size < datHeader::kSize || size > file.size() - offset) fail("dat: section size out of range");
    uint8_t checksum = 0;
    for (size_t i = datHeader::kSize; i < size; ++i) checksum ^= header[i];
    if (checksum != header[datHeader::kChecksum]) fail("dat: checksum mismatch");
    sections.push_back({decompressSection(header + datHeader::kSize, size - datHeader::kSize,
                                          header[datHeader::kBitCount], readBe16(header + datHeader::kUnpackedSize))});
    offset += size;
  }
  return sections;
}

Bytes packSection(const std::vector<uint8_t>& bits, size_t uncompressedSize) {
  const size_t bodySize = bits.empty() ? 1 : (bits.size() + 7) / 8;
  if (bodySize + datHeader::kSize > datHeader::kMaxSectionSize) fail("dat: section too large");
  // Bits in the last byte, which is read first: 17 bits need 3 bytes, so first is 1 and the other
  // two bytes are full.
  const size_t first = bits.size() - 8 * (bodySize - 1);
  Bytes section(datHeader::kSize + bodySize, 0);
  uint8_t* body = section.data() + datHeader::kSize;
  for (size_t k = 0; k < bits.size(); ++k) {
    if (!bits[k]) continue;
    if (k < first) {
      body[bodySize - 1] |= static_cast<uint8_t>(1u << k);
    } else {
      const size_t rest = k - first;
      // Of those 17 bits, k = 9 gives rest 8 and lands in bit 0 of body[0].
      body[bodySize - 2 - rest / 8] |= static_cast<uint8_t>(1u << (rest % 8));
    }
  }
  uint8_t checksum = 0;
  for (size_t i = 0; i < bodySize; ++i) checksum ^= body[i];
  section[datHeader::kBitCount] = static_cast<uint8_t>(first);
  section[datHeader::kChecksum] = checksum;
  writeBe16(&section[datHeader::kUnpackedSize], static_cast<unsigned>(uncompressedSize));
  writeBe16(&section[datHeader::kSectionSize], static_cast<unsigned>(section.size()));
  return section;
}

Bytes compressSectionStored(const Bytes& input) {
  if (input.empty() || input.size() > datHeader::kMaxSectionSize) fail("dat: unsupported section size");
  std::vector<uint8_t> bits;
  bits.reserve(input.size() * 8 + input.size() / 8 * 5 + 16);
  // Highest bit first, to match BitReader::field.
  auto emit = [&](unsigned value, int width) {
    for (int i = width - 1; i >= 0; --i) bits.push_back(static_cast<uint8_t>(value >> i & 1u));
  };
  size_t remaining = input.size();
  while (remaining > 0) {
    size_t n;
    if (remaining < 9) {
      n = remaining;
      emit(0, 2);
      emit(static_cast<unsigned>(n - 1), 3);
    } else {
      // 270 bytes become a run of 264, then a short one of 6.
      n = remaining < 264 ? remaining : 264;
      emit(7, 3);
      emit(static_cast<unsigned>(n - 9), 8);
    }
    // Taken from the end, since the decoder fills its output downwards.
    for (size_t i = 0; i < n; ++i) emit(input[remaining - 1 - i], 8);
    remaining -= n;
  }
  return packSection(bits, input.size());
}

namespace {

// A section that decompresses to nothing: the body still needs one byte.
Bytes emptySection() {
  Bytes section(datHeader::kSize + 1, 0);
  // The checksum can stay 0, the XOR of a single zero byte; with an unpacked size of 0 the decoder
  // takes no bits.
  section[datHeader::kBitCount] = 8;
  writeBe16(&section[datHeader::kSectionSize], static_cast<unsigned>(section.size()));
  return section;
}

}  // namespace

Bytes packDat(const std::vector<Bytes>& sections) {
  Bytes out;
  for (const Bytes& bytes : sections) {
    const Bytes section = bytes.empty() ? emptySection() : compressSectionStored(bytes);
    out.insert(out.end(), section.begin(), section.end());
  }
  return out;
}

}  // namespace quib
