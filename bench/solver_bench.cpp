// SPDX-License-Identifier: GPL-3.0-or-later
// The search: the cost of one state copy, and tries played per second with
// one job and with eight (target: eight explore at least five times as many).

#include <benchmark/benchmark.h>

#include <memory>

#include "game/level_world.h"
#include "solver/search.h"
#include "support/free_data.h"

namespace {

using quib::Game;

// A hard free level a few seconds of search do not win, so that the whole
// time goes into trying.
constexpr int kRating = 3;
constexpr int kNumber = 29;

std::unique_ptr<Game> busyGame(const quib::LevelWorld& world) {
  auto game = world.makeGame();
  for (int t = 0; t < 600; ++t) game->tick();  // the crowd out and about
  return game;
}

// A fresh copy, as a search node would make.
void BM_StateCopy(benchmark::State& state) {
  const quib::LevelWorld world(quib::test::freeDataFolder(), kRating, kNumber);
  const auto game = busyGame(world);
  for (auto _ : state) {
    Game copy = *game;
    benchmark::DoNotOptimize(copy.trudgels.data());
  }
  state.counters["trudgels"] = static_cast<double>(game->trudgels.size());
}
BENCHMARK(BM_StateCopy)->Unit(benchmark::kMicrosecond);

// A copy into a game that already has its buffers, as each try makes.
void BM_StateCopyInto(benchmark::State& state) {
  const quib::LevelWorld world(quib::test::freeDataFolder(), kRating, kNumber);
  const auto game = busyGame(world);
  Game into = *game;
  for (auto _ : state) {
    into = *game;
    benchmark::DoNotOptimize(into.trudgels.data());
  }
}
BENCHMARK(BM_StateCopyInto)->Unit(benchmark::kMicrosecond);

// Tries played per second on `jobs` threads, and per thread.
void BM_SearchStates(benchmark::State& state) {
  const quib::LevelWorld world(quib::test::freeDataFolder(), kRating, kNumber);
  const auto start = world.makeGame();
  const int jobs = static_cast<int>(state.range(0));
  double states = 0;
  double seconds = 0;
  for (auto _ : state) {
    quib::Search search(*start, 1);
    quib::SearchOptions options;
    options.seconds = 4;
    options.jobs = jobs;
    const quib::SearchResult result = search.run(options);
    states += static_cast<double>(result.progress.states);
    seconds += result.progress.seconds;
  }
  state.counters["states_per_s"] = states / seconds;
  state.counters["states_per_s_per_job"] = states / seconds / jobs;
}
BENCHMARK(BM_SearchStates)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// A hint as play asks for one, from a Fun level some way in (target: found
// within 2 s). Each Fun level in turn, from frame 150, with one job and with
// the four a desktop of eight cores gives it.
void BM_HintOnFunLevel(benchmark::State& state) {
  const int number = static_cast<int>(state.range(0));
  const int jobs = static_cast<int>(state.range(1));
  const quib::LevelWorld world(quib::test::freeDataFolder(), 0, number);
  auto game = world.makeGame();
  for (int t = 0; t < 150; ++t) game->tick();
  bool found = true;
  for (auto _ : state) {
    quib::Search search(*game, static_cast<uint32_t>(game->tickCount));
    quib::SearchOptions options;
    options.seconds = 10;
    options.jobs = jobs;
    found = search.run(options).found && found;
  }
  state.counters["found"] = found ? 1 : 0;
}
BENCHMARK(BM_HintOnFunLevel)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 29, 1), {1, 4}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
