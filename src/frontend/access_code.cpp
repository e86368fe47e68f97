// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/access_code.h"

#include <array>

namespace quib {

namespace {

constexpr int kCodeLength = 10;
constexpr int kScatterCount = 7;

// One scatter letter: a base letter with zeros at the bit positions that
// receive data, and which bit of the 19-bit record goes to each position.
struct Scatter {
  uint8_t base;
  int count;
  std::array<int, 3> letterBit;
  std::array<int, 3> dataBit;
};

// Every base plus any combination of its data bits stays within 'A'..'Z'.
constexpr std::array<Scatter, kScatterCount> kScatter{{
    {'A', 3, {1, 2, 3}, {7, 12, 0}},
    {'P', 3, {0, 1, 2}, {16, 3, 9}},
    {'H', 3, {0, 1, 2}, {14, 1, 18}},
    {'Q', 2, {1, 2, 0}, {5, 10, 0}},
    {'B', 3, {0, 2, 3}, {2, 17, 8}},
    {'D', 3, {0, 1, 3}, {11, 6, 15}},
    {'I', 2, {1, 2, 0}, {4, 13, 0}},
}};

// Rotation of the scatter letters for each value of the level's low three bits.
constexpr std::array<int, 8> kRotation{3, 0, 5, 1, 6, 2, 4, 3};

// Base letters of positions 8, 9 and 10; base + 15 is at most 'Z'.
constexpr uint8_t kLowLevelBase = 'F';
constexpr uint8_t kHighLevelBase = 'C';
constexpr uint8_t kCheckBase = 'J';

// The 19 data bits: level in bits 0..7, percent in 8..14, extra in 15..18.
uint32_t packRecord(const AccessCode& code) {
  return (static_cast<uint32_t>(code.level) & 0xFF) | (static_cast<uint32_t>(code.percent) & 0x7F) << 8 |
         (static_cast<uint32_t>(code.extra) & 0x0F) << 15;
}

// Where scatter letter k stands in the text.
int scatterPosition(int k, int level) { return (k - kRotation[level & 7] + kScatterCount) % kScatterCount; }

uint8_t checkLetter(const std::string& text) {
  unsigned sum = 0;
  for (int i = 0; i < kCodeLength - 1; ++i) sum += static_cast<uint8_t>(text[i]);
  return static_cast<uint8_t>(kCheckBase + (sum & 15));
}

}  // namespace

std::string encodeAccessCode(const AccessCode& code) {
  const uint32_t record = packRecord(code);
  const int level = code.level & 0xFF;
  std::string text(kCodeLength, ' ');
  for (int k = 0; k < kScatterCount; ++k) {
    const Scatter& s = kScatter[k];
    uint8_t letter = s.base;
    for (int b = 0; b < s.count; ++b) letter |= static_cast<uint8_t>((record >> s.dataBit[b] & 1) << s.letterBit[b]);
    text[scatterPosition(k, level)] = static_cast<char>(letter);
  }
  text[7] = static_cast<char>(kLowLevelBase + (level & 15));
  text[8] = static_cast<char>(kHighLevelBase + (level >> 4 & 15));
  text[9] = static_cast<char>(checkLetter(text));
  return text;
}

std::optional<AccessCode> decodeAccessCode(const std::string& typed) {
  if (typed.size() != kCodeLength) return std::nullopt;
  std::string text = typed;
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  if (static_cast<uint8_t>(text[9]) != checkLetter(text)) return std::nullopt;
  const int level = ((static_cast<uint8_t>(text[8]) - kHighLevelBase) & 15) * 16 +
                    ((static_cast<uint8_t>(text[7]) - kLowLevelBase) & 15);
  uint32_t record = 0;
  for (int k = 0; k < kScatterCount; ++k) {
    const Scatter& s = kScatter[k];
    const uint8_t letter = static_cast<uint8_t>(text[scatterPosition(k, level)]);
    for (int b = 0; b < s.count; ++b) record |= static_cast<uint32_t>(letter >> s.letterBit[b] & 1) << s.dataBit[b];
  }
  if (static_cast<int>(record & 0xFF) != level) return std::nullopt;
  return AccessCode{level, static_cast<int32_t>(record >> 8 & 0x7F), static_cast<int32_t>(record >> 15 & 0x0F)};
}

}  // namespace quib
