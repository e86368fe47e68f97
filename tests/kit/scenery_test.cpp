// SPDX-License-Identifier: GPL-3.0-or-later
// Scenery dresses the free levels without changing how they play: no pixel of
// it comes near anywhere a trudgel goes while the level's solution plays.

#include "kit/freedata/scenery.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/levelpack.h"
#include "data/terrain.h"
#include "game/game.h"
#include "game/level_world.h"
#include "kit/freedata/level_builder.h"
#include "kit/freedata/level_expander.h"
#include "kit/freedata/levels.h"
#include "kit/freedata/pieces.h"
#include "kit/freedata/scenery_space.h"
#include "support/free_data.h"

namespace quib {
namespace {

// How close scenery may come to a trudgel's box.
constexpr int kClearance = 24;

// Pixels whose solidity the dressing changes: rock it adds, ponds it cuts.
PixelMask sceneryPixels(const Level& design, const Level& dressed) {
  const PixelMask before = solidMask(design);
  PixelMask changed = solidMask(dressed);
  // Bits are compared for inequality, so a change either way counts: air to rock and rock to air
  // both come out set, while a piece laid over rock that was already there leaves its pixels
  // unset.
  for (size_t i = 0; i < changed.bits.size(); ++i) changed.bits[i] = changed.bits[i] != before.bits[i];
  return changed;
}

// Everything within kClearance of a trudgel's box at any step of the replay,
// and the highest foot row seen in each column.
PixelMask touchedRegion(Game& game, const Replay& replay, std::vector<int>& highest) {
  PixelMask touched;
  // Rows count downwards, so the highest foot row is the smallest y. A column still at
  // kLevelHeight was never walked or fallen through.
  highest.assign(kLevelWidth, kLevelHeight);
  const auto mark = [&] {
    for (const Trudgel& t : game.trudgels) {
      if (t.removed) continue;
      // A trudgel may be beyond the level's sides, where x would index outside the vector.
      if (t.x >= 0 && t.x < kLevelWidth)
        highest[static_cast<size_t>(t.x)] = std::min(highest[static_cast<size_t>(t.x)], t.y);
      // The box runs from 12 rows above the foot to 2 below it and 8 columns to each side, widened
      // by kClearance. A trudgel at 100,80 marks rows 44 to 106 and columns 68 to 132.
      for (int y = t.y - 12 - kClearance; y <= t.y + 2 + kClearance; ++y)
        for (int x = t.x - 8 - kClearance; x <= t.x + 8 + kClearance; ++x) touched.set(x, y);
    }
  };
  game.play(replay, [&](int, bool) { mark(); });
  // A game still running gets one tick past the replay, and the mark after it takes in where that
  // tick left everyone.
  if (!game.finished) game.tick();
  mark();
  return touched;
}

TEST(Scenery, DressesOpenGroundAndStaysClearOfTheWalk) {
  constexpr int kFloor = 128;
  // A floor at row 128 over the whole width, a block on it from x 600 to 640 with its top at row
  // 60, the hatch at x 200 and the exit at x 1000. The numbers in the checks below follow from
  // these.
  const Level design = LevelBuilder("Test", 0)
                           .floor(0, 1600, kFloor)
                           .block(600, 640, 60, kFloor)
                           .entrance(200, 40)
                           .exit(1000, kFloor)
                           .build();
  // The dressing changes the level in place, so the design is kept apart to compare with.
  Level dressed = design;
  addScenery(dressed, 7);

  ASSERT_GT(dressed.terrainPieces.size(), design.terrainPieces.size());
  ASSERT_GT(dressed.objects.size(), design.objects.size());
  EXPECT_LE(dressed.terrainPieces.size(), 400u);
  EXPECT_LE(dressed.objects.size(), 32u);

  // Only the roof is rock: nothing stands on the floor, not even past the exit where nobody walks.
  const PixelMask added = sceneryPixels(design, dressed);
  // Ends as the largest row holding a changed pixel; -1 means there was none.
  int lowest = -1;
  for (int y = 0; y < kLevelHeight; ++y)
    for (int x = 0; x < kLevelWidth; ++x) {
      if (!added.at(x, y)) continue;
      lowest = std::max(lowest, y);
      // Nothing over the hatch's fall, nor beside the wall where climbers go.
      EXPECT_FALSE(x > 176 && x < 224) << x << "," << y;
      // The block's sides with 30 columns to spare each way, and the rows below 60 - 24 - 12 = 24:
      // scenery over the block must stay at row 24 or higher.
      EXPECT_FALSE(x > 570 && x < 670 && y > 60 - kClearance - 12) << x << "," << y;
    }
  EXPECT_GE(lowest, 0) << "no roof at all";
  // Every changed pixel must lie above the floor by more than the scenery margin and the 12 rows a
  // trudgel's box reaches over its foot.
  EXPECT_LT(lowest, kFloor - kSceneryMargin - 12);

  std::set<int> slots;
  // The design's own slots go in first, so a decoration that takes one of them is caught as well
  // as two decorations sharing one.
  for (const LevelObject& o : design.objects) slots.insert(o.recordSlot);
  for (size_t i = design.objects.size(); i < dressed.objects.size(); ++i) {
    const LevelObject& o = dressed.objects[i];
    EXPECT_TRUE(slots.insert(o.recordSlot).second) << "slot " << o.recordSlot << " twice";
    EXPECT_LT(o.recordSlot, 32);
    ASSERT_TRUE(o.id == kObjectDecorationA || o.id == kObjectDecorationB) << o.id;
    // An object's y is its top row, so y plus height is where it stands: on the block's top at 60
    // when its x is from 600 to 639, on the floor otherwise.
    EXPECT_EQ(o.y + kObjectGeometry[o.id].height, o.x >= 600 && o.x < 640 ? 60 : kFloor) << o.x;
  }

  Level again = design;
  addScenery(again, 7);
  EXPECT_EQ(again.terrainPieces.size(), dressed.terrainPieces.size());
  EXPECT_EQ(again.objects.size(), dressed.objects.size());

  // A level with a special set number gets no terrain from the dressing.
  Level special = design;
  special.specialSetNumber = 1;
  addScenery(special, 7);
  EXPECT_EQ(special.terrainPieces.size(), design.terrainPieces.size());
}

// One test per rating and number. Levels are built twice from their text, with and without
// scenery, and the difference is held against the path of the recorded solution.
class SceneryOnFreeLevels : public testing::TestWithParam<int> {
 protected:
  // The level of record `index` as its text makes it, with or without its scenery line.
  static Level levelOfRecord(int index, bool dressed) {
    const std::vector<LevelText> texts = freeLevelTexts();
    for (int r = 0; r < kRatings; ++r) {
      for (int n = 0; n < kLevelsPerRating; ++n) {
        // Only a slot whose second half is false matches. A level whose slot says true is
        // therefore checked against the text of the level that has the same index with false.
        if (levelSlot(r, n) != std::pair{index, false}) continue;
        LevelText text = texts[static_cast<size_t>(r * kLevelsPerRating + n)];
        if (!dressed) {
          // Only the scenery entries go; the rest of the text stays, so the two versions differ by
          // the dressing alone.
          std::erase_if(text.body, [](const TextEntry& e) {
            return e.kind == TextEntry::Kind::Shorthand && e.shorthand.word == "scenery";
          });
        }
        return recordOf(text, freeLevelName(r, n), levelExpander()).level();
      }
    }
    // Throwing fails the test at once, where an empty level would compare as if it had no scenery.
    throw std::logic_error("no level for record " + std::to_string(index));
  }
};

TEST_P(SceneryOnFreeLevels, StaysClearOfTheSolution) {
  const int rating = GetParam() / kLevelsPerRating;
  const int number = GetParam() % kLevelsPerRating;
  const int record = levelSlot(rating, number).first;
  const Level design = levelOfRecord(record, false);
  const Level dressed = levelOfRecord(record, true);
  const LevelWorld world(test::freeDataFolder(), rating, number);
  const Level& level = world.level();
  ASSERT_EQ(level.terrainPieces.size(), dressed.terrainPieces.size()) << "the data set carries this dressing";
  for (size_t i = 0; i < level.terrainPieces.size(); ++i) {
    const LevelTerrain& a = level.terrainPieces[i];
    const LevelTerrain& b = dressed.terrainPieces[i];
    // The replay runs on the data set while the scenery is worked out from the text, so the two
    // must agree piece by piece or the overlap below would mean nothing.
    ASSERT_TRUE(a.x == b.x && a.y == b.y && a.piece == b.piece && a.upsideDown == b.upsideDown &&
                a.doNotOverwrite == b.doNotOverwrite && a.erase == b.erase)
        << "piece " << i << " at " << b.x << "," << b.y << " reads back at " << a.x << "," << a.y;
  }

  const Replay replay = test::readSolution(rating, number);
  const auto game = world.makeGame();
  std::vector<int> highest;
  const PixelMask touched = touchedRegion(*game, replay, highest);

  const PixelMask added = sceneryPixels(design, dressed);
  // The span starts inside out so that the first conflict sets both ends. Without one, the column
  // loop below has nothing to visit.
  int conflicts = 0, left = kLevelWidth, right = -1;
  for (int y = 0; y < kLevelHeight; ++y)
    for (int x = 0; x < kLevelWidth; ++x)
      if (added.at(x, y) && touched.at(x, y)) {
        ++conflicts;
        left = std::min(left, x);
        right = std::max(right, x);
      }
  int top = kLevelHeight;
  for (int x = std::max(0, left - 2 * kClearance); x < std::min(kLevelWidth, right + 2 * kClearance); ++x)
    top = std::min(top, highest[static_cast<size_t>(x)]);
  // The message ends in a line ready for the level's text. Conflicts over x 500 to 520 give
  // keep-clear 452 568, 48 columns wider on each side, and the highest foot row in that span.
  EXPECT_EQ(conflicts, 0) << level.title << ": scenery near trudgels over x " << left << ".." << right
                          << ", whose highest foot row there is " << top << "; keep it clear in the level's text: "
                          << "keep-clear " << left - 2 * kClearance << " " << right + 2 * kClearance << " " << top;
}

INSTANTIATE_TEST_SUITE_P(FreeLevels, SceneryOnFreeLevels, testing::Range(0, kRatings* kLevelsPerRating),
                         [](const testing::TestParamInfo<int>& level) {
                           // Test names may hold only letters, digits and underscores, hence
                           // rating1_level3; both numbers count from 0.
                           return "rating" + std::to_string(level.param / kLevelsPerRating) + "_level" +
                                  std::to_string(level.param % kLevelsPerRating);
                         });

}  // namespace
}  // namespace quib
