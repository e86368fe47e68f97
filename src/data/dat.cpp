#include "data/dat.h"

#include <stdexcept>

namespace quib {

namespace {

constexpr size_t kHeaderSize = 10;

unsigned readBig16(const uint8_t* p) { return static_cast<unsigned>(p[0]) << 8 | p[1]; }

[[noreturn]] void fail(const char* message) { throw std::runtime_error(message); }

// Consumes the body from its last byte towards its first, low bit first.
class BitReader {
 public:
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
        const size_t length = bits.field(8) + 1;
        copy(length, bits.field(12) + 1);
      } else {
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
    if (file.size() - offset < kHeaderSize) fail("dat: trailing bytes");
    const uint8_t* header = file.data() + offset;
    const size_t size = readBig16(header + 8);
    if (size < kHeaderSize || size > file.size() - offset) fail("dat: section size out of range");
    uint8_t checksum = 0;
    for (size_t i = kHeaderSize; i < size; ++i) checksum ^= header[i];
    if (checksum != header[1]) fail("dat: checksum mismatch");
    sections.push_back({decompressSection(header + kHeaderSize, size - kHeaderSize, header[0], readBig16(header + 4))});
    offset += size;
  }
  return sections;
}

Bytes packSection(const std::vector<uint8_t>& bits, size_t uncompressedSize) {
  const size_t bodySize = bits.empty() ? 1 : (bits.size() + 7) / 8;
  if (bodySize + kHeaderSize > 65535) fail("dat: section too large");
  const size_t first = bits.size() - 8 * (bodySize - 1);
  Bytes section(kHeaderSize + bodySize, 0);
  uint8_t* body = section.data() + kHeaderSize;
  for (size_t k = 0; k < bits.size(); ++k) {
    if (!bits[k]) continue;
    if (k < first) {
      body[bodySize - 1] |= static_cast<uint8_t>(1u << k);
    } else {
      const size_t rest = k - first;
      body[bodySize - 2 - rest / 8] |= static_cast<uint8_t>(1u << (rest % 8));
    }
  }
  uint8_t checksum = 0;
  for (size_t i = 0; i < bodySize; ++i) checksum ^= body[i];
  const size_t total = bodySize + kHeaderSize;
  section[0] = static_cast<uint8_t>(first);
  section[1] = checksum;
  section[4] = static_cast<uint8_t>(uncompressedSize >> 8);
  section[5] = static_cast<uint8_t>(uncompressedSize);
  section[8] = static_cast<uint8_t>(total >> 8);
  section[9] = static_cast<uint8_t>(total);
  return section;
}

Bytes compressSectionStored(const Bytes& input) {
  if (input.empty() || input.size() > 65535) fail("dat: unsupported section size");
  std::vector<uint8_t> bits;
  bits.reserve(input.size() * 8 + input.size() / 8 * 5 + 16);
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
      n = remaining < 264 ? remaining : 264;
      emit(7, 3);
      emit(static_cast<unsigned>(n - 9), 8);
    }
    for (size_t i = 0; i < n; ++i) emit(input[remaining - 1 - i], 8);
    remaining -= n;
  }
  return packSection(bits, input.size());
}

}  // namespace quib
