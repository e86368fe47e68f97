// SPDX-License-Identifier: GPL-3.0-or-later
// The level report's precision figures for the whole free pack (200 tries at
// each of two offsets on 120 levels, on up to 8 threads); target: under two
// minutes.

#include <benchmark/benchmark.h>

#include <string>

#include "kit/level_precision_report.h"
#include "support/free_data.h"

namespace {

void BM_PackPrecision(benchmark::State& state) {
  const std::string solutions = std::string(QUIB_SOURCE_DIR) + "/tools/kit/solutions";
  int below = 0;
  for (auto _ : state) {
    below = 0;
    for (const quib::kit::LevelPrecision& l :
         quib::kit::measurePackPrecision(quib::test::freeDataFolder(), solutions, quib::kit::PrecisionOptions{}))
      if (!l.meetsGate()) ++below;
  }
  state.counters["below_gate"] = below;
}
BENCHMARK(BM_PackPrecision)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
