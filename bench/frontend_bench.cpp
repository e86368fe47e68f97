// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench_data.h"
#include "frontend/frontend.h"

namespace quib {
namespace {

using bench::benchData;

void BM_FrontendBuild(benchmark::State& state) {
  const std::string& dir = benchData();
  for (auto _ : state) {
    Frontend f(dir, 0, 0, FrontendSetup{.prefDir = {}, .openAudio = false});
    benchmark::DoNotOptimize(f.mainData.panel.pixels.data());
  }
}
BENCHMARK(BM_FrontendBuild)->Unit(benchmark::kMillisecond);

void BM_DrawMenu(benchmark::State& state) {
  Frontend f(benchData(), 0, 0, FrontendSetup{.prefDir = {}, .openAudio = false});
  for (int i = 0; i < 300; ++i) f.update();
  std::vector<uint32_t> frame(640 * 400);
  for (auto _ : state) {
    f.draw(frame.data(), 640);
    benchmark::DoNotOptimize(frame.data());
  }
}
BENCHMARK(BM_DrawMenu)->Unit(benchmark::kMicrosecond);

// The level screen with something achieved on every level, so that every
// cell is drawn in full: at most 1 ms.
void BM_DrawLevelScreen(benchmark::State& state) {
  Frontend f(benchData(), 0, 0, FrontendSetup{.prefDir = {}, .openAudio = false});
  for (int n = 0; n < 30; ++n) {
    GameResult result;
    result.savedPercent = 50 + n;
    result.passed = n % 3 != 0;
    f.progress.record(0, n, result, 100 + n);
  }
  f.units.levels.open();
  std::vector<uint32_t> frame(640 * 400);
  for (auto _ : state) {
    f.draw(frame.data(), 640);
    benchmark::DoNotOptimize(frame.data());
  }
}
BENCHMARK(BM_DrawLevelScreen)->Unit(benchmark::kMicrosecond);

// Play of the first level with its crowd raised to `wanted`, all of them out.
std::unique_ptr<Frontend> playing(int wanted) {
  auto f = std::make_unique<Frontend>(benchData(), 0, 0, FrontendSetup{.prefDir = {}, .openAudio = false});
  f->menuSelect(0);
  f->currentLevel.trudgelCount = wanted;
  f->currentLevel.releaseRate = 99;
  f->startPlaying();
  for (int i = 0; i < 5000 && f->game->outCount < wanted; ++i) f->update();
  return f;
}

void BM_DrawPlay(benchmark::State& state) {
  auto f = playing(100);
  std::vector<uint32_t> frame(640 * 400);
  for (auto _ : state) {
    f->draw(frame.data(), 640);
    benchmark::DoNotOptimize(frame.data());
  }
}
BENCHMARK(BM_DrawPlay)->Unit(benchmark::kMicrosecond);

// A bounded number of steps, so the crowd stays at about the same size.
void BM_PlayStep(benchmark::State& state) {
  auto f = playing(100);
  state.counters["trudgels"] = static_cast<double>(f->game->outCount);
  for (auto _ : state) f->update();
  state.counters["still_playing"] = f->screen == Screen::Playing;
}
BENCHMARK(BM_PlayStep)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace
}  // namespace quib
