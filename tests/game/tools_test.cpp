// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/game_fixture.h"

namespace quib {
namespace {

using test::fillTerrain;
using test::Floor;
using test::GameWorld;
using test::placeTrudgel;
using test::runTicks;

// Places a walker at (x, 100) and gives it the skill through the cursor.
Trudgel& give(Floor& f, Skill skill, int x = 200) {
  placeTrudgel(*f.game, x, 100);
  // The cursor goes 2 pixels left of the walker's x and 5 rows above its feet, the spot from which
  // assignSkill must find it.
  f.game->setCursor(x - 2, 95, false);
  // ASSERT_TRUE needs a function returning void, so a refused skill is recorded as a failure here
  // and the test carries on.
  EXPECT_TRUE(f.game->assignSkill(skill));
  return f.game->trudgels.back();
}

int countOf(const std::vector<int>& sounds, int cue) {
  return static_cast<int>(std::count(sounds.begin(), sounds.end(), cue));
}

TEST(Digger, ClearsAboveThenDigsOneRowEveryEightTicks) {
  Floor f;
  fillTerrain(*f.game, 190, 98, 20, 2);
  give(f, Skill::Digger);
  f.game->tick();
  const Trudgel& t = f.game->trudgels[0];
  // The first tick removes the two extra rows, 98 and 99, along with floor row 100, and leaves the
  // feet at 101.
  EXPECT_EQ(t.y, 101);
  for (int row : {98, 99, 100}) {
    // The shaft is nine columns wide, x - 4 to x + 4: 196 and 204 are gone while 195 and 205
    // stand.
    EXPECT_FALSE(f.game->hasPixel(196, row));
    EXPECT_FALSE(f.game->hasPixel(204, row));
    EXPECT_TRUE(f.game->hasPixel(195, row));
    EXPECT_TRUE(f.game->hasPixel(205, row));
  }
  runTicks(*f.game, 7);
  EXPECT_EQ(t.y, 101);
  f.game->tick();
  EXPECT_EQ(t.y, 102);
}

TEST(Digger, FallsThroughThinFloorAndStopsAtSteel) {
  GameWorld world;
  world.level.steelAreas = {{600, 104, 16, 8}};
  auto game = world.make();
  // The left floor is one pixel thick, so the digger at 200 breaks through it; the right one is
  // deep, so the digger at 605 gets down to the steel at row 104.
  fillTerrain(*game, 0, 100, 400, 1);
  fillTerrain(*game, 400, 100, 400, 60);
  for (int x : {200, 605}) placeTrudgel(*game, x, 100, Action::Digger).digStarting = true;
  // One row goes on the first tick and one more after every further 8, so 25 ticks remove rows 100
  // to 103 and put the feet on the steel at 104.
  runTicks(*game, 1 + 8 * 3);
  EXPECT_EQ(game->trudgels[0].action, Action::Faller);
  EXPECT_EQ(game->trudgels[0].priorActions, 16);
  const Trudgel& steel = game->trudgels[1];
  EXPECT_EQ(steel.action, Action::Walker);
  EXPECT_EQ(steel.y, 104);
  EXPECT_FALSE(game->hasPixel(605, 103));
  EXPECT_TRUE(game->hasPixel(605, 104));
  EXPECT_EQ(countOf(game->takeSounds(), 10), 1);
}

TEST(Builder, LaysTwelveBricksWithWarningsThenShrugs) {
  Floor f;
  give(f, Skill::Builder);
  // Takes out the cues so far, so that the later count covers the building alone.
  f.game->takeSounds();
  // A brick takes 16 ticks and carries the builder 2 pixels forward and 1 up. The first one fills
  // 200 to 205 on row 99.
  runTicks(*f.game, 16);
  const Trudgel& t = f.game->trudgels[0];
  EXPECT_EQ(t.x, 202);
  EXPECT_EQ(t.y, 99);
  EXPECT_EQ(t.bricks, 11);
  for (int x = 200; x <= 205; ++x) EXPECT_TRUE(f.game->hasPixel(x, 99));
  EXPECT_FALSE(f.game->hasPixel(206, 99));
  // Eleven more bricks complete the twelve: x = 200 + 12 * 2 = 224 and y = 100 - 12 = 88.
  runTicks(*f.game, 16 * 11);
  EXPECT_EQ(t.action, Action::Shrugging);
  EXPECT_EQ(t.x, 224);
  EXPECT_EQ(t.y, 88);
  EXPECT_EQ(countOf(f.game->takeSounds(), 18), 3);
  runTicks(*f.game, 8);
  EXPECT_EQ(t.action, Action::Walker);
}

TEST(Builder, BlockedAheadTurnsBackLosingBricks) {
  Floor f;
  fillTerrain(*f.game, 203, 0, 10, 100);
  give(f, Skill::Builder);
  // The first brick brings the builder to 202 with the wall's first column, 203, right in front.
  // It turns round and the other eleven bricks are dropped.
  runTicks(*f.game, 16);
  const Trudgel& t = f.game->trudgels[0];
  EXPECT_EQ(t.action, Action::Walker);
  EXPECT_EQ(t.dir, -1);
  EXPECT_EQ(t.x, 202);
  EXPECT_EQ(t.bricks, 0);
}

TEST(Basher, OneWayAndSteelAhead) {
  struct Case {
    int object;  // -1: steel area instead
    bool stopped;
  };
  // The basher faces right, so arrows pointing left stop it and arrows pointing right let it
  // through.
  const Case cases[] = {{test::kOneWayLeftObject, true}, {test::kOneWayRightObject, false}, {-1, true}};
  for (const Case& c : cases) {
    std::vector<LevelSteel> steel;
    std::vector<LevelObject> objects;
    if (c.object < 0) {
      steel.push_back({216, 88, 16, 8});
    } else {
      LevelObject wall;
      wall.id = c.object;
      wall.x = 216;
      wall.y = 88;
      objects.push_back(wall);
    }
    Floor f(objects, steel);
    fillTerrain(*f.game, 205, 80, 40, 20);
    give(f, Skill::Basher);
    f.game->takeSounds();
    runTicks(*f.game, 29);
    const Trudgel& t = f.game->trudgels[0];
    SCOPED_TRACE(c.object);
    EXPECT_EQ(t.action, c.stopped ? Action::Walker : Action::Basher);
    EXPECT_EQ(t.dir, c.stopped ? -1 : 1);
    // Cue 10 belongs to steel: a one-way wall turns the basher back without it.
    EXPECT_EQ(countOf(f.game->takeSounds(), 10), c.object < 0 ? 1 : 0);
  }
}

TEST(Basher, StopsWhenNothingLeftAhead) {
  Floor f;
  fillTerrain(*f.game, 205, 80, 5, 20);
  const Trudgel& t = give(f, Skill::Basher);
  runTicks(*f.game, 5);
  EXPECT_EQ(t.action, Action::Basher);  // 208 and 209 still stand
  EXPECT_FALSE(f.game->hasPixel(207, 95));
  // After 36 ticks in all it stands at 210, just past the wall's last column, 209, and is still
  // bashing. The tick after that finds nothing ahead and makes it a walker.
  runTicks(*f.game, 31);
  EXPECT_EQ(t.action, Action::Basher);
  EXPECT_EQ(t.x, 210);
  f.game->tick();
  EXPECT_EQ(t.action, Action::Walker);
}

TEST(Miner, MovesDiagonallyAndStopsAtSteel) {
  Floor f({}, {{200, 104, 16, 8}});
  const Trudgel& t = give(f, Skill::Miner);
  // Giving the skill lowers the miner by one row at once, before a tick has run.
  EXPECT_EQ(t.y, 101);
  runTicks(*f.game, 3);
  EXPECT_EQ(t.x, 202);
  EXPECT_EQ(t.y, 102);
  EXPECT_FALSE(f.game->hasPixel(200, 100));
  f.game->takeSounds();
  // Within these ticks the slanting path meets the steel whose top row is 104, which turns the
  // miner back with a single cue 10.
  runTicks(*f.game, 24);
  EXPECT_EQ(t.action, Action::Walker);
  EXPECT_EQ(t.dir, -1);
  EXPECT_EQ(countOf(f.game->takeSounds(), 10), 1);
}

TEST(Miner, OneWayCellAtItsOwnPosition) {
  struct Case {
    int object;
    bool stopped;
  };
  for (const Case c : {Case{test::kOneWayLeftObject, true}, Case{test::kOneWayRightObject, false}}) {
    Floor f({test::objectAt(c.object, 204, 100)});
    const Trudgel& t = give(f, Skill::Miner);
    runTicks(*f.game, 15);  // the second move of the cycle lands it in the cell
    SCOPED_TRACE(c.object);
    // Both miners reach 204: the arrows are tested in the cell the miner stands in, so it is
    // turned after moving in, not before.
    EXPECT_EQ(t.x, 204);
    EXPECT_EQ(t.action, c.stopped ? Action::Walker : Action::Miner);
    EXPECT_EQ(t.dir, c.stopped ? -1 : 1);
  }
}

TEST(Blocker, FieldTurnsOthersAndGoesWithTheGround) {
  Floor f;
  const Trudgel& blocker = give(f, Skill::Blocker);
  EXPECT_TRUE(blocker.blocking);
  // The field has three parts: cells left of the blocker send walkers left, cells right of it send
  // them right, and the middle marks the blocker itself.
  EXPECT_EQ(f.game->readMap(196, 94), CellTurnLeft);
  EXPECT_EQ(f.game->readMap(200, 98), CellBlocker);
  EXPECT_EQ(f.game->readMap(204, 102), CellTurnRight);
  placeTrudgel(*f.game, 190, 100);
  runTicks(*f.game, 6);
  EXPECT_EQ(f.game->trudgels[1].dir, -1);
  // Cuts the floor through its full depth, rows 100 to 159, so that nothing is left under the
  // blocker. Losing its footing must also take its field off the map.
  for (int x = 190; x <= 210; ++x)
    for (int y = 100; y < 160; ++y) f.game->removePixel(x, y);
  f.game->tick();
  EXPECT_EQ(f.game->trudgels[0].action, Action::Walker);
  EXPECT_FALSE(f.game->trudgels[0].blocking);
  EXPECT_EQ(f.game->readMap(200, 98), CellNone);
}

TEST(Bomber, BlockerKeepsFieldUntilItExplodes) {
  Floor f;
  give(f, Skill::Blocker);
  f.game->setCursor(198, 95, false);
  ASSERT_TRUE(f.game->assignSkill(Skill::Bomber));
  f.game->takeSounds();
  const Trudgel& t = f.game->trudgels[0];
  // The fuse takes 79 ticks to run out, and the OhNo stage then lasts 16. The field has to survive
  // both, and goes on the tick that makes the crater.
  runTicks(*f.game, 79);
  EXPECT_EQ(t.action, Action::OhNo);
  runTicks(*f.game, 16);
  EXPECT_EQ(t.action, Action::Exploding);
  EXPECT_EQ(f.game->readMap(200, 98), CellBlocker);
  f.game->tick();
  EXPECT_TRUE(t.exploded);
  EXPECT_EQ(f.game->readMap(200, 98), CellNone);
  EXPECT_FALSE(f.game->hasPixel(200, 100));
  EXPECT_FALSE(f.game->hasPixel(192, 86));
  EXPECT_TRUE(f.game->hasPixel(191, 100));
  const std::vector<int> sounds = f.game->takeSounds();
  EXPECT_EQ(countOf(sounds, 5), 1);
  EXPECT_EQ(countOf(sounds, 12), 1);
  // The particles run for 50 frames after the blast, and the trudgel stays in the game until the
  // tick after the last one.
  runTicks(*f.game, 50);
  EXPECT_FALSE(t.removed);
  EXPECT_EQ(t.particleFrame, 50);
  f.game->tick();
  EXPECT_TRUE(t.removed);
}

TEST(Bomber, NoCraterOverSteelOrWater) {
  LevelObject water;
  water.id = test::kWaterObject;
  water.x = 400;
  water.y = 96;
  Floor f({water}, {{200, 96, 8, 8}});
  // Starting in Exploding skips the fuse, so one tick is enough. Both stand inside a protected
  // area, at 202 in the steel from 200 to 207 and at 402 in the water placed at 400, and the
  // ground under them must stay.
  for (int x : {202, 402}) placeTrudgel(*f.game, x, 100, Action::Exploding);
  f.game->tick();
  EXPECT_TRUE(f.game->trudgels[0].exploded);
  EXPECT_TRUE(f.game->hasPixel(202, 100));
  EXPECT_TRUE(f.game->hasPixel(402, 100));
}

}  // namespace
}  // namespace quib
