// SPDX-License-Identifier: GPL-3.0-or-later
// The sound driver host: one second of a tune, chip, driver ticks and all.

#include <benchmark/benchmark.h>

#include <vector>

#include "kit/freedata/driver_image.h"
#include "sound/adlib_driver.h"

namespace {

void BM_OneSecondOfMusic(benchmark::State& state) {
  quib::AdlibDriver driver(quib::driverImage());
  driver.playMusic(static_cast<int>(state.range(0)));
  std::vector<int16_t> out(static_cast<size_t>(driver.sampleRate));
  for (auto _ : state) {
    driver.generate(out.data(), static_cast<int>(out.size()));
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(out.size()));
}
BENCHMARK(BM_OneSecondOfMusic)->Arg(6)->Arg(9)->Unit(benchmark::kMillisecond);

}  // namespace
