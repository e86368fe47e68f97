// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's redraw after an edit (target: under 2 ms) and the undo of one
// step with its redraw (under 1 ms), on the free level with the most pieces;
// saving into a pack.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench_data.h"
#include "data/level_files.h"
#include "data/level_layout.h"
#include "data/level_save.h"
#include "data/levelpack.h"
#include "frontend/editor_canvas.h"
#include "frontend/editor_pack.h"

namespace quib {
namespace {

struct EditorSetup {
  LevelFiles files;
  std::unique_ptr<EditorDocument> doc;
  EditorCanvas canvas;
  ElementRef piece;  // the largest piece of the level, in the middle of the drawing order
};

std::unique_ptr<EditorSetup> busiestLevel() {
  const LevelPack pack(bench::benchData());
  int best = -1;
  size_t most = 0;
  for (int i = 0; i < kRatings * kLevelsPerRating; ++i) {
    const Level level = pack.level(i / kLevelsPerRating, i % kLevelsPerRating);
    if (level.specialSetNumber == 0 && level.terrainPieces.size() > most) {
      most = level.terrainPieces.size();
      best = i;
    }
  }
  auto setup = std::make_unique<EditorSetup>();
  const int rating = best / kLevelsPerRating;
  const int number = best % kLevelsPerRating;
  setup->files = loadLevelFiles(bench::benchData(), pack, rating, number);
  setup->doc = std::make_unique<EditorDocument>(packLevelRecord(pack, rating, number).bytes());
  setup->canvas.reset(*setup->doc, *setup->files.graphicSet, nullptr);
  const std::vector<ElementRef> pieces = setup->doc->elements(ElementKind::Terrain);
  setup->piece = pieces[pieces.size() / 2];
  return setup;
}

void BM_EditorMovePiece(benchmark::State& state) {
  auto setup = busiestLevel();
  Bitmap view;
  int direction = 1;
  for (auto _ : state) {
    setup->doc->move(setup->piece, direction, 0);
    direction = -direction;
    setup->canvas.update(*setup->doc);
    setup->canvas.compose(view);
    benchmark::DoNotOptimize(view.pixels.data());
  }
}
BENCHMARK(BM_EditorMovePiece)->Unit(benchmark::kMicrosecond);

void BM_EditorUndo(benchmark::State& state) {
  auto setup = busiestLevel();
  for (int i = 0; i < 1000; ++i) setup->doc->move(setup->piece, i % 2 == 0 ? 8 : -8, 0);
  Bitmap view;
  bool back = true;
  for (auto _ : state) {
    if (back ? !setup->doc->undo() : !setup->doc->redo()) back = !back;
    setup->canvas.update(*setup->doc);
    setup->canvas.compose(view);
    benchmark::DoNotOptimize(view.pixels.data());
  }
}
BENCHMARK(BM_EditorUndo)->Unit(benchmark::kMicrosecond);

// Saving a level into a pack that exists (the first save's copy aside): under 50 ms.
void BM_EditorSaveToPack(benchmark::State& state) {
  const std::string packDir = (std::filesystem::temp_directory_path() / "quib-editor-bench-pack").string();
  std::filesystem::remove_all(packDir);
  // Two versions of the level in turn, so that every save writes its level file.
  Bytes records[2] = {packLevelRecord(LevelPack(bench::benchData()), 2, 14).bytes(), {}};
  records[1] = records[0];
  ++records[1][levelRecord::counterByte(levelRecord::kTrudgels)];
  saveLevelToPack(bench::benchData(), packDir, 2, 14, records[0]);
  size_t turn = 0;
  for (auto _ : state) saveLevelToPack(bench::benchData(), packDir, 2, 14, records[++turn % 2]);
  std::filesystem::remove_all(packDir);
}
BENCHMARK(BM_EditorSaveToPack)->Unit(benchmark::kMillisecond);

// What the redraw would cost without the partial rebuild.
void BM_EditorFullRebuild(benchmark::State& state) {
  auto setup = busiestLevel();
  for (auto _ : state) {
    Bitmap terrain = buildTerrain(setup->doc->level(), *setup->files.graphicSet, nullptr);
    benchmark::DoNotOptimize(terrain.pixels.data());
  }
}
BENCHMARK(BM_EditorFullRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quib
