// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/level_order.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <utility>

namespace quib::kit {

namespace {

// Groups this small are tried in every arrangement; larger ones by swaps.
constexpr size_t kEveryArrangement = 9;
// A stray tutorial weighs more than any number of inversions.
constexpr int kStrayWeight = kPositions * kPositions;

// With 30 levels to a rating, position 65 lies in rating 2, and the remainder 5 is its number
// there.
int ratingOf(int position) { return position / kLevelsPerRating; }

// Improves an order step by step, starting from the one where each level stays put. It keeps a
// reference to the levels, which must outlive it.
class Search {
 public:
  explicit Search(const Positions& levels) : levels_(levels) { std::iota(order_.begin(), order_.end(), 0); }

  Order run() {
    const std::vector<std::vector<Unit>> groups = movableGroups();
    // Groups can share a rating, so a change in one may open a gain in another, and the rounds
    // repeat until none helps. This ends because a group reports success only when its cost has
    // strictly fallen, and the ratings outside that cost are unchanged.
    for (bool better = true; better;) {
      better = false;
      for (const std::vector<Unit>& group : groups) {
        if (group.size() < 2) continue;
        // Nine units mean 362,880 arrangements, each costed in full; a tenth would multiply that
        // by ten.
        better |= group.size() <= kEveryArrangement ? arrangeEveryWay(group) : swapWhileBetter(group);
      }
    }
    return order_;
  }

 private:
  // Inversions of the ratings the group's positions lie in, and stray tutorials.
  int cost(const std::vector<Unit>& group) const {
    // The first unit can speak for the whole group, because movableGroups puts units together only
    // when their ratings match.
    std::array<bool, kRatings> touched{};
    for (const int p : group.front()) touched[static_cast<size_t>(ratingOf(p))] = true;
    int sum = kStrayWeight * strayTutorials(levels_, order_);
    for (int r = 0; r < kRatings; ++r)
      if (touched[static_cast<size_t>(r)]) sum += inversions(levels_, order_, r);
    return sum;
  }

  // Takes a copy of the levels now at the group's positions, in the shape of its units. Since
  // place overwrites those positions, it must draw from this copy.
  std::vector<Unit> contents(const std::vector<Unit>& group) const {
    std::vector<Unit> held;
    for (const Unit& unit : group) {
      Unit levels;
      for (const int p : unit) levels.push_back(order_[static_cast<size_t>(p)]);
      held.push_back(levels);
    }
    return held;
  }

  // Unit i receives what unit arrangement[i] held, so {1, 0} exchanges two units. Matching k keeps
  // hosts in host positions and borrowers in borrower positions.
  void place(const std::vector<Unit>& group, const std::vector<Unit>& held, const std::vector<size_t>& arrangement) {
    for (size_t i = 0; i < group.size(); ++i)
      for (size_t k = 0; k < group[i].size(); ++k) order_[static_cast<size_t>(group[i][k])] = held[arrangement[i]][k];
  }

  bool arrangeEveryWay(const std::vector<Unit>& group) {
    const std::vector<Unit> held = contents(group);
    std::vector<size_t> arrangement(group.size());
    std::iota(arrangement.begin(), arrangement.end(), 0);
    std::vector<size_t> best = arrangement;
    int bestCost = cost(group);
    const int start = bestCost;
    // The sorted arrangement is the present order and is already costed. The loop visits all the
    // others and stops when next_permutation wraps round to it.
    while (std::next_permutation(arrangement.begin(), arrangement.end())) {
      place(group, held, arrangement);
      const int c = cost(group);
      // Only a strictly lower cost wins, so on a tie with the present order no level moves.
      if (c < bestCost) {
        bestCost = c;
        best = arrangement;
      }
    }
    // The order still holds the last arrangement tried, so the best one must be put back even if
    // nothing improved.
    place(group, held, best);
    return bestCost < start;
  }

  // Keeps each swap that lowers the cost and stops when no single swap does. A better order that
  // needs several swaps at once can be missed.
  bool swapWhileBetter(const std::vector<Unit>& group) {
    bool improved = false;
    int current = cost(group);
    for (bool better = true; better;) {
      better = false;
      for (size_t i = 0; i < group.size(); ++i) {
        for (size_t j = i + 1; j < group.size(); ++j) {
          swapUnits(group[i], group[j]);
          const int c = cost(group);
          if (c < current) {
            current = c;
            better = improved = true;
          } else {
            // Swapping the same two units again restores the order.
            swapUnits(group[i], group[j]);
          }
        }
      }
    }
    return improved;
  }

  // Both units must have the same length, as the units of one group do, because b is indexed by
  // the length of a.
  void swapUnits(const Unit& a, const Unit& b) {
    for (size_t k = 0; k < a.size(); ++k)
      std::swap(order_[static_cast<size_t>(a[k])], order_[static_cast<size_t>(b[k])]);
  }

  const Positions& levels_;
  Order order_{};
};

}  // namespace

// A strict comparison: two levels with equal figures are neither harder than the other, so they
// never count as an inversion. At 5 clicks each, a pass rate of 60 is harder than one of 80.
bool harder(const Hardness& a, const Hardness& b) {
  if (a.tutorial != b.tutorial) return b.tutorial;
  if (a.clicks != b.clicks) return a.clicks > b.clicks;
  return a.precision < b.precision;
}

std::vector<std::vector<Unit>> movableGroups() {
  // Where each record is used as stored and where with its odd-table entry.
  std::map<int, int> stored;
  std::map<int, int> borrowed;
  for (int p = 0; p < kPositions; ++p) {
    const auto [record, odd] = levelSlot(ratingOf(p), p % kLevelsPerRating);
    (odd ? borrowed : stored)[record] = p;
  }
  // Keyed by the host's rating and the borrower's (-1 for none).
  std::map<std::pair<int, int>, std::vector<Unit>> groups;
  for (const auto& [record, host] : stored) {
    const auto borrower = borrowed.find(record);
    if (borrower == borrowed.end()) {
      // No rating is -1, so levels with a ground of their own never share a group with pairs.
      groups[{ratingOf(host), -1}].push_back(Unit{host});
    } else {
      groups[{ratingOf(host), ratingOf(borrower->second)}].push_back(Unit{host, borrower->second});
    }
  }
  std::vector<std::vector<Unit>> out;
  for (auto& [key, units] : groups) {
    // The map was walked by record number; sorting puts the units in order of their first
    // position.
    std::sort(units.begin(), units.end());
    out.push_back(std::move(units));
  }
  return out;
}

// Compares every pair once, so clicks of 3, 1, 2 with no tutorials count two inversions, 3 before
// 1 and 3 before 2.
int inversions(const Positions& levels, const Order& order, int rating) {
  int count = 0;
  const int first = rating * kLevelsPerRating;
  for (int p = first; p < first + kLevelsPerRating; ++p)
    for (int q = p + 1; q < first + kLevelsPerRating; ++q)
      if (harder(levels[static_cast<size_t>(order[static_cast<size_t>(p)])],
                 levels[static_cast<size_t>(order[static_cast<size_t>(q)])]))
        ++count;
  return count;
}

int strayTutorials(const Positions& levels, const Order& order) {
  int count = 0;
  for (int p = kTutorialPositions; p < kPositions; ++p)
    if (levels[static_cast<size_t>(order[static_cast<size_t>(p)])].tutorial) ++count;
  return count;
}

// The search object lasts until run has returned its order by value, so the reference to the
// levels stays valid throughout.
Order bestOrder(const Positions& levels) { return Search(levels).run(); }

}  // namespace quib::kit
