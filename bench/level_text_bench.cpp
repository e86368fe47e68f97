// SPDX-License-Identifier: GPL-3.0-or-later
// Level texts: the free levels read and expanded, and one level saved into a
// data folder as the editor and import-level save it.

#include <benchmark/benchmark.h>

#include "data/level_exchange.h"
#include "kit/freedata/levels.h"
#include "kit/freedata/make_data.h"
#include "support/temp_dir.h"

namespace {

using namespace quib;

void BM_FreeLevelFiles(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(freeLevelFiles().records.data());
}
BENCHMARK(BM_FreeLevelFiles)->Unit(benchmark::kMillisecond);

// Alternates between two release rates, so that every save writes.
void BM_SaveLevel(benchmark::State& state) {
  test::TempDir dir;
  makeFreeData(dir.path());
  LevelRecord level = packLevelRecord(LevelPack(dir.path()), 2, 5);
  int rate = 1;
  for (auto _ : state) {
    level.setCounter(levelRecord::kReleaseRate, rate);
    rate = 3 - rate;
    benchmark::DoNotOptimize(saveLevel(dir.path(), 2, 5, level).written.size());
  }
}
BENCHMARK(BM_SaveLevel)->Unit(benchmark::kMillisecond);

}  // namespace
