// SPDX-License-Identifier: GPL-3.0-or-later
// level-report: plays every free level's solution and prints what the course
// is built to, one line per level, then the figures for the whole pack, each
// marked met or not.

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "data/files.h"
#include "data/levelpack.h"
#include "kit/autosolve.h"
#include "kit/kit.h"
#include "kit/level_figures.h"
#include "kit/level_precision_report.h"
#include "kit/number_argument.h"
#include "kit/solver.h"
#include "kit/solver_view.h"

namespace quib::kit {

namespace {

// Measures every level, prints a row for each as it is done, and then judges the pack as a whole.
// levelReport fills one vector of LevelFigures that the later steps read: printTargets for
// medians, counts and groups of levels that are alike, and printSolverViews if a search was asked
// for. The precision table comes from a measurement of its own over the same two folders. Missed
// targets show in the text alone; the return value stays 0.
constexpr int kRightHalf = 800;
// Compared with a strict >, so a hatch at exactly this x does not count, while an exit at exactly
// kRightHalf does.
constexpr int kHatchRightOf = 400;
constexpr int kMedianSpan = 1000;
// Indexed by rating. Each is a lower bound on a median, which can fall half-way: 1.5 passes for
// the first rating and fails for the second.
constexpr int kMedianSkills[kRatings] = {1, 2, 3, 4};

// Counts of levels the pack's targets ask for.
struct Targets {
  int rightExits;
  int rightHatches;
  int manyHatches;
  int manyExits;
  int setUses;   // levels that may share one (skills, save count, trudgel count)
  int planUses;  // levels that may share one plan
};
// Filled by position, so the order must follow the fields of Targets: the first four are minimums,
// the last two maximums.
constexpr Targets kPackTargets{45, 30, 20, 10, 2, 3};

std::string levelName(const LevelFigures& f) {
  return std::string(ratingName(f.rating)) + " " + std::to_string(f.number + 1);
}

std::string joined(const std::vector<int>& values) {
  std::string out;
  for (const int v : values) {
    if (!out.empty()) out += ',';
    out += std::to_string(v);
  }
  return out.empty() ? "-" : out;
}

// A level's share of scenery: most of its terrain lies where no trudgel went.
bool mostlyScenery(const LevelFigures& f) { return 2 * f.columnsOutsideSpan > f.terrainColumns; }

bool solved(const LevelFigures& f) { return f.hasReplay && f.passed; }

void printLevel(const LevelFigures& f) {
  char slot[16];
  std::snprintf(slot, sizeof slot, "r%d%s", f.record, f.variant ? "v" : "");
  char skills[16];
  std::snprintf(skills, sizeof skills, "%d/%d", f.usedTotal(), f.givenTotal());
  char saved[24];
  std::snprintf(saved, sizeof saved, "%d/%d/%d", f.saved, f.save, f.trudgels);
  std::string notes;
  if (!f.hasReplay) notes += "  NO REPLAY";
  if (f.hasReplay && !f.passed) notes += "  FAILS";
  if (f.idlePassed) notes += "  WON WITHOUT INPUT";
  if (f.hasReplay && mostlyScenery(f)) notes += "  MOSTLY SCENERY";
  // The signed columns are what is left over: 45 saved with 40 needed prints +5, 6 skills used of
  // 10 given prints +4, and a solution that saves too few prints a minus.
  std::printf("%-10s %-5s %-32s %5d %-15s %-15s %10s %4d %12s %+6d %+6d %6d %4d  %s%s\n", levelName(f).c_str(), slot,
              f.title.c_str(), f.span(), joined(f.hatches).c_str(), joined(f.exits).c_str(), skills, f.distinctSkills(),
              saved, f.saved - f.save, f.givenTotal() - f.usedTotal(), f.ticks, f.idleSaved, skillsText(f.used).c_str(),
              notes.c_str());
}

// Takes its own copy to sort, leaving the caller's order alone. An even count averages the middle
// two, so 1, 2, 3, 4 gives 2.5. An empty list gives 0.
double median(std::vector<int> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// The bound itself counts as met in both directions, so an at-most bound of 0 asks for none at
// all.
void printTarget(const char* what, double value, bool atLeast, double bound) {
  const bool met = atLeast ? value >= bound : value <= bound;
  std::printf("  %-52s %6g  %s %-5g %s\n", what, value, atLeast ? "at least" : "at most ", bound,
              met ? "met" : "NOT MET");
}

// The groups hold pointers into the vector of levels, which must not grow or go away while they
// are in use. The key needs an ordering, which arrays and pairs of ints have.
template <class Key>
using Groups = std::map<Key, std::vector<const LevelFigures*>>;

template <class Key>
int largestGroup(const Groups<Key>& groups) {
  int largest = 0;
  for (const auto& [key, members] : groups) largest = std::max(largest, static_cast<int>(members.size()));
  return largest;
}

template <class Key>
void listCrowdedGroups(const char* what, const Groups<Key>& groups, int allowed) {
  for (const auto& [key, members] : groups) {
    // Groups within the allowance are skipped, so a met target lists nothing.
    if (static_cast<int>(members.size()) <= allowed) continue;
    std::string names;
    for (const LevelFigures* f : members) {
      if (!names.empty()) names += ", ";
      names += levelName(*f);
    }
    std::printf("    %s shared by %zu: %s\n", what, members.size(), names.c_str());
  }
}

int countIf(const std::vector<LevelFigures>& levels, bool (*test)(const LevelFigures&)) {
  return static_cast<int>(std::count_if(levels.begin(), levels.end(), test));
}

void printTargets(const std::vector<LevelFigures>& levels, const Targets& t) {
  std::vector<int> spans;
  for (const LevelFigures& f : levels) spans.push_back(f.span());
  printTarget("median x-span covered", median(spans), true, kMedianSpan);
  // More than half of the terrain columns must be unvisited: 501 of 1000 counts, 500 does not.
  printTarget("levels mostly unvisited scenery",
              countIf(levels, [](const LevelFigures& f) { return f.hasReplay && mostlyScenery(f); }), false, 0);
  printTarget("levels with an exit in the right half",
              countIf(levels,
                      [](const LevelFigures& f) {
                        return std::any_of(f.exits.begin(), f.exits.end(), [](int x) { return x >= kRightHalf; });
                      }),
              true, t.rightExits);
  printTarget("levels with a hatch right of x 400",
              countIf(levels,
                      [](const LevelFigures& f) {
                        return std::any_of(f.hatches.begin(), f.hatches.end(), [](int x) { return x > kHatchRightOf; });
                      }),
              true, t.rightHatches);
  printTarget("levels with more than one hatch",
              countIf(levels, [](const LevelFigures& f) { return f.hatches.size() > 1; }), true, t.manyHatches);
  printTarget("levels with more than one exit",
              countIf(levels, [](const LevelFigures& f) { return f.exits.size() > 1; }), true, t.manyExits);

  using SetKey = std::pair<std::array<int, kSkillCount>, std::pair<int, int>>;
  Groups<SetKey> sets;
  Groups<std::array<int, kSkillCount>> plans;
  for (const LevelFigures& f : levels) {
    // Two levels share a set only when every skill count, the save count and the trudgel count are
    // equal.
    sets[{f.given, {f.save, f.trudgels}}].push_back(&f);
    // A plan is how often each skill was used, not when or where, and a level without a replay has
    // none to compare.
    if (f.hasReplay) plans[f.used].push_back(&f);
  }
  printTarget("most levels sharing (skills, save count, trudgels)", largestGroup(sets), false, t.setUses);
  listCrowdedGroups("a set", sets, t.setUses);
  printTarget("most levels sharing one solution plan", largestGroup(plans), false, t.planUses);
  listCrowdedGroups("a plan", plans, t.planUses);

  for (int r = 0; r < kRatings; ++r) {
    std::vector<int> distinct;
    for (const LevelFigures& f : levels)
      if (f.rating == r && f.hasReplay) distinct.push_back(f.distinctSkills());
    // The median of nothing is 0 and would read as a missed target, so a rating without replays
    // prints no line.
    if (distinct.empty()) continue;
    const std::string what = std::string("median distinct skills a solution needs, ") + ratingName(r);
    printTarget(what.c_str(), median(distinct), true, kMedianSkills[r]);
  }
  printTarget("levels won without input", countIf(levels, [](const LevelFigures& f) { return f.idlePassed; }), false,
              0);
  // solved needs a replay that also passes, so levels with no replay are counted here too.
  printTarget("levels without a passing solution", countIf(levels, [](const LevelFigures& f) { return !solved(f); }),
              false, 0);
}

// With --solve S each level is also searched for S seconds (--jobs N threads).
SolverViewOptions readSolverOptions(const Args& args, bool& wanted) {
  SolverViewOptions options;
  wanted = false;
  // Options come in pairs after the two folders. A name without a value, a value out of range and
  // an unknown name all end in UsageError; of an option given twice, the last value wins.
  for (size_t i = 2; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) throw UsageError{};
    const int value = numberArgument(args[i + 1]);
    if (args[i] == "--solve" && value >= 1 && value <= 86400) {
      options.seconds = value;
      // Only --solve turns the search on; --jobs by itself is accepted and changes nothing in the
      // report.
      wanted = true;
    } else if (args[i] == "--jobs" && value >= 1 && value <= 256) {
      options.jobs = value;
    } else {
      throw UsageError{};
    }
  }
  return options;
}

}  // namespace

int levelReport(const Args& args) {
  if (args.size() < 2) throw UsageError{};
  bool searched = false;
  // Read before any level is played, so that a mistyped option fails at once.
  const SolverViewOptions solverOptions = readSolverOptions(args, searched);

  std::vector<LevelFigures> levels;
  std::printf("%-10s %-5s %-32s %5s %-15s %-15s %10s %4s %12s %6s %6s %6s %4s  %s\n", "level", "slot", "title", "span",
              "hatches", "exits", "used/given", "jobs", "saved/of/all", "+saved", "+skill", "ticks", "idle", "plan");
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      levels.push_back(measureLevel(args[0], args[1], r, n));
      printLevel(levels.back());
    }
  }
  std::printf("\ntargets for the whole pack (%zu levels):\n", levels.size());
  printTargets(levels, kPackTargets);
  printPrecisionTable(measurePackPrecision(args[0], args[1], PrecisionOptions{}));
  if (!searched) return 0;
  // The level texts lie beside the solutions: their tutorial marks.
  const std::string levelsDir = joinPath(args[1], "../levels");
  std::vector<SolverView> views;
  for (const LevelFigures& f : levels) views.push_back(searchLevel(args[0], levelsDir, f, solverOptions));
  printSolverViews(levels, views);
  return 0;
}

}  // namespace quib::kit
