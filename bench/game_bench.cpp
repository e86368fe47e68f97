// The simulation: one tick of a busy level, and a whole recorded level played back.

#include <benchmark/benchmark.h>

#include "game/game.h"
#include "support/game_fixture.h"

namespace {

using quib::Action;
using quib::Game;
using quib::test::fillTerrain;
using quib::test::GameWorld;

// Ground with a wall at each end so that nobody leaves.
void shapeArena(Game& game) {
  fillTerrain(game, 0, 100, 1600, 60);
  fillTerrain(game, 50, 0, 6, 100);
  fillTerrain(game, 1500, 0, 6, 100);
  fillTerrain(game, 600, 80, 30, 20);
}

void BM_TickHundredTrudgels(benchmark::State& state) {
  GameWorld world;
  world.level.trudgelCount = 200;
  const auto prepared = world.make();
  shapeArena(*prepared);
  const Action actions[] = {Action::Walker, Action::Walker, Action::Walker, Action::Builder, Action::Basher,
                            Action::Miner,  Action::Digger, Action::Faller, Action::Floater, Action::Blocker};
  for (int i = 0; i < 100; ++i) {
    quib::Trudgel& t =
        quib::test::placeTrudgel(*prepared, 100 + 13 * i, i % 10 == 7 ? 40 : 100, actions[i % 10], i % 2 ? 1 : -1);
    t.digStarting = t.action == Action::Digger;
    t.frame = i % 8;
  }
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
    if (step % 97 == 0 && !game->trudgels.empty()) {
      const quib::Trudgel& t = game->trudgels[step % game->trudgels.size()];
      game->setCursor(t.x - 2, t.y - 5, false);
      game->assignSkill(static_cast<quib::Skill>(step / 97 % 8));
    }
    game->tick();
  }
  return game->recording(0, 0);
}

void BM_PlayRecordedLevel(benchmark::State& state) {
  GameWorld world;
  world.level.trudgelCount = 80;
  world.level.releaseRate = 99;
  world.level.saveCount = 80;
  quib::LevelObject entrance;
  entrance.id = quib::test::kEntranceObject;
  entrance.x = 700;
  entrance.y = 40;
  world.level.objects = {entrance};
  const quib::Replay replay = recordArenaLevel(world);
  for (auto _ : state) {
    auto game = world.make();
    shapeArena(*game);
    game->play(replay);
    benchmark::DoNotOptimize(game->tickCount);
  }
  state.counters["frames"] = replay.frames;
}
BENCHMARK(BM_PlayRecordedLevel)->Unit(benchmark::kMillisecond);

}  // namespace
