// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/freedata/levels.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "data/graphicset.h"
#include "data/levelpack.h"
#include "data/terrain.h"
#include "data/whole_ground.h"
#include "kit/freedata/level_expander.h"
#include "kit/freedata/make_data.h"
#include "kit/freedata/pieces.h"
#include "support/expect_error.h"
#include "support/free_data.h"

namespace quib {
namespace {

// Checks the level set at two stages: as freeLevelFiles builds it in memory, and as LevelPack
// reads it back from the data folder. The fixture loads the pack, graphic sets and special sets
// once per suite, and its tests share them and walk through ratings and level numbers. For checks
// on geometry, terrainOf draws a level's ground and solid probes single pixels of it. The text
// tests run the other way, turning level texts into records or odd-table entries to compare with
// the pack, or feeding altered sources to levelFiles and expecting a certain error.
TEST(Levels, RecordsAndOddTableHaveTheirSizesAndParse) {
  const FreeLevelFiles files = freeLevelFiles();
  ASSERT_EQ(files.records.size(), 80u);
  for (const Bytes& record : files.records) {
    // A wrong size must end the test here, before parseLevel reads fields at fixed places in the
    // record.
    ASSERT_EQ(record.size(), kLevelRecordSize);
    EXPECT_FALSE(parseLevel(record).objects.empty());
  }
  EXPECT_EQ(files.oddTable.size(), kOddTableSize);
}

// The levels as the game sees them: the free data set on disk, read back by the pack.
class FreeDataLevels : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, so the files are read and decoded a single time. The
  // tests must leave the shared data unchanged, since they may run in any order.
  static void SetUpTestSuite() {
    const std::string& dir = test::freeDataFolder();
    pack_ = std::make_unique<LevelPack>(dir);
    for (int n = 0; n < 5; ++n) sets_[n] = loadGraphicSet(dir, n);
    for (int n = 0; n < 4; ++n) specials_[n] = loadSpecialSet(dir, n);
  }
  static void TearDownTestSuite() { pack_.reset(); }

  // Level numbers count from 0 in the code and from 1 in messages: n = 7 is shown as level 8.
  static std::string name(int r, int n) { return std::string(ratingName(r)) + " " + std::to_string(n + 1); }

  // The special set number counts from 1, with 0 for none, so 1 picks specials_[0]. The graphic
  // set number counts from 0 and is used as it stands. Both must be in range, as neither is
  // checked here.
  static Bitmap terrainOf(const Level& level) {
    const SpecialSet* special = level.specialSetNumber > 0 ? &specials_[level.specialSetNumber - 1] : nullptr;
    return buildTerrain(level, sets_[level.graphicSetNumber], special);
  }

  // Points outside the bitmap count as empty, so callers may probe past an edge, such as the row
  // above row 0. The bounds are tested first because the pixel index is computed straight from x
  // and y.
  static bool solid(const Bitmap& t, int x, int y) {
    return x >= 0 && x < t.width && y >= 0 && y < t.height && t.pixels[y * t.width + x] != 255;
  }

  static inline std::unique_ptr<LevelPack> pack_;
  static inline GraphicSet sets_[5];
  static inline SpecialSet specials_[4];
};

TEST_F(FreeDataLevels, CountersTitlesAndHatchesAreInRange) {
  // One set spans all the ratings, so a title may not return in another rating either.
  std::set<std::string> titles;
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      SCOPED_TRACE(name(r, n));
      const Level level = pack_->level(r, n);
      EXPECT_FALSE(level.title.empty());
      EXPECT_LE(level.title.size(), 32u);
      EXPECT_TRUE(titles.insert(level.title).second) << "title used twice: " << level.title;
      EXPECT_GE(level.releaseRate, 1);
      EXPECT_LE(level.releaseRate, 99);
      // At least one creature is also what lets the share test below divide by this count.
      EXPECT_GE(level.trudgelCount, 1);
      EXPECT_GE(level.saveCount, 1);
      EXPECT_LE(level.saveCount, level.trudgelCount);
      EXPECT_GE(level.timeLimit, 1);
      EXPECT_LE(level.timeLimit, 9);
      EXPECT_GE(level.startX, 0);
      EXPECT_LE(level.startX, 1280);
      EXPECT_GE(level.graphicSetNumber, 0);
      EXPECT_LT(level.graphicSetNumber, 5);
      // There is no lower limit to check beside this one: 0 means that the level has no special
      // set.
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

// Each text, and the same text written out again by the formatter, makes what
// make-data wrote for its level: its record, or for a level on another's
// ground its odd-table entry.
TEST_F(FreeDataLevels, EachTextMakesWhatTheDataSetHolds) {
  // The texts lie rating by rating, so the text for level n of rating r is at r * kLevelsPerRating
  // + n.
  const std::vector<LevelText> texts = freeLevelTexts();
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      const std::string file = freeLevelName(r, n);
      SCOPED_TRACE(file);
      const LevelText& text = texts[static_cast<size_t>(r * kLevelsPerRating + n)];
      // The index serves two tables: for a variant it picks the odd-table entry, and also the
      // record whose ground the variant borrows.
      const auto [index, variant] = levelSlot(r, n);
      for (const LevelText& t : {text, parseLevelText(formatLevelText(text), file)}) {
        const LevelRecord record = recordOf(t, file, levelExpander());
        if (variant) {
          // The odd table is one flat run of bytes, so entry 3 starts at 3 * kSize and ends just
          // before 4 * kSize.
          const auto entry = pack_->oddTable.begin() + static_cast<ptrdiff_t>(oddEntry::kSize * index);
          EXPECT_EQ(oddEntryOf(record), Bytes(entry, entry + static_cast<ptrdiff_t>(oddEntry::kSize)));
        } else {
          EXPECT_EQ(record.bytes(), pack_->records[static_cast<size_t>(index)]);
        }
      }
    }
  }
}

// A level on another's ground names it by title; a level with a ground of
// its own cannot take another's.
TEST(Levels, GroundsAreSharedByName) {
  // An empty text means that the file is left out altogether, not that it is present and blank.
  struct Case {
    const char* file;
    std::string text;
    std::string error;
  };
  // Fun 8 plays on the ground of Tricky 22; Fun 3 has a ground of its own.
  const std::string ground = test::freeTitle(1, 21);
  // In order: a borrowed ground named by the wrong title, no ground named at all, a ground named
  // by a level that has its own, and a missing text. The number after the file name is the line at
  // fault, blank lines included, hence 3 in the third case.
  const Case cases[] = {
      {"0-07.txt", "title \"Down\"\nground-of \"" + test::freeTitle(0, 2) + "\"\n",
       "0-07.txt:2: this level plays on the ground of \"" + ground + "\""},
      {"0-07.txt", "title \"Down\"\n",
       "0-07.txt:1: this level plays on the ground of another: say ground-of and its title"},
      {"0-00.txt", "title \"Up\"\n\nground-of \"" + ground + "\"\n",
       "0-00.txt:3: this level has a ground of its own: it cannot take another's"},
      {"3-29.txt", "", "3-29.txt:0: no such level text"},
  };
  for (const Case& c : cases) {
    // Each case starts from the full set of sources and alters one file, so the expected error has
    // a single cause.
    std::vector<LevelSource> sources;
    for (const LevelSource& s : freeLevelSources()) {
      // Turning the name into a std::string makes this compare the characters; two plain char
      // pointers would be compared by address.
      if (c.file != std::string(s.name)) sources.push_back(s);
    }
    if (!c.text.empty()) sources.push_back({c.file, c.text});
    test::expectError([&] { levelFiles(sources); }, c.error.c_str());
  }
}

// Harder levels ask for more: the rating's mean share to save does not fall.
TEST_F(FreeDataLevels, LaterRatingsAskForAtLeastAsMuch) {
  double previous = 0;
  for (int r = 0; r < kRatings; ++r) {
    double share = 0;
    for (int n = 0; n < kLevelsPerRating; ++n) {
      const Level level = pack_->level(r, n);
      // The cast comes before the division. Saving 40 of 50 adds 0.8, where whole-number division
      // would add 0.
      share += static_cast<double>(level.saveCount) / level.trudgelCount;
    }
    // This is a mean of shares, so a level with few creatures weighs as much as one with many.
    share /= kLevelsPerRating;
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
      const Level base = parseLevel(pack_->records[index]);
      EXPECT_NE(odd.title, base.title);
      // A new title alone is not enough: at least one of the skills, the number to save, the
      // creature count or the release rate has to differ too.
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
        // The drop point lies inside the hatch picture: a hatch at (100, 20) is tested down column
        // 124 from row 34.
        const int x = o.x + 24, y = o.y + 14;
        // Counts the empty rows from the drop point to the first solid one. From row 34 with
        // ground at row 80 the fall is 46. If there is no ground, the count stops at the level's
        // bottom edge, which the first check below reports.
        int fall = 0;
        while (y + fall < kLevelHeight && !solid(terrain, x, y + fall)) ++fall;
        EXPECT_LT(y + fall, kLevelHeight) << "nothing under the hatch at x " << x;
        // A faller starts its count at 3 and splats at 61, 3 pixels a tick.
        EXPECT_LT(fall, 57) << "hatch at x " << x;
        EXPECT_GT(fall, 0) << "hatch at x " << x << " drops into the ground";
        for (const LevelObject& t : level.objects) {
          const bool deadly =
              t.id == kObjectTrapA || t.id == kObjectTrapB || t.id == kObjectFire || t.id == kObjectWater;
          // This is stricter than a trigger test: the hazard's whole picture width counts, at any
          // depth from the drop point down, even with ground in between.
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
        // Objects snap down to a multiple of 4 before the trigger offset is added, so an exit at x
        // 103 has its trigger measured from 100.
        const int x0 = (o.x & ~3) + info.triggerX, y0 = (o.y & ~3) + info.triggerY;
        // A walker standing on a surface row inside the trigger area starts exiting.
        bool surface = false;
        // A surface pixel is solid with an empty one above it. One such pixel anywhere in the
        // trigger area is enough.
        for (int x = x0; x < x0 + info.triggerWidth; ++x) {
          for (int y = y0; y < y0 + info.triggerHeight; ++y)
            surface |= solid(terrain, x, y) && !solid(terrain, x, y - 1);
        }
        EXPECT_TRUE(surface) << "exit at x " << o.x << " y " << o.y;
      }
    }
  }
}

// The skills each level's text says its intended solution needs are given.
TEST_F(FreeDataLevels, IntendedSolutionsHaveTheirSkills) {
  const std::vector<LevelText> texts = freeLevelTexts();
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      SCOPED_TRACE(name(r, n));
      const Level level = pack_->level(r, n);
      const LevelText& text = texts[static_cast<size_t>(r * kLevelsPerRating + n)];
      // At least one skill must be marked as needed, or the loop below would have nothing to
      // compare.
      EXPECT_TRUE(std::find(text.needs.begin(), text.needs.end(), true) != text.needs.end());
      for (size_t s = 0; s < kSkillKinds; ++s) {
        if (text.needs[s]) {
          EXPECT_GT(level.skills[s], 0) << "skill " << s;
        }
        EXPECT_LE(level.skills[s], 99);
      }
    }
  }
}

TEST_F(FreeDataLevels, FourLevelsUseEachSpecialSetOnce) {
  // A multiset keeps repeats: a special set used twice would give {1, 2, 2, 3, 4} and fail, where
  // a plain set would hide it.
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
