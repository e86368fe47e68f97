// SPDX-License-Identifier: GPL-3.0-or-later
// The levels' order from easy to hard: levels move only to positions of the
// same kind, a host with its borrower, and each rating comes out as close to
// sorted as those moves allow, tutorials first.

#include "kit/level_order.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace quib::kit {
namespace {

TEST(LevelOrder, HarderMeansMoreClicksThatMatterThenALowerPassRate) {
  struct Case {
    Hardness a, b;
    bool harder;
  };
  const Case cases[] = {
      {{false, 3, 100}, {false, 2, 10}, true},  // clicks first
      {{false, 2, 60}, {false, 2, 90}, true},   // then precision
      {{false, 2, 90}, {false, 2, 90}, false},  // a tie is no inversion
      {{false, 0, 100}, {true, 9, 1}, true},    // any level after every tutorial
  };
  for (const Case& c : cases) {
    EXPECT_EQ(harder(c.a, c.b), c.harder) << c.a.clicks << " " << c.a.precision;
    if (c.harder) {
      EXPECT_FALSE(harder(c.b, c.a));
    }
  }
}

// Which group, and which place in its units, each position has.
std::map<int, std::pair<size_t, size_t>> kindsOfPositions() {
  std::map<int, std::pair<size_t, size_t>> kinds;
  const std::vector<std::vector<Unit>> groups = movableGroups();
  for (size_t g = 0; g < groups.size(); ++g)
    for (const Unit& unit : groups[g])
      for (size_t k = 0; k < unit.size(); ++k) kinds[unit[k]] = {g, k};
  return kinds;
}

TEST(LevelOrder, GroupsHoldEveryPositionOnceAndPairEachHostWithItsBorrower) {
  const auto kinds = kindsOfPositions();
  EXPECT_EQ(kinds.size(), static_cast<size_t>(kPositions));
  for (const std::vector<Unit>& group : movableGroups()) {
    for (const Unit& unit : group) {
      ASSERT_EQ(unit.size(), group.front().size());
      for (size_t k = 0; k < unit.size(); ++k)
        EXPECT_EQ(unit[k] / kLevelsPerRating, group.front()[k] / kLevelsPerRating) << "one rating per place";
      const auto host = levelSlot(unit[0] / kLevelsPerRating, unit[0] % kLevelsPerRating);
      EXPECT_FALSE(host.second);
      if (unit.size() == 2) {
        EXPECT_EQ(levelSlot(unit[1] / kLevelsPerRating, unit[1] % kLevelsPerRating), std::pair(host.first, true));
      }
    }
  }
  // Fun 8 borrows the ground of Tricky 22; Fun 3 has a ground of its own.
  EXPECT_EQ(kinds.at(7).second, 1u);
  EXPECT_EQ(kinds.at(30 + 21), std::pair(kinds.at(7).first, size_t{0}));
}

TEST(LevelOrder, EachRatingComesOutSortedAsFarAsThePairsAllow) {
  // Every rating hardest first, and Fun 13 marked as a tutorial: a host, it
  // gets into Fun's first ten only by trading places with a host there.
  Positions levels;
  for (int p = 0; p < kPositions; ++p) levels[static_cast<size_t>(p)] = Hardness{false, 29 - p % 30, 50};
  levels[12].tutorial = true;
  const Order order = bestOrder(levels);

  const auto kinds = kindsOfPositions();
  std::set<int> placed;
  for (int p = 0; p < kPositions; ++p) {
    const int from = order[static_cast<size_t>(p)];
    placed.insert(from);
    EXPECT_EQ(kinds.at(from), kinds.at(p)) << "a level moves only to a position of its kind";
  }
  EXPECT_EQ(placed.size(), static_cast<size_t>(kPositions));
  for (const std::vector<Unit>& group : movableGroups())
    for (const Unit& unit : group)
      if (unit.size() == 2) {
        const int host = order[static_cast<size_t>(unit[0])];
        const int borrower = order[static_cast<size_t>(unit[1])];
        EXPECT_EQ(levelSlot(host / 30, host % 30).first, levelSlot(borrower / 30, borrower % 30).first)
            << "a host moves with its borrower";
      }

  EXPECT_EQ(strayTutorials(levels, order), 0);
  Order same{};
  for (int p = 0; p < kPositions; ++p) same[static_cast<size_t>(p)] = p;
  EXPECT_EQ(strayTutorials(levels, same), 1);
  for (int r = 0; r < kRatings; ++r) EXPECT_LT(inversions(levels, order, r), inversions(levels, same, r)) << r;
  // Taxing's levels with a ground of their own come out in order among themselves.
  const auto standalone = [&](int p) { return movableGroups()[kinds.at(p).first][0].size() == 1; };
  for (int p = 60; p < 90; ++p) {
    for (int q = p + 1; q < 90; ++q) {
      if (!standalone(p) || !standalone(q)) continue;
      EXPECT_FALSE(harder(levels[static_cast<size_t>(order[static_cast<size_t>(p)])],
                          levels[static_cast<size_t>(order[static_cast<size_t>(q)])]))
          << p << " " << q;
    }
  }
}

}  // namespace
}  // namespace quib::kit
