// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/levelpack.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <stdexcept>

#include "support/expect_error.h"
#include "support/fixtures.h"

namespace quib {
namespace {

using test::expectError;

// Tests LevelPack on a data folder of synthetic files, where each level file packs eight records
// and the odd table holds replacement counters and titles. A rating and number select a slot, the
// slot gives a record and whether the odd entry applies, and level() parses the result. The
// constructor reads the files and checks the number of records and the table size, but a record of
// the wrong length is reported only when its level is chosen.
std::string levelFile(int k) {
  char name[32];
  std::snprintf(name, sizeof name, "level%03d.dat", k);
  return name;
}

class LevelPackTest : public testing::Test {
 protected:
  // Each test gets a new fixture object and so its own folder, which lets the tests below
  // overwrite and delete files freely.
  void SetUp() override { test::writeDataFolder(dir.path()); }
  test::TempDir dir;
};

TEST_F(LevelPackTest, SlotsFollowTheOrderTable) {
  struct Case {
    int rating, number, record;
    bool odd;
  };
  const Case cases[] = {
      {0, 0, 73, false}, {0, 7, 6, true}, {1, 0, 0, false}, {2, 14, 1, false}, {1, 18, 79, true}, {3, 29, 72, false},
  };
  const LevelPack pack(dir.path());
  for (const Case& c : cases) {
    EXPECT_EQ(pack.slot(c.rating, c.number), std::make_pair(c.record, c.odd)) << c.rating << " " << c.number;
  }
  // Every record once as stored, 40 of them once more with their odd entry.
  std::set<std::pair<int, bool>> seen;
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) seen.insert(levelSlot(r, n));
  }
  // 4 ratings of 30 levels are 120 slots; a pair used twice would collapse in the set and lower
  // the count.
  EXPECT_EQ(seen.size(), 120u);
  EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](auto s) { return !s.second; }), 80);
}

TEST_F(LevelPackTest, OddLevelsTakeCountersAndTitleOnly) {
  const LevelPack pack(dir.path());
  EXPECT_EQ(pack.records.size(), 80u);
  const Level stored = pack.level(1, 0);  // record 0
  EXPECT_EQ(stored.title, "SYNTH 0");
  EXPECT_EQ(pack.level(2, 14).title, "SYNTH 1");

  const Level odd = pack.level(1, 18);  // record 79 with odd entry 79
  // The expected level is put together from two sources: title and counters from the odd level,
  // start position, sets and entry lists from the stored one.
  const Level ground = test::syntheticLevel(79);
  const Level counters = test::syntheticOddLevel(79);
  EXPECT_EQ(odd.title, "ODD 79");
  EXPECT_EQ(odd.releaseRate, counters.releaseRate);
  EXPECT_EQ(odd.trudgelCount, counters.trudgelCount);
  EXPECT_EQ(odd.saveCount, counters.saveCount);
  EXPECT_EQ(odd.timeLimit, counters.timeLimit);
  EXPECT_EQ(odd.skills, counters.skills);
  EXPECT_EQ(odd.startX, ground.startX);
  EXPECT_EQ(odd.graphicSetNumber, ground.graphicSetNumber);
  EXPECT_EQ(odd.specialSetNumber, ground.specialSetNumber);
  EXPECT_EQ(odd.objects.size(), ground.objects.size());
  EXPECT_EQ(odd.terrainPieces.size(), ground.terrainPieces.size());
  EXPECT_EQ(odd.terrainPieces[101].x, ground.terrainPieces[101].x);
  EXPECT_EQ(odd.steelAreas.size(), ground.steelAreas.size());
}

TEST_F(LevelPackTest, OutOfRange) {
  const LevelPack pack(dir.path());
  // One past the end and one below zero, for the rating and for the number.
  for (auto [r, n] : {std::pair{4, 0}, {0, 30}, {-1, 0}, {0, -1}}) {
    try {
      pack.level(r, n);
      FAIL() << r << " " << n;
    } catch (const std::out_of_range& error) {
      EXPECT_STREQ(error.what(), "level out of range");
    }
    EXPECT_THROW(pack.slot(r, n), std::out_of_range);
  }
}

TEST_F(LevelPackTest, BadRecordIsReportedWhenChosen) {
  // Record 0 is one byte short while the file still holds eight records, so the count is right and
  // construction succeeds. Record 1 from the same file must still load.
  writeFile(dir.file(levelFile(0)), packDat({Bytes(2047, 0), Bytes(2048, 0), Bytes(2048, 0), Bytes(2048, 0),
                                             Bytes(2048, 0), Bytes(2048, 0), Bytes(2048, 0), Bytes(2048, 0)}));
  const LevelPack pack(dir.path());
  expectError([&] { pack.level(1, 0); }, "level: bad record size");
  EXPECT_NO_THROW(pack.level(2, 14));
}

TEST_F(LevelPackTest, ConstructionErrors) {
  // Kept to restore the file later, so that the next error is not hidden by a wrong count.
  const Bytes eight = readFile(dir.file(levelFile(9)));
  const Bytes seven = packDat(std::vector<Bytes>(7, Bytes(2048, 0)));
  const Bytes nine = packDat(std::vector<Bytes>(9, Bytes(2048, 0)));
  std::remove(dir.file("oddtable.dat").c_str());
  // Seven records in this file give 79 in total and nine give 81, so both too few and too many are
  // refused.
  for (const Bytes* file : {&seven, &nine}) {
    writeFile(dir.file(levelFile(9)), *file);
    // Counted before the odd table is looked for.
    expectError([&] { LevelPack pack(dir.path()); }, "expected 80 level records");
  }
  writeFile(dir.file(levelFile(9)), eight);
  expectError([&] { LevelPack pack(dir.path()); }, ("cannot open " + dir.file("oddtable.dat")).c_str());
  // One byte short of 80 entries of 56 bytes, which is 4480.
  writeFile(dir.file("oddtable.dat"), Bytes(4479, 0));
  expectError([&] { LevelPack pack(dir.path()); }, "oddtable.dat: bad size");
  // The odd table is still the wrong size here, so this error also shows that the level files are
  // read before it.
  writeFile(dir.file(levelFile(3)), Bytes{1, 2});
  expectError([&] { LevelPack pack(dir.path()); }, "dat: trailing bytes");
  std::remove(dir.file(levelFile(3)).c_str());
  expectError([&] { LevelPack pack(dir.path()); }, ("cannot open " + dir.file(levelFile(3))).c_str());
}

TEST(RatingName, NamesAndUnknown) {
  EXPECT_STREQ(ratingName(0), "Fun");
  EXPECT_STREQ(ratingName(1), "Tricky");
  EXPECT_STREQ(ratingName(2), "Taxing");
  EXPECT_STREQ(ratingName(3), "Mayhem");
  // An unknown rating gives a placeholder text and does not throw, unlike slot() and level().
  EXPECT_STREQ(ratingName(4), "?");
  EXPECT_STREQ(ratingName(-1), "?");
}

}  // namespace
}  // namespace quib
