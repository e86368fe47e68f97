// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a data folder, composing terrain and rendering a level preview.

#include <benchmark/benchmark.h>

#include "data/graphicset.h"
#include "data/levelpack.h"
#include "data/maindata.h"
#include "data/terrain.h"
#include "data/whole_ground.h"
#include "support/fixtures.h"

namespace {

using namespace quib;

// Times loading apart from drawing. BM_LoadDataFolder writes a test folder once and reads four
// kinds of data from it in each iteration. The terrain and preview benchmarks share groundSet and
// busyLevel, both called before the timed loop, so that only the drawing is measured.
void BM_LoadDataFolder(benchmark::State& state) {
  test::TempDir dir;
  test::writeDataFolder(dir.path());
  for (auto _ : state) {
    LevelPack pack(dir.path());
    MainData main = loadMainData(dir.path());
    GraphicSet set = loadGraphicSet(dir.path(), 0);
    SpecialSet special = loadSpecialSet(dir.path(), 0);
    benchmark::DoNotOptimize(pack.records.data());
    benchmark::DoNotOptimize(main.anims.data());
    benchmark::DoNotOptimize(set.objectInfo.data());
    benchmark::DoNotOptimize(special.bitmap.pixels.data());
  }
}
BENCHMARK(BM_LoadDataFolder)->Unit(benchmark::kMillisecond);

GraphicSet groundSet() {
  const GroundFiles files = writeGraphicSet(test::smallGroundStyle(0));
  return loadGraphicSet(files.ground, files.vgagr);
}

// 400 placements spread over the level, every flag combination among them.
Level busyLevel() {
  Level level;
  uint32_t seed = 7;
  auto next = [&seed](uint32_t range) {
    // The fixed seed and wrapping 32-bit arithmetic give the same level in each run. The shift
    // below drops the low bits, which repeat after short periods in such a generator.
    seed = seed * 1103515245 + 12345;
    return static_cast<int>((seed >> 8) % range);
  };
  for (int i = 0; i < 400; ++i) {
    // Braces evaluate left to right, which fixes the order of the draws. x runs from -20 to 1619
    // and y from -10 to 169. The moduli 5, 3 and 11 share no factor, so all eight flag
    // combinations occur within 165 pieces.
    level.terrainPieces.push_back({next(1640) - 20, next(180) - 10, next(7), i % 5 == 1, i % 3 == 1, i % 11 == 3});
  }
  constexpr int kPresentIds[] = {0, 1, 2, 4};
  for (int i = 0; i < 32; ++i) {
    // The ids cycle with i % 4, so the flag set by i % 4 == 1 falls only on objects with id 1.
    level.objects.push_back({next(1600), next(160), kPresentIds[i % 4], i, false, i % 4 == 1, i % 6 == 2, i % 3 == 0});
  }
  return level;
}

void BM_BuildTerrain400(benchmark::State& state) {
  const GraphicSet set = groundSet();
  const Level level = busyLevel();
  for (auto _ : state) {
    Bitmap terrain = buildTerrain(level, set, nullptr);
    benchmark::DoNotOptimize(terrain.pixels.data());
  }
}
BENCHMARK(BM_BuildTerrain400)->Unit(benchmark::kMicrosecond);

void BM_RenderLevelPreview32(benchmark::State& state) {
  const GraphicSet set = groundSet();
  const Level level = busyLevel();
  for (auto _ : state) {
    Bitmap preview = renderLevelPreview(level, set, nullptr);
    benchmark::DoNotOptimize(preview.pixels.data());
  }
}
BENCHMARK(BM_RenderLevelPreview32)->Unit(benchmark::kMicrosecond);

}  // namespace
