// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "support/game_fixture.h"

namespace quib {
namespace {

using test::fillTerrain;
using test::Floor;
using test::GameWorld;
using test::objectAt;
using test::placeTrudgel;
using test::runTicks;

// Checks how trudgels move and how the objects they meet change them. A test shapes the terrain,
// places trudgels straight at a chosen point and action, runs a few ticks and compares position,
// direction and action with exact values. Floor gives a ready game with ground whose top row is y
// 100, while GameWorld starts without terrain for tests that shape their own. Terrain and objects
// must be in place before the first tick, because a single tick already moves a trudgel and lets
// it react to the cell it enters.
TEST(Walking, StepHeights) {
  struct Case {
    int height;
    Action action;
    int y;
    int dir;
  };
  // The step stands on the floor, so height 6 has its top at y 94. Up to 2 pixels are taken in one
  // stride, 3 to 6 start a jump whose first tick rises 2 to y 98, and 7 is a wall.
  const Case cases[] = {
      {1, Action::Walker, 99, 1}, {2, Action::Walker, 98, 1},   {3, Action::Jumper, 98, 1},
      {6, Action::Jumper, 98, 1}, {7, Action::Walker, 100, -1},
  };
  for (const Case& c : cases) {
    Floor f;
    fillTerrain(*f.game, 201, 100 - c.height, 20, c.height);
    placeTrudgel(*f.game, 200, 100);
    f.game->tick();
    const Trudgel& t = f.game->trudgels[0];
    SCOPED_TRACE(c.height);
    EXPECT_EQ(t.action, c.action);
    EXPECT_EQ(t.x, 201);  // a wall turns it round in its first column
    EXPECT_EQ(t.y, c.y);
    EXPECT_EQ(t.dir, c.dir);
    if (c.action == Action::Jumper) {
      while (f.game->trudgels[0].action == Action::Jumper) f.game->tick();
      EXPECT_EQ(t.x, 201);
      EXPECT_EQ(t.y, 100 - c.height);
    }
  }
}

TEST(Walking, StepDownOrFall) {
  for (int drop = 1; drop <= 4; ++drop) {
    GameWorld world;
    auto game = world.make();
    // The left floor ends at column 200, so the first stride to 201 meets the lower ground. Drops
    // of 1 to 3 are walked down at once; a drop of 4 still moves it 4 pixels but makes it a faller
    // with 3 already counted.
    fillTerrain(*game, 0, 100, 201, 60);
    fillTerrain(*game, 201, 100 + drop, 100, 60);
    placeTrudgel(*game, 200, 100);
    game->tick();
    const Trudgel& t = game->trudgels[0];
    EXPECT_EQ(t.y, 100 + drop);
    EXPECT_EQ(t.action, drop == 4 ? Action::Faller : Action::Walker) << drop;
    if (drop == 4) {
      EXPECT_EQ(t.fallDistance, 3);
    }
  }
}

TEST(Walking, LevelEdges) {
  Floor f;
  placeTrudgel(*f.game, 0, 100, Action::Walker, -1);
  placeTrudgel(*f.game, 1599, 100);
  f.game->tick();
  // Past the left edge it turns round and steps back in on the next tick. Past the right edge
  // there is no ground at column 1600, so it starts to fall.
  EXPECT_EQ(f.game->trudgels[0].x, -1);
  EXPECT_EQ(f.game->trudgels[0].dir, 1);
  EXPECT_EQ(f.game->trudgels[1].x, 1600);
  EXPECT_EQ(f.game->trudgels[1].y, 104);
  EXPECT_EQ(f.game->trudgels[1].action, Action::Faller);
  f.game->tick();
  EXPECT_EQ(f.game->trudgels[0].x, 0);
  EXPECT_EQ(f.game->trudgels[0].y, 100);
}

TEST(Walking, TopBoundaryTurnsRound) {
  GameWorld world;
  auto game = world.make();
  fillTerrain(*game, 0, 4, 1600, 156);
  // Climbing this 2-pixel step would put it at y 2, above the highest row a walker may reach, so
  // it is held at 3 and turned.
  fillTerrain(*game, 201, 2, 20, 2);
  placeTrudgel(*game, 200, 4);
  game->tick();
  const Trudgel& t = game->trudgels[0];
  EXPECT_EQ(t.y, 3);  // footY 10 - 7
  EXPECT_EQ(t.dir, -1);
}

TEST(Falling, SplatsAfterTwentyFullTicks) {
  for (int fullTicks : {19, 20}) {
    GameWorld world;
    auto game = world.make();
    // A faller drops 3 pixels a tick, so the floor is reached exactly after the full ticks and the
    // extra tick handles the landing. 19 ticks are 57 pixels and leave a walker; 20 are 60 and
    // splat it.
    fillTerrain(*game, 0, 10 + 3 * fullTicks, 1600, 10);
    placeTrudgel(*game, 300, 10, Action::Faller);
    runTicks(*game, fullTicks + 1);
    EXPECT_EQ(game->trudgels[0].action, fullTicks == 20 ? Action::Splatting : Action::Walker) << fullTicks;
  }
}

TEST(Falling, OffTheBottomIsRemoved) {
  GameWorld world;
  auto game = world.make();
  placeTrudgel(*game, 300, 150, Action::Faller);
  // Four ticks of 3 pixels lead from 150 to 162, already below the level, yet removal waits for
  // the fifth.
  runTicks(*game, 4);
  EXPECT_EQ(game->trudgels[0].y, 162);
  EXPECT_FALSE(game->trudgels[0].removed);
  game->tick();
  EXPECT_TRUE(game->trudgels[0].removed);
  EXPECT_EQ(game->removedCount, 1);
  EXPECT_EQ(game->outCount, 0);
}

TEST(Floating, OpensAfterFiveTicksAndFollowsTheTable) {
  GameWorld world;
  auto game = world.make();
  Trudgel& t = placeTrudgel(*game, 300, 10, Action::Faller);
  t.isFloater = true;
  // A fall distance of 17 is far enough for the next tick to open the floater, and that tick
  // changes the action without moving it.
  t.fallDistance = 17;
  game->tick();
  EXPECT_EQ(game->trudgels[0].action, Action::Floater);
  EXPECT_EQ(game->trudgels[0].y, 10);
  std::vector<int> ys, frames;
  for (int i = 0; i < 12; ++i) {
    game->tick();
    ys.push_back(game->trudgels[0].y);
    frames.push_back(game->trudgels[0].frame);
  }
  // From y 10 it drops 3 pixels for four ticks, rises 1 as it slows, rests one tick, then sinks by
  // 1 twice and by 2 from there on.
  EXPECT_EQ(ys, (std::vector<int>{13, 16, 19, 22, 21, 21, 22, 23, 25, 27, 29, 31}));
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 5, 5, 5, 5, 5, 5, 6, 7, 7}));
  runTicks(*game, 70);
  EXPECT_TRUE(game->trudgels[0].removed);  // no ground: gone at the bottom
}

TEST(Floating, NeverSplats) {
  GameWorld world;
  auto game = world.make();
  fillTerrain(*game, 0, 150, 1600, 10);
  // The drop of 150 pixels is far beyond the 60 that splat a plain faller.
  Trudgel& t = placeTrudgel(*game, 300, 0, Action::Faller);
  t.isFloater = true;
  runTicks(*game, 120);
  EXPECT_EQ(game->trudgels[0].action, Action::Walker);
}

TEST(Climbing, ClimbsHoistsAndWalksOnTop) {
  Floor f;
  fillTerrain(*f.game, 201, 70, 30, 30);
  placeTrudgel(*f.game, 200, 100).isClimber = true;
  f.game->tick();
  EXPECT_EQ(f.game->trudgels[0].action, Action::Climber);
  // Hoisting is a passing state between climbing and walking, so it has to be noticed during the
  // run. The bound of 200 ticks ends the loop if the trudgel never gets to walk.
  bool hoisted = false;
  for (int i = 0; i < 200 && f.game->trudgels[0].action != Action::Walker; ++i) {
    f.game->tick();
    hoisted = hoisted || f.game->trudgels[0].action == Action::Hoisting;
  }
  const Trudgel& t = f.game->trudgels[0];
  EXPECT_TRUE(hoisted);
  EXPECT_EQ(t.action, Action::Walker);
  EXPECT_EQ(t.x, 201);
  EXPECT_EQ(t.y, 70);
}

TEST(Climbing, OverhangAndTopMakeItFallOff) {
  Floor f;
  fillTerrain(*f.game, 201, 0, 10, 100);
  fillTerrain(*f.game, 200, 91, 1, 1);  // behind its head after the first rise
  // Starting at frame 3 makes the deciding climb step happen within the one tick below. The first
  // climber is stopped by the overhang, the second by the top of the level at y 7; both turn and
  // are set back 2 pixels from the wall.
  placeTrudgel(*f.game, 201, 100, Action::Climber).frame = 3;
  Trudgel& top = placeTrudgel(*f.game, 401, 7, Action::Climber);
  fillTerrain(*f.game, 401, 0, 10, 100);
  top.frame = 3;
  f.game->tick();
  for (const Trudgel& t : f.game->trudgels) {
    EXPECT_EQ(t.action, Action::Faller);
    EXPECT_EQ(t.dir, -1);
    EXPECT_EQ(t.priorActions, 32);
  }
  EXPECT_EQ(f.game->trudgels[0].x, 199);
  EXPECT_EQ(f.game->trudgels[1].x, 399);
}

TEST(Objects, ExitsNotWhileFalling) {
  Floor f({objectAt(test::kExitObject, 300, 96), objectAt(test::kExitObject, 500, 96)});
  placeTrudgel(*f.game, 299, 100);
  placeTrudgel(*f.game, 505, 60, Action::Faller);
  f.game->tick();
  EXPECT_EQ(f.game->trudgels[0].action, Action::Exiting);
  EXPECT_EQ(f.game->takeSounds(), std::vector<int>{16});
  // After nine ticks the second trudgel has fallen from 60 to 87. It goes on through 96 and 99,
  // inside the exit's cells, and exits in the same tick that brings it to 100.
  runTicks(*f.game, 8);
  EXPECT_TRUE(f.game->trudgels[0].removed);
  EXPECT_EQ(f.game->savedCount, 1);
  // The faller crosses the exit's upper cells without exiting and exits on landing.
  while (f.game->trudgels[1].action == Action::Faller) {
    EXPECT_LT(f.game->trudgels[1].y, 100);
    f.game->tick();
  }
  EXPECT_EQ(f.game->trudgels[1].action, Action::Exiting);
  EXPECT_EQ(f.game->trudgels[1].y, 100);
}

TEST(Objects, FloatersAndJumpersExitAtOnce) {
  Floor f({objectAt(test::kExitObject, 300, 80), objectAt(test::kExitObject, 500, 92)});
  placeTrudgel(*f.game, 305, 78, Action::Floater).isFloater = true;
  fillTerrain(*f.game, 501, 95, 20, 5);  // a 5-pixel step inside the exit's cells
  placeTrudgel(*f.game, 500, 100);
  // One tick takes the floater from 78 to 81 and the jumper from 100 to 98, each into its exit's
  // cells, and neither has to land first.
  f.game->tick();
  EXPECT_EQ(f.game->trudgels[0].y, 81);
  EXPECT_EQ(f.game->trudgels[0].action, Action::Exiting);
  EXPECT_EQ(f.game->trudgels[1].y, 98);
  EXPECT_EQ(f.game->trudgels[1].action, Action::Exiting);
}

TEST(Objects, TrapKillsOncePerCycle) {
  Floor f({objectAt(test::kTrapObject, 300, 96)});
  placeTrudgel(*f.game, 299, 100);
  placeTrudgel(*f.game, 298, 100);
  f.game->tick();
  EXPECT_TRUE(f.game->trudgels[0].removed);
  EXPECT_TRUE(f.game->objects[0].triggered);
  EXPECT_EQ(f.game->takeSounds(), std::vector<int>{test::kTrapSound});
  // The second trudgel reaches 302 while the trap is busy. Once the cycle is over the trap is
  // armed again, and the next step to 303 is still inside its area.
  runTicks(*f.game, 3);  // the trap plays its 4 frames; the second one walks through
  EXPECT_FALSE(f.game->trudgels[1].removed);
  EXPECT_FALSE(f.game->objects[0].triggered);
  f.game->tick();
  EXPECT_TRUE(f.game->trudgels[1].removed);
}

TEST(Objects, WaterAndFire) {
  Floor f({objectAt(test::kWaterObject, 300, 96), objectAt(test::kFireObject, 500, 96)});
  placeTrudgel(*f.game, 299, 100);
  placeTrudgel(*f.game, 499, 100);
  f.game->tick();
  EXPECT_EQ(f.game->trudgels[0].action, Action::Drowning);
  EXPECT_EQ(f.game->trudgels[1].action, Action::Frying);
  // Sounds come in trudgel order: the drowning one first, then the frying one.
  EXPECT_EQ(f.game->takeSounds(), (std::vector<int>{17, 13}));
  runTicks(*f.game, 16);
  EXPECT_TRUE(f.game->trudgels[0].removed);
  EXPECT_TRUE(f.game->trudgels[1].removed);
  EXPECT_EQ(f.game->savedCount, 0);
}

TEST(Objects, TurnCells) {
  Floor f({objectAt(test::kTurnLeftObject, 300, 96), objectAt(test::kTurnRightObject, 500, 96)});
  placeTrudgel(*f.game, 299, 100);
  // Walking left from 516, it enters the turn area through its last column, 515.
  placeTrudgel(*f.game, 516, 100, Action::Walker, -1);
  f.game->tick();
  EXPECT_EQ(f.game->trudgels[0].dir, -1);
  EXPECT_EQ(f.game->trudgels[1].dir, 1);
}

}  // namespace
}  // namespace quib
