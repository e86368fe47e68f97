// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/level.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "data/level_layout.h"
#include "data/level_record.h"
#include "support/fixtures.h"

namespace quib {
namespace {

using namespace levelRecord;

// Terrain entries empty (0xFF), everything else zero.
Bytes emptyRecord() {
  Bytes record(kLevelRecordSize, 0);
  // A zeroed terrain entry is a real piece, so without this fill the record would bring 400
  // unwanted pieces into each test. The range relies on the steel table starting where the terrain
  // table ends.
  std::fill(record.begin() + kTerrain, record.begin() + kSteel, kTerrainEmpty);
  return record;
}

// Overwrites raw bytes in place and leaves the rest of the record as it was; the caller keeps the
// offset plus the byte count within the record.
void put(Bytes& record, size_t at, std::initializer_list<uint8_t> bytes) {
  std::copy(bytes.begin(), bytes.end(), record.begin() + static_cast<ptrdiff_t>(at));
}

TEST(ParseLevel, RejectsAnyOtherSize) {
  // Nothing at all, one byte short and one byte over: the size has to match exactly, so a longer
  // record is refused too rather than cut.
  for (size_t size : {size_t{0}, size_t{2047}, size_t{2049}}) {
    try {
      parseLevel(Bytes(size, 0));
      FAIL() << size;
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "level: bad record size");
    }
  }
}

// Zero means empty for objects and steel, but a terrain entry is empty only when it is 0xFF
// throughout, so zero bytes decode as 400 pieces.
TEST(ParseLevel, AllZeroRecordHas400PiecesAndNothingElse) {
  const Level level = parseLevel(Bytes(kLevelRecordSize, 0));
  EXPECT_EQ(level.releaseRate, 0);
  EXPECT_TRUE(level.objects.empty());
  EXPECT_TRUE(level.steelAreas.empty());
  EXPECT_EQ(level.title, "");
  ASSERT_EQ(level.terrainPieces.size(), 400u);
  const LevelTerrain& piece = level.terrainPieces[399];
  // The fields hold 0; the loader takes 16 off x and 4 off y, which gives the smallest x and a
  // slightly negative y.
  EXPECT_EQ(piece.x, -16);
  EXPECT_EQ(piece.y, -4);
  EXPECT_EQ(piece.piece, 0);
  EXPECT_FALSE(piece.doNotOverwrite || piece.upsideDown || piece.erase);
}

TEST(ParseLevel, HeaderReadsOnlyTheLowBytes) {
  Bytes record = emptyRecord();
  // Counters are two bytes each, high byte first. The high bytes here are noise: were they read,
  // the release rate would be 0x0132, or 306, instead of 50.
  put(record, kCounters, {0x01, 50, 0xFF, 80, 0x12, 40, 0x07, 5});
  // Eight different counts show that the skills keep their order, and 0xAA in each high byte shows
  // that it is left out.
  for (size_t i = 0; i < 8; ++i) put(record, kCounters + 2 * (kFirstSkill + i), {0xAA, static_cast<uint8_t>(i + 1)});
  // Unlike the counters, the start position uses both bytes: 0x0140 is 320. The graphic set and
  // the special set follow as two bytes each, and the 0xEE bytes after them must not leak into
  // either.
  put(record, kStartX, {0x01, 0x40, 0x00, 0x03, 0x00, 0x02, 0xEE, 0xEE});
  const Level level = parseLevel(record);
  EXPECT_EQ(level.releaseRate, 50);
  EXPECT_EQ(level.trudgelCount, 80);
  EXPECT_EQ(level.saveCount, 40);
  EXPECT_EQ(level.timeLimit, 5);
  EXPECT_EQ(level.skills, (std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(level.startX, 320);
  EXPECT_EQ(level.graphicSetNumber, 3);
  EXPECT_EQ(level.specialSetNumber, 2);
}

TEST(ParseLevel, ObjectEntries) {
  Bytes record = emptyRecord();
  put(record, kObjects + kObjectSize * 2, {0x00, 0x00, 0x00, 0x50, 0x00, 0x03, 0x00, 0x00});  // inert, x bytes zero
  // x is 0xFFF0, or -16, less 16, which gives -32, and y is 0xFFFE, or -2, with nothing taken off.
  // Only the low nibble of 0xF7 is the id, hence 7. The three bits set in the last two bytes
  // become the three flags.
  put(record, kObjects + kObjectSize * 5,
      {0xFF, 0xF0, 0xFF, 0xFE, 0x00, 0xF7, 0xC0, 0x80});  // negative, flags, id high nibble
  put(record, kObjects + kObjectSize * 9, {0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00});  // only byte 4: not empty
  const Level level = parseLevel(record);
  ASSERT_EQ(level.objects.size(), 3u);
  const LevelObject& inert = level.objects[0];
  EXPECT_TRUE(inert.inert);
  EXPECT_EQ(inert.x, -16);
  EXPECT_EQ(inert.y, 80);
  EXPECT_EQ(inert.id, 3);
  EXPECT_EQ(inert.recordSlot, 2);
  const LevelObject& flagged = level.objects[1];
  EXPECT_FALSE(flagged.inert);
  EXPECT_EQ(flagged.x, -32);
  EXPECT_EQ(flagged.y, -2);
  EXPECT_EQ(flagged.id, 7);
  EXPECT_EQ(flagged.recordSlot, 5);
  EXPECT_TRUE(flagged.doNotOverwrite && flagged.onlyOnTerrain && flagged.upsideDown);
  // The parsed list is compact but follows slot order, so the entry in slot 9 is third, and
  // recordSlot still tells where it came from.
  EXPECT_EQ(level.objects[2].recordSlot, 9);
}

TEST(ParseLevel, TerrainAndSteelEntries) {
  struct PieceCase {
    std::initializer_list<uint8_t> bytes;
    int x, y, piece;
    bool doNotOverwrite, upsideDown, erase;
  };
  // First row: the low twelve bits of 0x8FFF are 4095, less 16 is 4079. y is nine signed bits,
  // byte 2 and then the top bit of byte 3: 0x1FF is -1, less 4 is -5. The other two rows reach the
  // ends of y: 255 - 4 = 251 and -256 - 4 = -260.
  const PieceCase pieces[] = {
      {{0x8F, 0xFF, 0xFF, 0x85}, 4079, -5, 5, true, false, false},
      {{0x60, 0x10, 0x7F, 0xBF}, 0, 251, 63, false, true, true},
      {{0x10, 0x20, 0x80, 0x40}, 16, -260, 0, false, false, false},  // bit 4 and bit 6 of byte 3 ignored
  };
  Bytes record = emptyRecord();
  size_t slot = 3;  // empty entries before, between and after
  for (const PieceCase& c : pieces) {
    put(record, kTerrain + kTerrainSize * slot, c.bytes);
    slot += 100;
  }
  // The first two bytes, 0x0185, hold nine bits of x and seven of y, in units of 4: 3 * 4 - 16 =
  // -4 and 5 * 4 = 20. The nibbles of 0x21 are sizes less one: (2 + 1) * 4 = 12 and (1 + 1) * 4 =
  // 8.
  put(record, kSteel + kSteelSize * 7, {0x01, 0x85, 0x21, 0x00});
  // The last slot, with only its fourth byte set. That byte feeds none of the checked fields, yet
  // it keeps the entry from counting as empty.
  put(record, kSteel + kSteelSize * 31, {0x00, 0x00, 0x00, 0x01});
  const Level level = parseLevel(record);
  ASSERT_EQ(level.terrainPieces.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const LevelTerrain& t = level.terrainPieces[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(t.x, pieces[i].x);
    EXPECT_EQ(t.y, pieces[i].y);
    EXPECT_EQ(t.piece, pieces[i].piece);
    EXPECT_EQ(t.doNotOverwrite, pieces[i].doNotOverwrite);
    EXPECT_EQ(t.upsideDown, pieces[i].upsideDown);
    EXPECT_EQ(t.erase, pieces[i].erase);
  }
  ASSERT_EQ(level.steelAreas.size(), 2u);
  const LevelSteel& steel = level.steelAreas[0];
  EXPECT_EQ(steel.x, -4);
  EXPECT_EQ(steel.y, 20);
  EXPECT_EQ(steel.width, 12);
  EXPECT_EQ(steel.height, 8);
  EXPECT_EQ(level.steelAreas[1].x, -16);
  EXPECT_EQ(level.steelAreas[1].width, 4);
}

TEST(ParseLevel, TitleTrimming) {
  struct Case {
    std::string stored;  // padded to 32 with zero bytes
    std::string title;
  };
  // Spaces and zero bytes are both trimmed at the end, but only spaces at the start, so a leading
  // zero also protects the space behind it. The explicit lengths 5 and 7 are needed because a
  // string built from a plain literal stops at its first zero.
  const Case cases[] = {
      {"  TITLE ONE   ", "TITLE ONE"},
      {std::string("\0 X\0Y", 5), std::string("\0 X\0Y", 5)},  // leading zero and inner zero stay
      {std::string("   \0  \0", 7), ""},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"},
  };
  for (const Case& c : cases) {
    Bytes record = emptyRecord();
    std::copy(c.stored.begin(), c.stored.end(), record.begin() + kTitle);
    EXPECT_EQ(parseLevel(record).title, c.title);
  }
}

// Compares two levels field by field. The size checks are ASSERTs so that the loops never index
// past the shorter list; they leave this helper only, and the calling test goes on.
void expectSameLevel(const Level& a, const Level& b) {
  EXPECT_EQ(a.releaseRate, b.releaseRate);
  EXPECT_EQ(a.trudgelCount, b.trudgelCount);
  EXPECT_EQ(a.saveCount, b.saveCount);
  EXPECT_EQ(a.timeLimit, b.timeLimit);
  EXPECT_EQ(a.skills, b.skills);
  EXPECT_EQ(a.startX, b.startX);
  EXPECT_EQ(a.graphicSetNumber, b.graphicSetNumber);
  EXPECT_EQ(a.specialSetNumber, b.specialSetNumber);
  ASSERT_EQ(a.objects.size(), b.objects.size());
  for (size_t i = 0; i < a.objects.size(); ++i) {
    const LevelObject &x = a.objects[i], &y = b.objects[i];
    EXPECT_EQ(std::tie(x.x, x.y, x.id, x.recordSlot, x.inert, x.doNotOverwrite, x.onlyOnTerrain, x.upsideDown),
              std::tie(y.x, y.y, y.id, y.recordSlot, y.inert, y.doNotOverwrite, y.onlyOnTerrain, y.upsideDown));
  }
  ASSERT_EQ(a.terrainPieces.size(), b.terrainPieces.size());
  for (size_t i = 0; i < a.terrainPieces.size(); ++i) {
    const LevelTerrain &x = a.terrainPieces[i], &y = b.terrainPieces[i];
    EXPECT_EQ(std::tie(x.x, x.y, x.piece, x.doNotOverwrite, x.upsideDown, x.erase),
              std::tie(y.x, y.y, y.piece, y.doNotOverwrite, y.upsideDown, y.erase));
  }
  ASSERT_EQ(a.steelAreas.size(), b.steelAreas.size());
  for (size_t i = 0; i < a.steelAreas.size(); ++i) {
    const LevelSteel &x = a.steelAreas[i], &y = b.steelAreas[i];
    EXPECT_EQ(std::tie(x.x, x.y, x.width, x.height), std::tie(y.x, y.y, y.width, y.height));
  }
  EXPECT_EQ(a.title, b.title);
}

TEST(LevelWriter, RecordRoundTrips) {
  for (int k : {0, 10, 79}) {
    SCOPED_TRACE(k);
    const Level level = test::syntheticLevel(k);
    // Goes from level to record and back, so the level has to list its objects in slot order, the
    // order in which the parser returns them.
    const Bytes record = writeLevelRecord(level);
    ASSERT_EQ(record.size(), kLevelRecordSize);
    expectSameLevel(parseLevel(record), level);
  }
}

TEST(LevelWriter, ExtremeCoordinatesAndSlotsRoundTrip) {
  Level level;
  // Both ends of each field: x is stored as 0 and 4095, y as -256 and 255, and the piece number as
  // 63 and 0.
  level.terrainPieces = {{-16, -260, 63, true, true, true}, {4079, 251, 0, false, false, false}};
  level.objects = {{-32768 - 16, -32768, 15, 31, false, true, true, true},  // x field -32768
                   {32767 - 16, 32767, 0, 31, false, false, false, false},  // slot taken: goes to slot 0
                   {5, 6, 1, 99, false, false, false, false}};              // no such slot: slot 1
  // The largest area the entry can hold: (2028 + 16) / 4 = 511 fills nine bits, 508 / 4 = 127
  // fills seven, and 64 / 4 - 1 = 15 fills a nibble.
  level.steelAreas = {{2028, 508, 64, 64}};
  level.title = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
  Level parsed = parseLevel(writeLevelRecord(level));
  // From here the input is turned into the expected result: the slots become 31, 0, 1, and the
  // rotation by one puts them in the order 0, 1, 31.
  level.objects[1].recordSlot = 0;
  level.objects[2].recordSlot = 1;
  std::rotate(level.objects.begin(), level.objects.begin() + 1, level.objects.end());  // parse order is slot order
  expectSameLevel(parsed, level);
}

TEST(LevelWriter, EntriesWhoseFieldsAreAllZeroStay) {
  Level level;
  // x -16 is stored as 0, and zero x bytes also make an object inert, so inert must be true here
  // for the levels to match. Written plainly, this object and the steel area below would be zero
  // bytes and vanish as empty.
  level.objects = {{-16, 0, 0, 0, true, false, false, false}};
  level.steelAreas = {{-16, 0, 4, 4}};
  expectSameLevel(parseLevel(writeLevelRecord(level)), level);
}

TEST(LevelWriter, DropsWhatTheRecordCannotHold) {
  Level level;
  // The 40 objects ask for the same slot 0; the first gets it, the others take free slots, and the
  // last 8 are dropped without an error. The text reader's recordOf throws in that case instead.
  level.objects.resize(40, LevelObject{10, 10, 1, 0, false, false, false, false});
  level.terrainPieces.resize(450, LevelTerrain{0, 0, 1, false, false, false});
  level.steelAreas.resize(40, LevelSteel{0, 0, 8, 8});
  level.title = std::string(40, 'T');
  const Level parsed = parseLevel(writeLevelRecord(level));
  EXPECT_EQ(parsed.objects.size(), 32u);
  EXPECT_EQ(parsed.terrainPieces.size(), 400u);
  EXPECT_EQ(parsed.steelAreas.size(), 32u);
  EXPECT_EQ(parsed.title, std::string(32, 'T'));
}

TEST(LevelWriter, OddEntryHoldsCountersAndTitle) {
  const Level level = test::syntheticOddLevel(7);
  const Bytes entry = writeOddEntry(level);
  // Twelve counters of two bytes and 32 title bytes make 56.
  ASSERT_EQ(entry.size(), 56u);
  // Splices the entry into another level's record by hand, so the ordinary parser can read it
  // back. This works because the counters open the record and have the same layout in both places.
  Bytes record = writeLevelRecord(test::syntheticLevel(7));
  std::copy(entry.begin(), entry.begin() + oddEntry::kTitle, record.begin());
  std::copy(entry.begin() + oddEntry::kTitle, entry.end(), record.begin() + kTitle);
  const Level odd = parseLevel(record);
  EXPECT_EQ(odd.releaseRate, level.releaseRate);
  EXPECT_EQ(odd.saveCount, level.saveCount);
  EXPECT_EQ(odd.skills, level.skills);
  EXPECT_EQ(odd.title, "ODD 7");
}

}  // namespace
}  // namespace quib
