// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/level_precision_report.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>

#include "data/levelpack.h"
#include "kit/level_figures.h"
#include "kit/solver.h"

namespace quib::kit {

namespace {

// Measures how much click error each level's solution tolerates and sets the result against a gate
// for its rating. measurePackPrecision runs measureOne for every level index on up to eight
// threads, the calling one included, and returns the levels in pack order. printPrecisionTable
// then turns that vector into text and counts the levels whose meetsGate is false. What the
// threads write in common is the index counter, the result vector and the first failure.
constexpr unsigned kMostThreads = 8;

LevelPrecision measureOne(const std::string& dataDir, const std::string& solutionsDir, PrecisionOptions options,
                          int index) {
  LevelPrecision l;
  // With 30 levels to a rating, say, index 65 is rating 2, number 5, which the table prints as 6.
  l.rating = index / kLevelsPerRating;
  l.number = index % kLevelsPerRating;
  Replay replay;
  l.hasReplay = readSolution(solutionsDir, l.rating, l.number, replay);
  if (!l.hasReplay) return l;
  const LevelWorld world(dataDir, l.rating, l.number);
  // options is this call's own copy, so adding the title's seed neither races with other threads
  // nor carries over to the next level.
  options.seed += precisionSeed(world.level().title);
  l.figures = measurePrecision(world, replay, options);
  return l;
}

std::string narrowestText(const PrecisionFigures& f) {
  const int k = f.narrowest();
  if (k < 0) return "-";
  const Placement& p = f.placements[static_cast<size_t>(k)];
  const Window& w = f.windows[static_cast<size_t>(k)];
  return std::to_string(w.width()) + " (" + skillWord(p.skill) + " at " + std::to_string(p.tick) + ")";
}

}  // namespace

// A level without a replay never meets its gate. The widest offset decides, and a rate equal to
// the gate is enough.
bool LevelPrecision::meetsGate() const {
  return hasReplay && figures.passRate(kPrecisionOffsets.size() - 1) >= precisionGate(rating);
}

std::vector<LevelPrecision> measurePackPrecision(const std::string& dataDir, const std::string& solutionsDir,
                                                 const PrecisionOptions& options) {
  std::vector<LevelPrecision> levels(kRatings * kLevelsPerRating);
  std::atomic<int> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  const auto work = [&] {
    // next++ hands each index to one thread, so no two write the same element and the vector needs
    // no lock.
    for (int i = next++; i < static_cast<int>(levels.size()); i = next++) {
      // An exception leaving a helper thread would end the program, so the first is kept for the
      // caller while the other levels go on.
      try {
        levels[static_cast<size_t>(i)] = measureOne(dataDir, solutionsDir, options, i);
      } catch (...) {
        const std::lock_guard lock(failureLock);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  std::vector<std::thread> helpers;
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
  try {
    while (helpers.size() + 1 < threads) helpers.emplace_back(work);
  } catch (const std::system_error&) {
    // No threads here (a build without them): this one does it all.
  }
  work();
  // Joined before the rethrow, since destroying a thread object that is still joinable terminates
  // the program.
  for (std::thread& t : helpers) t.join();
  if (failure) std::rethrow_exception(failure);
  return levels;
}

int printPrecisionTable(const std::vector<LevelPrecision>& levels) {
  const int tries = levels.empty() ? 0 : levels.front().figures.tries;
  std::printf("\nprecision: each action aimed at the middle of its window, shifted up to 2 and 4 ticks, %d tries\n",
              tries);
  std::printf("%-10s %7s %6s %-32s %5s %6s %6s %5s\n", "level", "actions", "matter", "narrowest window (ticks)",
              "aimed", "+-2", "+-4", "gate");
  int below = 0;
  for (const LevelPrecision& l : levels) {
    const std::string name = std::string(ratingName(l.rating)) + " " + std::to_string(l.number + 1);
    const bool met = l.meetsGate();
    if (!met) ++below;
    if (!l.hasReplay) {
      std::printf("%-10s  NO REPLAY\n", name.c_str());
      continue;
    }
    const PrecisionFigures& f = l.figures;
    std::printf("%-10s %7zu %6d %-32s %5s %5.1f%% %5.1f%% %4d%%%s\n", name.c_str(), f.placements.size(),
                f.clicksThatMatter(), narrowestText(f).c_str(), f.aimedPassed ? "pass" : "FAIL", f.passRate(0),
                f.passRate(1), precisionGate(l.rating), met ? "" : "  BELOW GATE");
  }
  std::printf("  %-52s %6d  %s %-5d %s\n", "levels below their precision gate", below, "at most ", 0,
              below == 0 ? "met" : "NOT MET");
  return below;
}

}  // namespace quib::kit
