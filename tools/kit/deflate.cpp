// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/deflate.h"

#include <algorithm>
#include <vector>

namespace quib::kit {

namespace {

// Walks the input once and writes a single block of literals and matches. For each hash of three
// bytes, head holds the newest position and previous links a position to the one before it, so a
// chain runs from near to far. The longest match on the chain goes out as a length and a distance;
// without one, the byte goes out as a literal. Positions are added to the chains after they are
// coded.
constexpr int kWindow = 32768;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
// Bounds the work per position on repetitive input, at the price of sometimes missing a longer
// match further back.
constexpr int kChainDepth = 64;
constexpr int kHashBits = 15;

// clang-format off
constexpr int kLengthBase[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99,
                               115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kDistanceBase[] = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025,
                                 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int kDistanceExtra[] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11,
                                  12, 12, 13, 13};
// clang-format on

// Deflate packs bits from the lowest up; Huffman codes go in from their top bit.
class BitWriter {
 public:
  void bits(uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bit((value >> i) & 1);
  }
  void code(uint32_t value, int length) {
    for (int i = length - 1; i >= 0; --i) bit((value >> i) & 1);
  }
  // The last byte's unused high bits are zero. The buffer is moved out, so the writer is spent
  // afterwards.
  Bytes finish() {
    if (used_ > 0) out_.push_back(current_);
    return std::move(out_);
  }

 private:
  void bit(uint32_t b) {
    current_ = static_cast<uint8_t>(current_ | (b << used_));
    if (++used_ == 8) {
      out_.push_back(current_);
      current_ = 0;
      used_ = 0;
    }
  }
  Bytes out_;
  uint8_t current_ = 0;
  int used_ = 0;
};

// The fixed literal/length code of symbol 0..287.
void symbol(BitWriter& w, int s) {
  // Symbol 65 goes out as 0x71 in 8 bits, symbol 256 as seven zero bits.
  if (s < 144) {
    w.code(0x30 + s, 8);
  } else if (s < 256) {
    w.code(0x190 + s - 144, 9);
  } else if (s < 280) {
    w.code(s - 256, 7);
  } else {
    w.code(0xC0 + s - 280, 8);
  }
}

// Each value becomes the last table entry not above it plus the remainder in extra bits. Length 20
// takes base 19, so symbol 269 and a 1 in two bits; distance 100 takes base 97, so code 13 and a 3
// in five bits.
void match(BitWriter& w, int length, int distance) {
  int l = 0;
  while (l + 1 < static_cast<int>(std::size(kLengthBase)) && kLengthBase[l + 1] <= length) ++l;
  symbol(w, 257 + l);
  w.bits(static_cast<uint32_t>(length - kLengthBase[l]), kLengthExtra[l]);
  int d = 0;
  while (d + 1 < static_cast<int>(std::size(kDistanceBase)) && kDistanceBase[d + 1] <= distance) ++d;
  w.code(static_cast<uint32_t>(d), 5);
  w.bits(static_cast<uint32_t>(distance - kDistanceBase[d]), kDistanceExtra[d]);
}

// Reads three bytes, so the caller must make sure that at + 2 is inside the input. A collision
// costs only time, since candidates are compared byte by byte.
uint32_t hash3(const Bytes& in, size_t at) {
  const uint32_t v = static_cast<uint32_t>(in[at]) << 16 | static_cast<uint32_t>(in[at + 1]) << 8 | in[at + 2];
  return (v * 2654435761u) >> (32 - kHashBits);
}

}  // namespace

Bytes deflateFixed(const Bytes& input) {
  BitWriter w;
  w.bits(1, 1);  // the final block
  w.bits(1, 2);  // fixed Huffman codes
  std::vector<int> head(size_t{1} << kHashBits, -1);
  std::vector<int> previous(input.size(), -1);
  const auto remember = [&](size_t at) {
    if (at + kMinMatch > input.size()) return;
    const uint32_t h = hash3(input, at);
    previous[at] = head[h];
    head[h] = static_cast<int>(at);
  };
  size_t at = 0;
  while (at < input.size()) {
    int bestLength = 0, bestDistance = 0;
    if (at + kMinMatch <= input.size()) {
      const int limit = static_cast<int>(std::min<size_t>(kMaxMatch, input.size() - at));
      // The current position is not in the chains yet, so a candidate lies before it and the
      // distance is at least 1.
      int candidate = head[hash3(input, at)];
      for (int depth = 0; candidate >= 0 && depth < kChainDepth; ++depth, candidate = previous[candidate]) {
        const int distance = static_cast<int>(at) - candidate;
        // Later candidates are further away still, so the chain can be dropped here.
        if (distance > kWindow) break;
        // The match may run past the current position into its own output: in "abcabcabc",
        // position 3 matches six bytes at distance 3.
        int length = 0;
        while (length < limit && input[candidate + length] == input[at + length]) ++length;
        // Only a strictly longer match replaces the best, so equal lengths keep the nearest, which
        // never needs more distance bits.
        if (length > bestLength) {
          bestLength = length;
          bestDistance = distance;
          if (length == limit) break;
        }
      }
    }
    if (bestLength >= kMinMatch) {
      match(w, bestLength, bestDistance);
      // Positions inside the match are entered too, so later matches can start there.
      for (int i = 0; i < bestLength; ++i) remember(at + i);
      at += static_cast<size_t>(bestLength);
    } else {
      symbol(w, input[at]);
      remember(at);
      ++at;
    }
  }
  symbol(w, 256);  // end of block
  return w.finish();
}

}  // namespace quib::kit
