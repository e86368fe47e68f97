// SPDX-License-Identifier: GPL-3.0-or-later
// The free data set: drawing and writing every file (target: make-data under 2 s).

#include <benchmark/benchmark.h>

#include "kit/freedata/grounds.h"
#include "kit/freedata/make_data.h"
#include "kit/freedata/special_sets.h"
#include "support/temp_dir.h"

namespace {

// Times the ground styles and the special sets by themselves, one iteration drawing the whole
// group, and then the complete build into a temporary folder.
void BM_DrawGroundStyles(benchmark::State& state) {
  for (auto _ : state)
    for (int n = 0; n < quib::kGroundStyleCount; ++n) benchmark::DoNotOptimize(quib::drawGroundStyle(n));
}
BENCHMARK(BM_DrawGroundStyles)->Unit(benchmark::kMillisecond);

void BM_DrawSpecialSets(benchmark::State& state) {
  for (auto _ : state)
    for (int n = 0; n < quib::kSpecialSetCount; ++n) benchmark::DoNotOptimize(quib::drawSpecialSet(n));
}
BENCHMARK(BM_DrawSpecialSets)->Unit(benchmark::kMillisecond);

void BM_MakeFreeData(benchmark::State& state) {
  // Made once, outside the timed loop, so from the second iteration on the build runs in a folder
  // that an earlier one has already filled.
  quib::test::TempDir dir;
  for (auto _ : state) quib::makeFreeData(dir.path());
}
BENCHMARK(BM_MakeFreeData)->Unit(benchmark::kMillisecond);

}  // namespace
