// SPDX-License-Identifier: GPL-3.0-or-later
// level-order: measures every free level's solution, orders each rating from
// easy to hard as far as the fixed pairs of positions allow, and prints the
// order, how far it is from sorted, and the moves that make it (one
// "move FROM TO" line per level that changes position, R-NN as the files).

#include <cstdio>
#include <map>
#include <numeric>
#include <stdexcept>
#include <string>

#include "data/files.h"
#include "kit/kit.h"
#include "kit/level_order.h"
#include "kit/level_precision_report.h"
#include "kit/solver_view.h"

namespace quib::kit {

namespace {

// The number counts from 0 and has two digits, as in the solution files: with 30 levels to a
// rating, position 65 gives 2-05. The buffer has room for two ints of any value, the dash and the
// closing null.
std::string fileName(int position) {
  char name[24];
  std::snprintf(name, sizeof name, "%d-%02d", position / kLevelsPerRating, position % kLevelsPerRating);
  return name;
}

// Counts from 1 for the reader, so the level fileName calls 2-05 is shown as number 6 of its
// rating.
std::string shownName(int position) {
  return std::string(ratingName(position / kLevelsPerRating)) + " " + std::to_string(position % kLevelsPerRating + 1);
}

// What each position is: a ground of its own, a host, or a borrower.
std::map<int, std::string> positionKinds() {
  std::map<int, std::string> kinds;
  for (const std::vector<Unit>& group : movableGroups()) {
    for (const Unit& unit : group) {
      // A unit of one position has no partner; in a pair the host comes first and the borrower
      // second, which the two lines below rely on.
      if (unit.size() == 1) {
        kinds[unit[0]] = "own ground";
        continue;
      }
      kinds[unit[0]] = "host of " + shownName(unit[1]);
      kinds[unit[1]] = "on the ground of " + shownName(unit[0]);
    }
  }
  return kinds;
}

// Cuts trailing spaces only. For a text of nothing but spaces the search returns npos, which wraps
// to 0 when 1 is added, so the result is empty.
std::string trimmed(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

void printOrder(const Positions& levels, const Order& order, const std::vector<std::string>& titles) {
  const std::map<int, std::string> kinds = positionKinds();
  for (int p = 0; p < kPositions; ++p) {
    // The first position of each rating starts a new table with its own heading.
    if (p % kLevelsPerRating == 0) {
      std::printf("\n%-10s %-10s %6s %6s  %-32s %s\n", ratingName(p / kLevelsPerRating), "was", "matter", "+-4",
                  "title", "position");
    }
    // The order maps a position to where its level comes from. Figures and title travel with the
    // level and are looked up by the old position, while the kind of ground belongs to the place
    // and is looked up by p.
    const int from = order[static_cast<size_t>(p)];
    const Hardness& h = levels[static_cast<size_t>(from)];
    std::printf("%-10s %-10s %6d %5.1f%%  %-32s %s%s\n", shownName(p).c_str(), from == p ? "" : shownName(from).c_str(),
                h.clicks, h.precision, titles[static_cast<size_t>(from)].c_str(), kinds.at(p).c_str(),
                h.tutorial ? ", tutorial" : "");
  }
}

void printCloseness(const Positions& levels, const Order& order) {
  // The order in which nothing moves, as the baseline for the "was" figures.
  Order same{};
  std::iota(same.begin(), same.end(), 0);
  std::printf("\npairs of a rating's levels with the harder one first (of %d):\n",
              kLevelsPerRating * (kLevelsPerRating - 1) / 2);
  // Of 30 levels 30 * 29 / 2 = 435 pairs can be formed, so 0 is fully sorted and 435 fully
  // reversed.
  for (int r = 0; r < kRatings; ++r)
    std::printf("  %-8s %4d, was %4d\n", ratingName(r), inversions(levels, order, r), inversions(levels, same, r));
  std::printf("tutorials outside Fun's first %d: %d\n", kTutorialPositions, strayTutorials(levels, order));
  std::printf("across ratings (which no move changes), pairs with the lower rating's level harder (of %d):\n",
              kLevelsPerRating * kLevelsPerRating);
  // Uses the old positions: levels trade places only within their rating, so the set of levels on
  // each side, and with it the count, is the same in the new order.
  for (int r = 0; r + 1 < kRatings; ++r) {
    int count = 0;
    for (int a = 0; a < kLevelsPerRating; ++a)
      for (int b = 0; b < kLevelsPerRating; ++b)
        if (harder(levels[static_cast<size_t>(r * kLevelsPerRating + a)],
                   levels[static_cast<size_t>((r + 1) * kLevelsPerRating + b)]))
          ++count;
    std::printf("  %s over %s: %d\n", ratingName(r), ratingName(r + 1), count);
  }
}

}  // namespace

int levelOrderCommand(const Args& args) {
  if (args.size() != 2) throw UsageError{};
  // The loop below indexes this by position, so it must hold an entry for each one, in position
  // order.
  const std::vector<LevelPrecision> measured = measurePackPrecision(args[0], args[1], PrecisionOptions{});
  // The level texts lie beside the solutions: their tutorial marks.
  const std::string levelsDir = joinPath(args[1], "../levels");
  const LevelPack pack(args[0]);
  Positions levels;
  std::vector<std::string> titles;
  for (int p = 0; p < kPositions; ++p) {
    const LevelPrecision& l = measured[static_cast<size_t>(p)];
    // One level without a passing solution stops the command before the order is searched or
    // printed, since a gap would leave that level with no figures to compare.
    if (!l.hasReplay || !l.figures.aimedPassed) throw std::runtime_error(shownName(p) + ": no passing solution");
    // The last entry of kPrecisionOffsets supplies the pass rate, which the table shows under
    // "+-4".
    levels[static_cast<size_t>(p)] = Hardness{isTutorial(levelsDir, l.rating, l.number), l.figures.clicksThatMatter(),
                                              l.figures.passRate(kPrecisionOffsets.size() - 1)};
    // Titles are stored by old position, the index printOrder uses for them.
    titles.push_back(trimmed(pack.level(l.rating, l.number).title));
  }
  const Order order = bestOrder(levels);
  std::printf(
      "each rating from easy to hard: tutorials first, then by clicks that matter, then by a falling pass rate\n");
  printOrder(levels, order, titles);
  printCloseness(levels, order);
  std::printf("\n");
  // The lines describe moves made all at once. If order[3] is 7 and order[7] is 3, they read "move
  // 0-07 0-03" and "move 0-03 0-07", so renaming files one after another would overwrite a level
  // still waiting to move.
  for (int p = 0; p < kPositions; ++p)
    if (order[static_cast<size_t>(p)] != p)
      std::printf("move %s %s\n", fileName(order[static_cast<size_t>(p)]).c_str(), fileName(p).c_str());
  return 0;
}

}  // namespace quib::kit
