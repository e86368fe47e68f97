// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/level_record.h"

#include <gtest/gtest.h>

#include "support/expect_error.h"
#include "support/fixtures.h"
#include "support/odd_records.h"

namespace quib {
namespace {

using namespace levelRecord;

// Checks LevelRecord as a lossless picture of a stored level record: bytes go in through fromBytes
// and must come out of bytes() unchanged, bits that no loader reads included. The model keeps one
// optional per slot, while level() builds the compact Level that leaves empty slots out. Setters
// and the odd entry change part of the model, and the tests check that the rest stays as it was.
TEST(LevelRecord, EveryRecordComesBackByteForByte) {
  for (uint32_t seed = 0; seed < 64; ++seed) {
    const Bytes record = test::oddBitsRecord(seed);
    const LevelRecord model = LevelRecord::fromBytes(record);
    ASSERT_EQ(model.bytes(), record) << seed;
  }
  // The two fills are opposite extremes of emptiness: a zero entry is an empty object or steel
  // area but a real terrain piece, while 0xFF is an empty terrain entry.
  for (uint8_t fill : {uint8_t{0}, uint8_t{0xFF}}) {
    const Bytes record(kLevelRecordSize, fill);
    EXPECT_EQ(LevelRecord::fromBytes(record).bytes(), record) << int{fill};
  }
}

TEST(LevelRecord, EmptyEntriesKeepTheirPlaces) {
  const LevelRecord model = LevelRecord::fromBytes(test::oddBitsRecord(3));
  const Level level = model.level();
  size_t used = 0;
  for (size_t i = 0; i < kObjectCount; ++i) {
    if (!model.objects[i]) continue;
    ASSERT_LT(used, level.objects.size());
    EXPECT_EQ(level.objects[used++].recordSlot, static_cast<int>(i));
  }
  EXPECT_EQ(used, level.objects.size());
  // Guards the test itself: a record without an empty slot could not show that places are kept.
  EXPECT_LT(used, kObjectCount);
}

TEST(LevelRecord, SettersKeepWhatTheLoadersIgnore) {
  LevelRecord model = LevelRecord::fromBytes(test::oddBitsRecord(5));
  model.counters[kReleaseRate] = 0x1234;
  // 99 is 0x63; it replaces the low byte of 0x1234 and leaves the high byte, hence 0x1263.
  model.setCounter(kReleaseRate, 99);
  EXPECT_EQ(model.counters[kReleaseRate], 0x1263);
  EXPECT_EQ(model.level().releaseRate, 99);
  model.setTitle("TITLE ONE");
  EXPECT_EQ(model.titleText(), "TITLE ONE");
  EXPECT_EQ(model.title[9], ' ');
  model.setTitle(std::string(40, 'x'));
  EXPECT_EQ(model.titleText(), std::string(32, 'x'));
}

// Used entries whose fields are all zero (or, for terrain, all ones) would
// read as empty; the model flips an unread bit so that they stay.
TEST(LevelRecord, UsedEntriesThatLookEmptyStayUsed) {
  LevelRecord model;
  model.objects[4] = RecordObject{.x = -16};
  // x is stored plus 16 and y plus 4, so 4079 becomes 0xFFF and -5 becomes -1, all ones in its
  // nine bits.
  model.pieces[0] = RecordPiece{.x = 4079,
                                .y = -5,
                                .piece = 63,
                                .doNotOverwrite = true,
                                .upsideDown = true,
                                .erase = true,
                                .unread = kPieceUnreadBits};
  model.steel[2] = RecordSteel{.x = -16, .y = 0};
  // Sizes are stored as a quarter less one, so 4 becomes 0 and each field of this entry is zero.
  model.steel[2]->width = model.steel[2]->height = 4;
  const LevelRecord back = LevelRecord::fromBytes(model.bytes());
  ASSERT_TRUE(back.objects[4]);
  EXPECT_TRUE(back.level().objects[0].inert);
  ASSERT_TRUE(back.pieces[0]);
  EXPECT_EQ(back.pieces[0]->piece, 63);
  ASSERT_TRUE(back.steel[2]);
  EXPECT_EQ(back.steel[2]->x, -16);
}

TEST(LevelRecord, OddEntryReplacesCountersAndTitleOnly) {
  const LevelRecord record = LevelRecord::fromBytes(test::oddBitsRecord(9));
  const Bytes entry = test::oddBitsEntry(9);
  const LevelRecord odd = withOddEntry(record, entry.data());
  EXPECT_EQ(oddEntryOf(odd), entry);
  EXPECT_EQ(odd.pieces, record.pieces);
  EXPECT_EQ(odd.startX, record.startX);
  EXPECT_NE(odd.counters, record.counters);
}

TEST(LevelRecord, RejectsAnyOtherSize) {
  test::expectError([] { LevelRecord::fromBytes(Bytes(2047, 0)); }, "level: bad record size");
}

}  // namespace
}  // namespace quib
