// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>

#include "support/game_fixture.h"

namespace quib {
namespace {

using test::GameWorld;
using test::objectAt;

// Exercises the two grids a game reads while it runs: the coarse object map of trigger and steel
// cells, and the terrain pixels. Levels are described in a GameWorld and turned into a game by
// make, so steel and objects have to be set before that call. The tests then read cells and pixels
// back, at and beyond the borders, and follow the revision counters that rise when a write changes
// something. The last test drives whole games with out-of-range level data.
TEST(ObjectMap, SteelCellsAndBounds) {
  GameWorld world;
  // Cells are 4 pixels wide and high, and an area marks each cell it touches: the single pixel at
  // 101,101 fills 100 to 103 both ways.
  world.level.steelAreas = {{101, 101, 1, 1}, {207, 50, 2, 1}, {300, 0, 0, 5}, {-16, -16, 1, 1}};
  auto game = world.make();
  EXPECT_EQ(game->readMap(100, 100), CellSteel);
  EXPECT_EQ(game->readMap(103, 103), CellSteel);
  EXPECT_EQ(game->readMap(104, 100), CellNone);
  EXPECT_EQ(game->readMap(204, 50), CellSteel);  // straddles two cells
  EXPECT_EQ(game->readMap(208, 50), CellSteel);
  EXPECT_EQ(game->readMap(300, 0), CellNone);  // zero width
  EXPECT_EQ(game->readMap(-16, -16), CellSteel);
  EXPECT_EQ(game->readMap(1648, 0), CellNone);
  EXPECT_EQ(game->readMap(0, 172), CellNone);
  game->writeMap(1647, 171, CellFire);
  EXPECT_EQ(game->readMap(1647, 171), CellFire);
  game->writeMap(1648, 171, CellFire);  // outside: ignored
  game->writeMap(INT_MIN, INT_MAX, CellFire);
  // The map spans x -16 to 1647 and y -16 to 171, which is 416 by 47 cells, or 19552. Ignored
  // writes must not make it grow.
  EXPECT_EQ(game->objectMap.size(), 19552u);
}

// The revisions tell a trace when it must hash again: they count real changes only.
TEST(ObjectMap, RevisionsCountEveryRealChange) {
  GameWorld world;
  auto game = world.make();
  game->terrain.at(10, 10) = 3;
  const uint64_t terrain = game->terrainRevision;
  game->removePixel(11, 10);  // already empty
  game->removePixel(-5, 10);
  EXPECT_EQ(game->terrainRevision, terrain);
  game->removePixel(10, 10);
  EXPECT_EQ(game->terrainRevision, terrain + 1);
  const uint64_t map = game->mapRevision;
  // Writing back the value a cell already holds is no change, so the revision stays put.
  game->writeMap(100, 100, game->readMap(100, 100));
  game->writeMap(1648, 171, CellFire);  // outside
  EXPECT_EQ(game->mapRevision, map);
  game->writeMap(100, 100, CellFire);
  EXPECT_EQ(game->mapRevision, map + 1);
}

TEST(ObjectMap, ObjectsOverSteelAndSlots) {
  GameWorld world;
  world.level.steelAreas = {{0, 0, 100, 100}};
  // Objects are laid over the steel, so a trigger area replaces the steel cells it covers. The
  // exit's cells run from x 12 to 27, and steel shows again at 28.
  world.level.objects = {objectAt(test::kExitObject, 13, 20), objectAt(test::kTrapObject, 40, 40),
                         objectAt(test::kTrapObject, 400, 40, 20), objectAt(test::kLoopingObject, 60, 60)};
  auto game = world.make();
  EXPECT_EQ(game->readMap(12, 20), CellExit);  // x 13 rounds down to 12
  EXPECT_EQ(game->readMap(27, 27), CellExit);
  EXPECT_EQ(game->readMap(28, 20), CellSteel);
  EXPECT_EQ(game->readMap(40, 40), 1);          // the trap's object index
  EXPECT_EQ(game->readMap(400, 40), CellNone);  // slot 20 only draws
  EXPECT_EQ(game->readMap(60, 60), CellSteel);  // no trigger area
}

TEST(ObjectMap, BlockerFieldHidesAndRestores) {
  GameWorld world;
  world.level.objects = {objectAt(test::kExitObject, 196, 92)};
  auto game = world.make();
  test::fillTerrain(*game, 0, 100, 1600, 60);
  test::placeTrudgel(*game, 200, 100);
  game->setCursor(198, 95, false);
  ASSERT_TRUE(game->assignSkill(Skill::Blocker));
  EXPECT_EQ(game->readMap(196, 94), CellTurnLeft);
  EXPECT_EQ(game->readMap(200, 94), CellBlocker);
  // Taking away the row under the blocker's feet makes it lose its post on the next tick. The
  // cells its field covered must then come back as they were: the exit at 196, nothing at 204.
  for (int x = 190; x <= 210; ++x) game->removePixel(x, 100);
  game->tick();
  EXPECT_EQ(game->readMap(196, 94), CellExit);
  EXPECT_EQ(game->readMap(204, 102), CellNone);
}

TEST(Terrain, ReadsAndWritesOutsideAreEmpty) {
  GameWorld world;
  auto game = world.make();
  test::fillTerrain(*game, 0, 0, 1600, 160);
  EXPECT_TRUE(game->hasPixel(1599, 159));
  EXPECT_FALSE(game->hasPixel(1600, 0));
  EXPECT_FALSE(game->hasPixel(0, -1));
  // The row is clipped up to 0 here, so y -20 reads the solid pixel at 5,0, where plain hasPixel
  // would find nothing above the level.
  EXPECT_TRUE(game->hasPixelClipY(5, -20, 0));
  game->removePixel(-1, 0);
  game->removePixel(5, 5);
  EXPECT_FALSE(game->hasPixel(5, 5));
  // Only the mask pixel at 1,1 is not transparent, so just 1599,159 is cleared. The mask's third
  // column would land on x 1600, outside the level.
  Bitmap mask(3, 2, kTransparent);
  mask.at(1, 1) = 0;
  game->applyMask(mask, 1598, 158);
  EXPECT_FALSE(game->hasPixel(1599, 159));
  EXPECT_TRUE(game->hasPixel(1598, 159));
}

TEST(BadInput, GameNeverFails) {
  GameWorld world;
  world.level.trudgelCount = 40;
  world.level.objects = {objectAt(test::kEntranceObject, 100000, -100000),
                         objectAt(20, 5, 5),
                         objectAt(-3, 5, 5),
                         objectAt(12, 5, 5),
                         objectAt(test::kEntranceObject, 1590, 150),
                         objectAt(test::kTrapObject, -2000, 3000),
                         objectAt(test::kEntranceObject, -30, -40)};
  // The first area runs from about -1.07 to 1.07 billion, which covers the whole level while its
  // far edge still fits an int.
  world.level.steelAreas = {{INT_MIN / 2, INT_MIN / 2, INT_MAX, INT_MAX}, {5000, 5000, 10, 10}};
  for (int rate : {0, 255}) {
    world.level.releaseRate = rate;
    auto game = world.make();
    EXPECT_EQ(game->objects.size(), 4u);  // ids 20, -3 and the absent 12 are dropped
    test::fillTerrain(*game, 0, 150, 1600, 10);
    game->setCursor(1590, 150, false);
    for (int i = 0; i < 2000 && !game->finished; ++i) {
      game->tick();
      for (int skill = 0; skill < 9; ++skill) game->assignSkill(static_cast<Skill>(skill));
    }
    Bitmap out;
    game->render(out);
    EXPECT_GT(game->releasedCount, 0);
  }
}

}  // namespace
}  // namespace quib
