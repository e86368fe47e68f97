// SPDX-License-Identifier: GPL-3.0-or-later
// Going back: play a solution to some frame, go back, play on with the
// solution's input, and everything the game does from there (the trace of
// every step, its recorded input, its result) is what the solution played
// straight gives.

#include "frontend/timeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/level_world.h"
#include "game/trace.h"
#include "support/free_data.h"

namespace quib {
namespace {

std::string heading(int step, bool paused) { return "step " + std::to_string(step) + (paused ? " P" : " T"); }

// The replay with a paused step before every n-th step, later input moved on.
Replay withPauses(const Replay& replay, int n) {
  Replay out = replay;
  out.events.clear();
  size_t next = 0;
  int step = 0;
  for (int s = 0; s < replay.frames; ++s) {
    if (s % n == n - 1) out.events.push_back({step++, 'P', 0, 0, 0});
    for (; next < replay.events.size() && replay.events[next].tick == s; ++next) {
      ReplayEvent event = replay.events[next];
      event.tick = step;
      out.events.push_back(event);
    }
    ++step;
  }
  out.frames = step;
  return out;
}

struct GoBack {
  int at;    // when the timeline has this many frames
  int back;  // frames to go back
};

struct Case {
  const char* title;  // of the free level whose solution is played
  int pauseEvery;     // 0: the solution as it is
  std::vector<GoBack> goBacks;
};

// A game and the replay feeding it, one step at a time.
struct FedGame {
  FedGame(const LevelWorld& world, const Replay& replay) : game(world.makeGame()), feed(replay) {}
  bool step() {
    const bool paused = feed.step(*game);
    sounds = game->takeSounds();
    return paused;
  }
  std::string block() const { return traceBlock(*game, heading(feed.stepsRun() - 1, false), sounds); }

  std::unique_ptr<Game> game;
  ReplayFeed feed;
  std::vector<int> sounds;
};

// Tracing every step would hash the terrain thousands of times, so the trace
// blocks are compared right after each going back, on every step of the
// second after it, and then every so many steps; the sounds on every step.
TEST(Timeline, GoingBackAndPlayingOnGivesTheStraightRun) {
  const Case cases[] = {
      {"Down and through", 0, {{500, 17}}},
      {"Down and through", 0, {{51, 17}}},                                 // onto a copy's frame
      {"Down and through", 0, {{600, 600}}},                               // to the start
      {"Down and through", 0, {{30, 100}}},                                // further than played
      {"Down and through", 0, {{300, 1}, {300, 1}, {301, 2}, {400, 17}}},  // again and again
      {"Almost a puzzle", 40, {{1000, 17}, {1500, 400}}},                  // paused steps in the input
      {"Fire behind you", 0, {{5000, 17}, {4990, 2600}}},                  // past the thinning of the copies
      {"Under the wall", 0, {{1900, 1}}},
  };
  constexpr int kCloseSteps = 17;
  constexpr int kSampleEvery = 16;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("solution of ") + c.title);
    const test::FreeLevel level = test::freeLevel(c.title);
    Replay replay = test::readSolution(level.rating, level.number);
    if (c.pauseEvery) replay = withPauses(replay, c.pauseEvery);
    const LevelWorld world(test::freeDataFolder(), level.rating, level.number);

    FedGame run(world, replay);
    Timeline timeline(*run.game);
    std::unique_ptr<FedGame> straight;
    int sinceBack = 0;
    size_t done = 0;
    while (!run.feed.done(*run.game)) {
      if (done < c.goBacks.size() && timeline.frames() == c.goBacks[done].at) {
        const GoBack& g = c.goBacks[done++];
        timeline.goBackTo(*run.game, g.at - g.back);
        ASSERT_EQ(timeline.frames(), std::max(0, g.at - g.back));
        ASSERT_TRUE(run.game->sounds.empty());
        run.feed.seek(run.game->tickCount);
        // The straight run, up to the same step.
        straight = std::make_unique<FedGame>(world, replay);
        while (straight->feed.stepsRun() < run.game->tickCount) straight->step();
        ASSERT_EQ(traceBlock(*run.game, "back", {}), traceBlock(*straight->game, "back", {}));
        sinceBack = 0;
      }
      const bool paused = run.step();
      timeline.stepped(*run.game, paused);
      if (!straight) continue;
      ASSERT_EQ(straight->step(), paused);
      ASSERT_EQ(run.sounds, straight->sounds) << "step " << run.feed.stepsRun() - 1;
      if (++sinceBack <= kCloseSteps || run.feed.stepsRun() % kSampleEvery == 0) {
        ASSERT_EQ(run.block(), straight->block());
      }
    }
    ASSERT_EQ(done, c.goBacks.size()) << "a go-back frame was never reached";
    ASSERT_TRUE(straight->feed.done(*straight->game));
    run.game->tick();
    straight->game->tick();
    EXPECT_EQ(traceBlock(*run.game, "end", run.game->takeSounds()),
              traceBlock(*straight->game, "end", straight->game->takeSounds()));
    EXPECT_EQ(run.game->events, replay.events) << "the recorded input is the kept timeline's";
    const GameResult got = run.game->result();
    const GameResult want = straight->game->result();
    EXPECT_EQ(std::pair(got.saved, got.passed), std::pair(want.saved, want.passed));
  }
}

TEST(Timeline, PausedStepsAreNotFramesAndGoingBackCutsTheInput) {
  const LevelWorld world(test::freeDataFolder(), 0, 0);
  const auto game = world.makeGame();
  Timeline timeline(*game);
  for (int i = 0; i < 10; ++i) {
    game->tick();
    timeline.stepped(*game, false);
  }
  game->setCursor(100, 80, false);
  game->tickPaused();
  timeline.stepped(*game, true);
  EXPECT_EQ(timeline.frames(), 10);
  game->tick();  // the cursor event is stamped 10, before this frame
  timeline.stepped(*game, false);
  timeline.goBackTo(*game, 10);
  EXPECT_EQ(game->tickCount, 10) << "right after frame 10, before the paused step";
  EXPECT_TRUE(game->events.empty());
  EXPECT_EQ(game->cursorX, -1000);
}

}  // namespace
}  // namespace quib
