// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a level as the player's data sees it: the merged progress write
// (lock, read what is there, add, write) and the merged index write, with
// 120 levels of records and 10,000 replays kept.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/files.h"
#include "frontend/progress.h"
#include "frontend/replay_library.h"
#include "support/temp_dir.h"

namespace {

constexpr int kReplays = 10000;
constexpr const char* kKey = "levels 0123456789abcdef";

quib::GameResult passed(int saved) {
  quib::GameResult result;
  result.savedPercent = saved;
  result.neededPercent = 50;
  result.passed = true;
  return result;
}

// A preference folder with every level played and kReplays replays, their
// files and their index.
struct KeptFolder {
  KeptFolder() {
    std::vector<std::string> messages;
    quib::Progress progress(pref(), kKey, "/games/dos", messages);
    for (int r = 0; r < quib::kRatings; ++r) {
      for (int n = 0; n < quib::kLevelsPerRating; ++n) progress.record(r, n, passed(60), 30);
    }
    std::vector<quib::ReplayEntry> entries;
    std::filesystem::create_directories(pref() + "replays");
    for (int i = 0; i < kReplays; ++i) {
      quib::ReplayEntry e;
      e.rating = i % quib::kRatings;
      e.number = i % quib::kLevelsPerRating;
      e.when = {2024, 1 + i % 12, 1 + i % 28, i / 3600 % 24, i / 60 % 60, i % 60};
      e.file = quib::replayFileName(e.rating, e.number, e.when, 1 + i / 43200);
      e.saved = 70;
      e.needed = 50;
      e.passed = true;
      e.key = kKey;
      const std::string text = "quibrant replay 1\nlevel 0 0\nend 10\n";
      quib::writeFile(pref() + "replays/" + e.file, quib::Bytes(text.begin(), text.end()));
      entries.push_back(e);
    }
    const std::string index = quib::replayIndexText(entries);
    quib::writeFile(pref() + "replays/index.txt", quib::Bytes(index.begin(), index.end()));
  }
  std::string pref() const { return dir.path() + "/"; }
  quib::test::TempDir dir;
};

const KeptFolder& kept() {
  static const KeptFolder folder;
  return folder;
}

void BM_MergedProgressWrite(benchmark::State& state) {
  std::vector<std::string> messages;
  quib::Progress progress(kept().pref(), kKey, "/games/dos", messages);
  int saved = 60;
  for (auto _ : state) progress.record(1, 7, passed(saved++ % 100), 40);
}
BENCHMARK(BM_MergedProgressWrite)->Unit(benchmark::kMillisecond);

// A replay kept: its file and the merged index of 10,001 entries; the
// replay is deleted again (untimed) so the folder stays the same size.
void BM_MergedReplayIndexWrite(benchmark::State& state) {
  std::vector<std::string> messages;
  quib::ReplayLibrary library(kept().pref(), messages);
  quib::Replay replay;
  replay.rating = 2;
  replay.number = 5;
  replay.frames = 900;
  replay.events = {{40, 'C', 152, 101, 0}, {41, 'A', 0, 0, 0}};
  for (auto _ : state) {
    const quib::ReplayEntry entry = library.add(replay, passed(80), {2025, 6, 1, 12, 0, 0}, kKey);
    state.PauseTiming();
    library.remove(entry.file);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MergedReplayIndexWrite)->Unit(benchmark::kMillisecond);

}  // namespace
