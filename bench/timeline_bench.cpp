// SPDX-License-Identifier: GPL-3.0-or-later
// Going back in a busy level, and what the copies kept for it cost.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>

#include "arena.h"
#include "frontend/timeline.h"

namespace {

using quib::Game;
using quib::Timeline;

constexpr int kFramesPerMinute = 17 * 60;
// Skills that keep the crowd in the arena and at work.
constexpr quib::Skill kBusySkills[] = {quib::Skill::Builder, quib::Skill::Blocker, quib::Skill::Builder,
                                       quib::Skill::Floater, quib::Skill::Basher};

// The arena with 100 trudgels, played with a timeline as the frontend plays.
struct BusyLevel {
  BusyLevel() : world(quib::bench::arenaWorld(100, 10)) {
    world.level.skills.fill(99);
    game = world.make();
    quib::bench::shapeArena(*game);
    timeline = std::make_unique<Timeline>(*game);
  }
  void playTo(int frames) {
    while (timeline->frames() < frames && !game->finished) {
      quib::bench::giveSkills(*game, game->tickCount, kBusySkills);
      game->tick();
      timeline->stepped(*game, false);
    }
  }

  quib::test::GameWorld world;
  std::unique_ptr<Game> game;
  std::unique_ptr<Timeline> timeline;
};

// One second back from minute 5 and a few frames more: the copies are 68
// frames apart by then, so the offsets 0, 16 and 50 re-run 51, 67 (the most
// there can be) and 33 frames.
void BM_GoBackOneSecondAtMinuteFive(benchmark::State& state) {
  BusyLevel level;
  const int at = 5 * kFramesPerMinute + static_cast<int>(state.range(0));
  level.playTo(at);
  state.counters["trudgels_out"] = level.game->outCount;
  for (auto _ : state) {
    level.timeline->goBackTo(*level.game, at - 17);
    state.PauseTiming();
    level.playTo(at);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GoBackOneSecondAtMinuteFive)->Arg(0)->Arg(16)->Arg(50)->Unit(benchmark::kMicrosecond);

// Bytes allocated, on the heap and in blocks of their own.
size_t allocated() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// The memory the copies of a whole 10-minute level take (with the game itself,
// which is a small part).
void BM_TimelineOfTenMinutes(benchmark::State& state) {
  double megabytes = 0;
  for (auto _ : state) {
    const size_t before = allocated();
    BusyLevel level;
    level.playTo(10 * kFramesPerMinute);
    megabytes = static_cast<double>(allocated() - before) / (1 << 20);
    state.counters["frames"] = level.timeline->frames();
    state.counters["trudgels_out"] = level.game->outCount;
  }
  state.counters["MB"] = megabytes;
}
BENCHMARK(BM_TimelineOfTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
