// SPDX-License-Identifier: GPL-3.0-or-later
// A complete synthetic data folder, loaded the way the game loads it.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "data/graphicset.h"
#include "data/levelpack.h"
#include "data/maindata.h"
#include "data/terrain.h"
#include "data/whole_ground.h"
#include "support/fixtures.h"

namespace quib {
namespace {

TEST(DataFolder, LoadsAndRendersEveryLevel) {
  test::TempDir dir;
  test::writeDataFolder(dir.path());
  const LevelPack pack(dir.path());
  const MainData main = loadMainData(dir.path());
  EXPECT_TRUE(test::sameMainData(main, test::patternMainData()));

  // Sets are loaded on first use and kept, which saves repeated decoding and lets the end of the
  // test count how many different ones the levels use.
  std::map<int, GraphicSet> sets;
  std::map<int, std::unique_ptr<SpecialSet>> specials;
  int specialLevels = 0;
  for (int rating = 0; rating < kRatings; ++rating) {
    for (int number = 0; number < kLevelsPerRating; ++number) {
      SCOPED_TRACE(std::to_string(rating) + "/" + std::to_string(number));
      const Level level = pack.level(rating, number);
      if (!sets.count(level.graphicSetNumber)) {
        sets.emplace(level.graphicSetNumber, loadGraphicSet(dir.path(), level.graphicSetNumber));
      }
      const SpecialSet* special = nullptr;
      // 0 means no special picture, so the stored number is one higher than the file number: 1
      // loads special set 0. The map creates a null slot on first access, which is then filled
      // once.
      if (level.specialSetNumber != 0) {
        auto& slot = specials[level.specialSetNumber];
        if (!slot) slot = std::make_unique<SpecialSet>(loadSpecialSet(dir.path(), level.specialSetNumber - 1));
        special = slot.get();
        ++specialLevels;
      }
      const GraphicSet& set = sets.at(level.graphicSetNumber);
      const Bitmap preview = renderLevelPreview(level, set, special);
      // Fatal on purpose: the pixel reads below rely on a full-size bitmap.
      ASSERT_EQ(preview.pixels.size(), size_t{kLevelWidth} * kLevelHeight);
      EXPECT_EQ(std::count(preview.pixels.begin(), preview.pixels.end(), kTransparent), 0);
      if (special) {
        EXPECT_EQ(preview.at(10, 150), 0);  // no floor: the picture replaces the pieces
        // Level x 304 is column 0 of the picture; where the picture is transparent, background 0
        // must show.
        EXPECT_EQ(preview.at(304, 159), special->bitmap.at(0, 159) == kTransparent ? 0 : special->bitmap.at(0, 159));
      } else {
        EXPECT_EQ(preview.at(10, 150), 3);  // the floor of solid 3
      }
      // The entrance (object id 1, never flagged) shows its preview frame over the terrain.
      const LevelObject& entrance = level.objects.front();
      const Bitmap& frame = set.objectInfo[1].frames[0];
      const uint8_t top = frame.at(1, 1);
      // A transparent pixel in the frame would let the terrain through, so there is nothing fixed
      // to compare.
      if (top != kTransparent) {
        EXPECT_EQ(preview.at(entrance.x + 1, entrance.y + 1), top);
      }
    }
  }
  EXPECT_EQ(sets.size(), 2u);
  // Guards against a folder without special levels, where the checks of that branch would pass by
  // never running.
  EXPECT_GT(specialLevels, 0);
}

}  // namespace
}  // namespace quib
