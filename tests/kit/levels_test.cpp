/*
 * Checks the free level data, first as records in memory and then as levels read back from disk
 * through the pack. The fixture loads the pack and the graphic and special sets once for the
 * suite, and its tests walk every rating and number over that shared data. Some tests compare
 * counters and titles, while others build a level's terrain and probe single pixels under hatches
 * and around exits. No level is played here: for the intended solutions, only the presence of the
 * needed skills is checked.
 */
#include "kit/freedata/levels.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "data/graphicset.h"
#include "data/levelpack.h"
#include "data/specialset.h"
#include "data/terrain.h"
#include "kit/freedata/level_designs.h"
#include "kit/freedata/make_data.h"
#include "kit/freedata/pieces.h"
#include "support/free_data.h"

namespace quib {
namespace {

constexpr int kSkillCount = 8;

// The 80 records serve 4 * 30 = 120 levels, so some records are used twice, the second time with
// the odd table's values.
TEST(Levels, RecordsAndOddTableHaveTheirSizesAndParse) {
  const std::vector<Bytes> records = levelRecords();
  ASSERT_EQ(records.size(), 80u);
  for (const Bytes& record : records) {
    // An assertion, so that a record of the wrong size ends the test before it reaches the parser.
    ASSERT_EQ(record.size(), kLevelRecordSize);
    EXPECT_FALSE(parseLevel(record).objects.empty());
  }
  EXPECT_EQ(oddTable().size(), kOddTableSize);
}

// The levels as the game sees them: the free data set on disk, read back by the pack.
class FreeDataLevels : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, because loading is shared. There is no fixture object
  // at that point, so everything it fills must be static.
  static void SetUpTestSuite() {
    const std::string& dir = test::freeDataFolder();
    pack_ = std::make_unique<LevelPack>(dir);
    for (int n = 0; n < 5; ++n) sets_[n] = loadGraphicSet(dir, n);
    for (int n = 0; n < 4; ++n) specials_[n] = loadSpecialSet(dir, n);
  }
  static void TearDownTestSuite() { pack_.reset(); }

  // Turns zero-based indices into the name a player sees: (1, 0) gives "Tricky 1".
  static std::string name(int r, int n) { return std::string(ratingName(r)) + " " + std::to_string(n + 1); }

  static Bitmap terrainOf(const Level& level) {
    // specialSetNumber counts from 1 and 0 means none, while the array counts from 0: number 3
    // uses specials_[2].
    const SpecialSet* special = level.specialSetNumber > 0 ? &specials_[level.specialSetNumber - 1] : nullptr;
    return buildTerrain(level, sets_[level.graphicSetNumber], special);
  }

  // A point outside the bitmap counts as empty, so callers may probe past an edge, such as the row
  // above row 0. Inside, 255 marks an empty pixel.
  static bool solid(const Bitmap& t, int x, int y) {
    return x >= 0 && x < t.width && y >= 0 && y < t.height && t.pixels[y * t.width + x] != 255;
  }

  static inline std::unique_ptr<LevelPack> pack_;
  static inline GraphicSet sets_[5];
  static inline SpecialSet specials_[4];
};

TEST_F(FreeDataLevels, CountersTitlesAndHatchesAreInRange) {
  std::set<std::string> titles;
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      SCOPED_TRACE(name(r, n));
      const Level level = pack_->level(r, n);
      EXPECT_FALSE(level.title.empty());
      EXPECT_LE(level.title.size(), 32u);
      // The set spans all ratings, and insert reports false for a title already in it, so titles
      // must be unique across the whole pack.
      EXPECT_TRUE(titles.insert(level.title).second) << "title used twice: " << level.title;
      EXPECT_GE(level.releaseRate, 1);
      EXPECT_LE(level.releaseRate, 99);
      // A count of at least 1 also keeps the division in LaterRatingsAskForAtLeastAsMuch defined.
      EXPECT_GE(level.trudgelCount, 1);
      EXPECT_GE(level.saveCount, 1);
      // With a higher save count the level could not be won even if every creature got out.
      EXPECT_LE(level.saveCount, level.trudgelCount);
      EXPECT_GE(level.timeLimit, 1);
      EXPECT_LE(level.timeLimit, 9);
      EXPECT_GE(level.startX, 0);
      EXPECT_LE(level.startX, 1280);
      EXPECT_GE(level.graphicSetNumber, 0);
      // terrainOf indexes its arrays with these set numbers without checking them, so a value past
      // either bound would read outside five graphic sets or four special sets.
      EXPECT_LT(level.graphicSetNumber, 5);
      EXPECT_LE(level.specialSetNumber, 4);
      int entrances = 0, exits = 0;
      for (const LevelObject& o : level.objects) {
        // Only the first 16 slots act on creatures.
        if (o.id == kObjectEntrance && o.recordSlot < 16) ++entrances;
        if (o.id == kObjectExit && o.recordSlot < 16) ++exits;
      }
      EXPECT_GE(entrances, 1);
      EXPECT_LE(entrances, 4);
      EXPECT_GE(exits, 1);
    }
  }
}

// Harder levels ask for more: the rating's mean share to save does not fall.
TEST_F(FreeDataLevels, LaterRatingsAskForAtLeastAsMuch) {
  double previous = 0;
  for (int r = 0; r < kRatings; ++r) {
    double share = 0;
    for (int n = 0; n < kLevelsPerRating; ++n) {
      const Level level = pack_->level(r, n);
      // Averages the share of each level, so every level weighs the same however large its crowd.
      // Shares of 10/10 and 10/40 give 0.625, not 20/50 = 0.4.
      share += static_cast<double>(level.saveCount) / level.trudgelCount;
    }
    share /= kLevelsPerRating;
    // Equal means pass, and the starting value 0 lets the first rating through.
    EXPECT_GE(share, previous) << ratingName(r);
    previous = share;
  }
}

TEST_F(FreeDataLevels, VariantsAreNotCopiesOfTheirPartners) {
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      const auto [index, variant] = levelSlot(r, n);
      if (!variant) continue;
      SCOPED_TRACE(name(r, n));
      const Level odd = pack_->level(r, n);
      // The partner is parsed straight from the raw record, since asking the pack for this rating
      // and number gives the variant.
      const Level base = parseLevel(pack_->records[index]);
      EXPECT_NE(odd.title, base.title);
      // One difference in these four is enough. A variant that differs from its partner only in
      // title and time limit fails.
      EXPECT_TRUE(odd.skills != base.skills || odd.saveCount != base.saveCount ||
                  odd.trudgelCount != base.trudgelCount || odd.releaseRate != base.releaseRate);
    }
  }
}

TEST_F(FreeDataLevels, HatchesDropOntoGroundWithinASafeFall) {
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      SCOPED_TRACE(name(r, n));
      const Level level = pack_->level(r, n);
      const Bitmap terrain = terrainOf(level);
      for (const LevelObject& o : level.objects) {
        if (o.id != kObjectEntrance) continue;
        // The drop is probed down a single column, 24 right of and 14 below the object's corner: a
        // hatch at (200, 40) is probed from (224, 54).
        const int x = o.x + 24, y = o.y + 14;
        // Counts the empty rows down to the first solid pixel. The longest fall that passes, 56
        // rows, takes 19 ticks and brings the faller's count to 3 + 57 = 60, just short of 61.
        int fall = 0;
        while (y + fall < kLevelHeight && !solid(terrain, x, y + fall)) ++fall;
        EXPECT_LT(y + fall, kLevelHeight) << "nothing under the hatch at x " << x;
        // A faller starts its count at 3 and splats at 61, 3 pixels a tick.
        EXPECT_LT(fall, 57) << "hatch at x " << x;
        // Zero means that the starting point itself is solid.
        EXPECT_GT(fall, 0) << "hatch at x " << x << " drops into the ground";
        for (const LevelObject& t : level.objects) {
          const bool deadly =
              t.id == kObjectTrapA || t.id == kObjectTrapB || t.id == kObjectFire || t.id == kObjectWater;
          // A hazard counts if its width covers the drop column and its top is level with the
          // starting point or lower, even when ground lies between them. One that begins above the
          // starting point is ignored.
          EXPECT_FALSE(deadly && x >= t.x && x < t.x + kObjectGeometry[t.id].width && t.y >= y)
              << "hazard under the hatch at x " << x;
        }
      }
    }
  }
}

TEST_F(FreeDataLevels, ExitTriggersTouchTheGround) {
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      SCOPED_TRACE(name(r, n));
      const Level level = pack_->level(r, n);
      const Bitmap terrain = terrainOf(level);
      const ObjectInfo& info = sets_[level.graphicSetNumber].objectInfo[kObjectExit];
      for (const LevelObject& o : level.objects) {
        if (o.id != kObjectExit) continue;
        // Clearing the low two bits rounds the position down to a multiple of 4, for negative
        // values too: 1001 becomes 1000 and -5 becomes -8. The trigger offsets are added after the
        // rounding.
        const int x0 = (o.x & ~3) + info.triggerX, y0 = (o.y & ~3) + info.triggerY;
        // A walker standing on a surface row inside the trigger area starts exiting.
        bool surface = false;
        // A surface is a solid pixel with an empty one above it. One such pixel anywhere in the
        // area is enough, but an area wholly in the air or wholly buried has none.
        for (int x = x0; x < x0 + info.triggerWidth; ++x) {
          for (int y = y0; y < y0 + info.triggerHeight; ++y)
            surface |= solid(terrain, x, y) && !solid(terrain, x, y - 1);
        }
        EXPECT_TRUE(surface) << "exit at x " << o.x << " y " << o.y;
      }
    }
  }
}

// The skills each level's intended solution uses (letters in skill order:
// c climber, f floater, b bomber, k blocker, u builder, s basher, m miner, d digger).
// One entry per line, so that a change of one level touches one line.
// clang-format off
constexpr const char* kNeeds[kRatings][kLevelsPerRating] = {
    {
        "c",  // 1
        "f",  // 2
        "b",  // 3
        "k",  // 4
        "u",  // 5
        "s",  // 6
        "m",  // 7
        "fs",  // 8
        "fs",  // 9
        "kub",  // 10
        "cf",  // 11
        "cfs",  // 12
        "c",  // 13
        "u",  // 14
        "cf",  // 15
        "cud",  // 16
        "cu",  // 17
        "cus",  // 18
        "ud",  // 19
        "f",  // 20
        "cus",  // 21
        "us",  // 22
        "s",  // 23
        "us",  // 24
        "u",  // 25
        "us",  // 26
        "u",  // 27
        "cksm",  // 28
        "cu",  // 29
        "kd",  // 30
    },
    {
        "us",  // 1
        "us",  // 2
        "cfus",  // 3
        "sd",  // 4
        "csm",  // 5
        "fus",  // 6
        "cm",  // 7
        "cf",  // 8
        "um",  // 9
        "cu",  // 10
        "fu",  // 11
        "us",  // 12
        "usd",  // 13
        "ks",  // 14
        "us",  // 15
        "us",  // 16
        "usm",  // 17
        "m",  // 18
        "sm",  // 19
        "fsd",  // 20
        "um",  // 21
        "kms",  // 22
        "cfs",  // 23
        "sd",  // 24
        "bku",  // 25
        "bku",  // 26
        "usd",  // 27
        "usd",  // 28
        "cfs",  // 29
        "ku",  // 30
    },
    {
        "umd",  // 1
        "kus",  // 2
        "usd",  // 3
        "usd",  // 4
        "usd",  // 5
        "cud",  // 6
        "smd",  // 7
        "usd",  // 8
        "ku",  // 9
        "usm",  // 10
        "usm",  // 11
        "cfud",  // 12
        "umd",  // 13
        "ks",  // 14
        "umd",  // 15
        "bud",  // 16
        "bu",  // 17
        "us",  // 18
        "cus",  // 19
        "cus",  // 20
        "ksd",  // 21
        "us",  // 22
        "kmd",  // 23
        "bus",  // 24
        "kusd",  // 25
        "kus",  // 26
        "smd",  // 27
        "usd",  // 28
        "cfusm",  // 29
        "cus",  // 30
    },
    {
        "cusd",  // 1
        "bkum",  // 2
        "bkus",  // 3
        "kusm",  // 4
        "kusm",  // 5
        "usmd",  // 6
        "usmd",  // 7
        "kusd",  // 8
        "ckum",  // 9
        "cfud",  // 10
        "bkus",  // 11
        "cusd",  // 12
        "bkmd",  // 13
        "bkusd",  // 14
        "ckus",  // 15
        "kumd",  // 16
        "sd",  // 17
        "cfkus",  // 18
        "kumd",  // 19
        "sd",  // 20
        "usm",  // 21
        "bkus",  // 22
        "fusm",  // 23
        "bkd",  // 24
        "kusd",  // 25
        "cbkus",  // 26
        "bkus",  // 27
        "cusm",  // 28
        "bkus",  // 29
        "bkusd",  // 30
    },
};
// clang-format on

TEST_F(FreeDataLevels, IntendedSolutionsHaveTheirSkills) {
  // The letters stand in the order of the skills array, so a letter's position is its index: "kub"
  // asks for skills 3, 4 and 2. Every letter in kNeeds must occur here, or find gives no valid
  // index.
  const std::string letters = "cfbkusmd";
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      SCOPED_TRACE(name(r, n));
      const Level level = pack_->level(r, n);
      // Only asks that each needed skill is there at least once, not that there are enough for the
      // solution.
      for (char c : std::string(kNeeds[r][n])) EXPECT_GT(level.skills[letters.find(c)], 0) << c;
      for (int s = 0; s < kSkillCount; ++s) EXPECT_LE(level.skills[s], 99);
    }
  }
}

TEST_F(FreeDataLevels, FourLevelsUseEachSpecialSetOnce) {
  // A multiset keeps repeats, so a special set used by two levels shows up as an extra entry. A
  // plain set would hide it.
  std::multiset<int> used;
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      const int special = pack_->level(r, n).specialSetNumber;
      if (special) used.insert(special);
    }
  }
  EXPECT_EQ(used, (std::multiset<int>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace quib
