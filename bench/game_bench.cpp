// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation: one tick of a busy level, and a whole recorded level played back.

#include <benchmark/benchmark.h>

#include "arena.h"
#include "game/game.h"
#include "support/game_fixture.h"

namespace {

using quib::Action;
using quib::Game;
using quib::bench::shapeArena;
using quib::test::GameWorld;

// Measures the simulation on the arena terrain in two ways. BM_TickHundredTrudgels times single
// ticks of a crowd placed by hand and restored at intervals from a prepared game.
// BM_PlayRecordedLevel has recordArenaLevel play a level once, then times making that level anew
// and playing the recording through it.
void BM_TickHundredTrudgels(benchmark::State& state) {
  GameWorld world;
  world.level.trudgelCount = 200;
  const auto prepared = world.make();
  shapeArena(*prepared);
  const Action actions[] = {Action::Walker, Action::Walker, Action::Walker, Action::Builder, Action::Basher,
                            Action::Miner,  Action::Digger, Action::Faller, Action::Floater, Action::Blocker};
  for (int i = 0; i < 100; ++i) {
    // Every tenth trudgel, the Faller at index 7, starts at y 40, above the floor at 100. The last
    // one stands at x 1387, short of the right wall at 1500.
    quib::Trudgel& t =
        quib::test::placeTrudgel(*prepared, 100 + 13 * i, i % 10 == 7 ? 40 : 100, actions[i % 10], i % 2 ? 1 : -1);
    t.digStarting = t.action == Action::Digger;
    t.frame = i % 8;
  }
  // Ticks run on a copy, so `prepared` keeps the starting mix for the resets below.
  Game game = *prepared;
  int ticks = 0;
  for (auto _ : state) {
    if (++ticks == 64) {  // keep the mix from settling into walkers only
      state.PauseTiming();
      game = *prepared;
      ticks = 0;
      state.ResumeTiming();
    }
    game.tick();
    benchmark::DoNotOptimize(game.trudgels.data());
  }
}
BENCHMARK(BM_TickHundredTrudgels);

// Records a five-minute level of 80 trudgels with some skills given.
quib::Replay recordArenaLevel(const GameWorld& world) {
  const auto game = world.make();
  shapeArena(*game);
  for (int step = 0; !game->finished && step < 6000; ++step) {
    quib::bench::giveSkills(*game, step);
    game->tick();
  }
  return game->recording(0, 0);
}

void BM_PlayRecordedLevel(benchmark::State& state) {
  const GameWorld world = quib::bench::arenaWorld(80, 5);
  const quib::Replay replay = recordArenaLevel(world);
  for (auto _ : state) {
    auto game = world.make();
    // The replay holds input, not terrain, so the ground must match the recorded game's or the
    // crowd would take another course.
    shapeArena(*game);
    game->play(replay);
    benchmark::DoNotOptimize(game->tickCount);
  }
  state.counters["frames"] = replay.frames;
}
BENCHMARK(BM_PlayRecordedLevel)->Unit(benchmark::kMillisecond);

}  // namespace
