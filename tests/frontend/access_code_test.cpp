// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/access_code.h"

#include <gtest/gtest.h>

#include <cctype>

namespace quib {
namespace {

// Tests the ten-letter code that packs a level, a percentage and an extra value. Codes are
// encoded, altered in case, length or single letters, and decoded again; a rejected code comes
// back as an empty result. The tests together show which changes are tolerated: letter case, and
// the upper bits of the first nine letters.
std::string lower(std::string s) {
  // tolower is undefined for negative values, hence the cast to unsigned char.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string mixed(std::string s) {
  for (size_t i = 0; i < s.size(); i += 2) s[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
  return s;
}

TEST(AccessCode, EveryRecordRoundTripsInAnyCase) {
  // The ranges are the full 8, 7 and 4 bits the code carries, so all 524288 records are tried.
  for (int level = 0; level < 256; ++level) {
    for (int percent = 0; percent < 128; ++percent) {
      for (int extra = 0; extra < 16; ++extra) {
        const AccessCode code{level, percent, extra};
        const std::string text = encodeAccessCode(code);
        ASSERT_EQ(text.size(), 10u);
        for (char c : text) ASSERT_TRUE(c >= 'A' && c <= 'Z') << text;
        ASSERT_EQ(decodeAccessCode(text), code) << text;
        ASSERT_EQ(decodeAccessCode(lower(text)), code) << text;
        ASSERT_EQ(decodeAccessCode(mixed(text)), code) << text;
      }
    }
  }
}

TEST(AccessCode, OnlyTheCarriedBitsEnter) {
  // Higher bits are dropped on encoding: 293 becomes 37, 178 becomes 50 and 21 becomes 5.
  EXPECT_EQ(decodeAccessCode(encodeAccessCode({256 + 37, 128 + 50, 16 + 5})), (AccessCode{37, 50, 5}));
}

TEST(AccessCode, DifferentRecordsGiveDifferentCodes) {
  EXPECT_NE(encodeAccessCode({1, 50, 0}), encodeAccessCode({2, 50, 0}));
  EXPECT_NE(encodeAccessCode({1, 50, 0}), encodeAccessCode({1, 51, 0}));
  EXPECT_NE(encodeAccessCode({1, 50, 0}), encodeAccessCode({1, 50, 1}));
}

TEST(AccessCode, RejectsWrongLength) {
  const std::string text = encodeAccessCode({12, 80, 3});
  EXPECT_FALSE(decodeAccessCode(text.substr(0, 9)));
  EXPECT_FALSE(decodeAccessCode(text + "A"));
  EXPECT_FALSE(decodeAccessCode(""));
}

TEST(AccessCode, UsesOnlyTheLowFourBitsOfTheFirstNine) {
  const AccessCode code{77, 64, 9};
  const std::string text = encodeAccessCode(code);
  for (int i = 0; i < 10; ++i) {
    // Moving a letter by 16 keeps its low four bits, so the first nine still read the same, while
    // the tenth is compared as a whole.
    for (int delta : {16, -16}) {
      std::string changed = text;
      changed[i] = static_cast<char>(changed[i] + delta);
      if (i < 9) {
        EXPECT_EQ(decodeAccessCode(changed), code) << "position " << i << " delta " << delta;
      } else {
        EXPECT_FALSE(decodeAccessCode(changed)) << "check letter moved by " << delta;
      }
    }
  }
}

TEST(AccessCode, RejectsAnyOtherChangeOfOneLetter) {
  const std::string text = encodeAccessCode({45, 99, 2});
  for (int i = 0; i < 10; ++i) {
    // None of these is a multiple of 16, so the low four bits always change.
    for (int delta : {1, -1, 5, 15}) {
      std::string changed = text;
      changed[i] = static_cast<char>(changed[i] + delta);
      EXPECT_FALSE(decodeAccessCode(changed)) << "position " << i << " delta " << delta;
    }
  }
}

TEST(AccessCode, RejectsLevelLettersThatDisagreeWithTheScatterBits) {
  // With the low level letter changed, no check letter at all makes it pass:
  // the level carried by the scatter letters no longer agrees.
  const std::string text = encodeAccessCode({20, 10, 0});
  // Steps 1 to 15 reach every other value of the low four bits.
  for (int delta = 1; delta < 16; ++delta) {
    std::string changed = text;
    changed[7] = static_cast<char>(changed[7] + delta);
    for (int check = 0; check < 256; ++check) {
      changed[9] = static_cast<char>(check);
      ASSERT_FALSE(decodeAccessCode(changed)) << delta << " " << check;
    }
  }
}

TEST(AccessCode, LevelsBeyondTheLastStillDecode) {
  // Decoding does not check that the level exists; any value that fits in 8 bits is returned.
  EXPECT_EQ(decodeAccessCode(encodeAccessCode({200, 1, 0})), (AccessCode{200, 1, 0}));
}

}  // namespace
}  // namespace quib
