// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "support/game_fixture.h"

namespace quib {
namespace {

using test::GameWorld;
using test::placeTrudgel;
using test::runTicks;

// Checks the rules a game follows tick by tick: releases, the intro, the clock, rate changes, the
// nuke, fuses and looping objects. The tests fill in a GameWorld's level, call make() to get a
// game from it, then advance that game with tick(), tickPaused() or runTicks() and read its public
// fields. Expected values are exact tick numbers and positions, so a change that shifts an event
// by a single tick shows up here.
LevelObject entranceAt(int x, int slot) {
  LevelObject object;
  object.x = x;
  object.y = 0;
  object.id = test::kEntranceObject;
  object.recordSlot = slot;
  return object;
}

TEST(Release, FirstOnTwentiethTickAfterOpeningThenEveryRateStep) {
  GameWorld world;
  world.level.objects = {entranceAt(100, 0)};
  auto game = world.make();
  std::vector<int> releaseTicks;
  while (releaseTicks.size() < 3) {
    game->tick();
    // releasedCount runs ahead of the list when a trudgel has just come out, so tickCount is noted
    // once per release: 55, then 55 + 28 = 83 and 83 + 28 = 111.
    if (game->releasedCount > static_cast<int>(releaseTicks.size())) releaseTicks.push_back(game->tickCount);
  }
  // Hatches open on tick 36; rate 50 gives (99 - 50) / 2 + 4 = 28 ticks.
  EXPECT_EQ(releaseTicks, (std::vector<int>{55, 83, 111}));
  const Trudgel& first = game->trudgels[0];
  // A trudgel appears 24 pixels right of its entrance's x. This one has been falling for 111 - 55
  // = 56 ticks and has not moved sideways.
  EXPECT_EQ(first.x, 124);
  EXPECT_EQ(first.action, Action::Faller);
}

TEST(Release, EntranceCycles) {
  struct Case {
    int entrances;
    std::vector<int> xs;
  };
  // With entrances at 100, 400 and 700 the x values 124, 424 and 724 tell which one was used. Two
  // entrances are taken in the order 0, 1, 1, 0 and three in the order 0, 1, 2, 1; the fifth
  // release starts again at 0.
  const Case cases[] = {
      {1, {124, 124, 124, 124, 124}},
      {2, {124, 424, 424, 124, 124}},
      {3, {124, 424, 724, 424, 124}},
  };
  for (const Case& c : cases) {
    GameWorld world;
    // The fastest rate leaves (99 - 99) / 2 + 4 = 4 ticks between releases.
    world.level.releaseRate = 99;
    for (int e = 0; e < c.entrances; ++e) world.level.objects.push_back(entranceAt(100 + 300 * e, e));
    auto game = world.make();
    while (game->releasedCount < 5) game->tick();
    std::vector<int> xs;
    for (const Trudgel& t : game->trudgels) xs.push_back(t.x);
    EXPECT_EQ(xs, c.xs) << c.entrances << " entrances";
  }
}

TEST(Release, NoEntrancesNeverReleases) {
  GameWorld world;
  auto game = world.make();
  // Far beyond tick 55, when a level with an entrance lets out its first trudgel. The hatches
  // count as open even with no entrance to open.
  runTicks(*game, 400);
  EXPECT_EQ(game->releasedCount, 0);
  EXPECT_TRUE(game->hatchesOpen);
}

TEST(Intro, CuesAndOpeningEvenWhilePaused) {
  GameWorld world;
  world.level.objects = {entranceAt(100, 0)};
  auto game = world.make();
  // Paused ticks still move the intro and tickCount forward, but not the game clock.
  for (int i = 0; i < 36; ++i) game->tickPaused();
  EXPECT_TRUE(game->hatchesOpen);
  EXPECT_EQ(game->takeSounds(), (std::vector<int>{3, 2}));
  EXPECT_TRUE(game->objects[0].triggered);
  EXPECT_EQ(game->clockTicks, 0);
  EXPECT_EQ(game->tickCount, 36);
  // A paused tick logs one 'P' event stamped with the count before it advances, so the 36th event
  // carries 35.
  ASSERT_EQ(game->events.size(), 36u);
  EXPECT_EQ(game->events[35], (ReplayEvent{35, 'P', 0, 0, 0}));
  // Once open, pausing freezes the release countdown.
  const int countdown = game->releaseCountdown;
  game->tickPaused();
  EXPECT_EQ(game->releaseCountdown, countdown);
}

TEST(Clock, EndsThreeTicksAfterZero) {
  GameWorld world;
  world.level.timeLimit = 1;
  auto game = world.make();
  runTicks(*game, 16);
  EXPECT_EQ(game->minutes, 1);
  EXPECT_EQ(game->seconds, 0);
  game->tick();
  EXPECT_EQ(game->minutes, 0);
  EXPECT_EQ(game->seconds, 59);
  // A second lasts 17 ticks, so the minute is used up after 60 * 17 = 1020; 17 of them have
  // already run.
  runTicks(*game, 1020 - 17);
  EXPECT_EQ(game->seconds, 0);
  EXPECT_EQ(game->finishCountdown, 2);
  runTicks(*game, 2);
  EXPECT_FALSE(game->finished);
  EXPECT_EQ(game->minutes, 0);
  EXPECT_EQ(game->seconds, 0);
  game->tick();
  EXPECT_TRUE(game->finished);
  EXPECT_TRUE(game->timeUp);
  // The tick that sets finished does not advance the count: 1023 calls leave it at 1022.
  EXPECT_EQ(game->tickCount, 1022);
  EXPECT_TRUE(game->result().timeUp);
}

TEST(ReleaseRate, StepsEveryThirdTickAndStopsAtLimits) {
  GameWorld world;
  world.level.releaseRate = 90;
  auto game = world.make();
  game->setReleaseRateChange(1);
  std::vector<int> rates;
  for (int i = 0; i < 7; ++i) {
    game->tick();
    rates.push_back(game->releaseRate);
  }
  // The rate moves by 5 on ticks 1, 4 and 7. The second step would make 100 and is held at 99.
  EXPECT_EQ(rates, (std::vector<int>{95, 95, 95, 99, 99, 99, 99}));
  EXPECT_EQ(game->rateStepPhase, 0);
  game->setReleaseRateChange(-1);
  // With the phase at 0 the reversal acts on the very next tick: 99 - 5 = 94.
  game->tick();
  EXPECT_EQ(game->releaseRate, 94);
  game->setReleaseRateChange(-1);  // unchanged: not logged again
  EXPECT_EQ(game->events.size(), 2u);
  // Another full step would give 89, but the rate does not drop below the level's own 90.
  for (int i = 0; i < 12; ++i) game->tick();
  EXPECT_EQ(game->releaseRate, 90);
}

TEST(Finish, ZeroTrudgelsEndsAtFirstTick) {
  GameWorld world;
  world.level.trudgelCount = 0;
  auto game = world.make();
  game->tick();
  EXPECT_TRUE(game->finished);
  EXPECT_EQ(game->tickCount, 0);
  const GameResult result = game->result();
  EXPECT_EQ(result.neededPercent, 0);
  EXPECT_TRUE(result.passed);
}

TEST(Nuke, LowersTotalAndArmsOnePerTick) {
  GameWorld world;
  world.level.trudgelCount = 50;
  world.level.saveCount = 25;
  auto game = world.make();
  test::fillTerrain(*game, 0, 100, 1600, 60);
  for (int i = 0; i < 10; ++i) placeTrudgel(*game, 100 + 20 * i, 100);
  game->nuke();
  game->nuke();
  // The 40 trudgels not yet out no longer count, and the second call neither changes nor logs
  // anything.
  EXPECT_EQ(game->totalTrudgels, 10);
  EXPECT_EQ(game->events.size(), 1u);
  game->tick();
  game->tick();
  // A fuse reads 79 after the tick that lights it and then loses one per tick, so the first is one
  // step ahead of the second.
  EXPECT_EQ(game->trudgels[0].explosionTimer, 78);
  EXPECT_EQ(game->trudgels[1].explosionTimer, 79);
  EXPECT_EQ(game->trudgels[2].explosionTimer, 0);
  game->savedCount = 1;
  // Measured against the lowered total: 1 of 10 is 10 percent, where 1 of 50 would be 2.
  EXPECT_EQ(game->result().savedPercent, 10);
  runTicks(*game, 300);
  EXPECT_TRUE(game->finished);
  EXPECT_FALSE(game->timeUp);
  EXPECT_EQ(game->outCount, 0);
}

TEST(Fuse, OnGroundOhNoInAirExplodesAtOnce) {
  GameWorld world;
  auto game = world.make();
  test::fillTerrain(*game, 0, 100, 1600, 60);
  // A timer of 1 runs out during the next tick, which lets one tick show both outcomes.
  placeTrudgel(*game, 200, 100).explosionTimer = 1;
  placeTrudgel(*game, 400, 20, Action::Faller).explosionTimer = 1;
  game->tick();
  EXPECT_EQ(game->trudgels[0].action, Action::OhNo);
  EXPECT_EQ(game->trudgels[0].x, 200);
  EXPECT_EQ(game->trudgels[1].action, Action::Exploding);
  EXPECT_EQ(game->trudgels[1].y, 20);
  EXPECT_EQ(game->takeSounds(), (std::vector<int>{5, 12}));
}

TEST(Objects, TypeTwoObjectsCycle) {
  GameWorld world;
  LevelObject looping;
  looping.id = test::kLoopingObject;
  world.level.objects = {looping};
  auto game = world.make();
  EXPECT_EQ(game->objects[0].frame, 1);  // start frame + 1
  std::vector<int> frames;
  for (int i = 0; i < 5; ++i) {
    game->tick();
    frames.push_back(game->objects[0].frame);
  }
  // Frame 3 is followed by 0, so the loop has four frames and the fifth tick shows the same one as
  // the first.
  EXPECT_EQ(frames, (std::vector<int>{2, 3, 0, 1, 2}));
}

}  // namespace
}  // namespace quib
