// SPDX-License-Identifier: GPL-3.0-or-later
// Every free level's solution forgives a person's timing: with each click
// aimed at the middle of its window and off by up to 4 ticks, it still wins
// as often as the level's rating asks (seeded as the level report is).

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/levelpack.h"
#include "game/level_world.h"
#include "kit/level_precision.h"
#include "support/free_data.h"

namespace quib::kit {
namespace {

// Levels whose placements are still too tight, by their place in the pack;
// each comes off the list when it is reworked (the test says so).
const std::set<int> kStillBelowGate = {
    0 * 30 + 5,  0 * 30 + 23, 0 * 30 + 26, 1 * 30 + 1,  1 * 30 + 8,  1 * 30 + 11, 1 * 30 + 12, 1 * 30 + 13, 1 * 30 + 15,
    1 * 30 + 18, 1 * 30 + 23, 1 * 30 + 27, 1 * 30 + 29, 2 * 30 + 2,  2 * 30 + 6,  2 * 30 + 8,  2 * 30 + 14, 2 * 30 + 17,
    2 * 30 + 21, 3 * 30 + 3,  3 * 30 + 4,  3 * 30 + 5,  3 * 30 + 17, 3 * 30 + 22, 3 * 30 + 24,
};

class PrecisionGates : public testing::TestWithParam<int> {};

TEST_P(PrecisionGates, SolutionForgivesTimingErrors) {
  const int rating = GetParam() / kLevelsPerRating;
  const int number = GetParam() % kLevelsPerRating;
  const LevelWorld world(test::freeDataFolder(), rating, number);
  PrecisionOptions options;
  options.seed = static_cast<unsigned>(GetParam());
  const PrecisionFigures f = measurePrecision(world, test::readSolution(rating, number), options);
  const double rate = f.passRate(kPrecisionOffsets.size() - 1);
  EXPECT_TRUE(f.aimedPassed) << world.level().title;
  if (kStillBelowGate.count(GetParam()) != 0) {
    EXPECT_LT(rate, precisionGate(rating)) << world.level().title << " meets its gate now: take it off the list";
    return;
  }
  EXPECT_GE(rate, precisionGate(rating)) << world.level().title << ": " << rate << "% of tries pass";
}

INSTANTIATE_TEST_SUITE_P(FreeLevels, PrecisionGates, testing::Range(0, kRatings* kLevelsPerRating),
                         [](const testing::TestParamInfo<int>& param) {
                           return "rating" + std::to_string(param.param / kLevelsPerRating) + "_level" +
                                  std::to_string(param.param % kLevelsPerRating);
                         });

}  // namespace
}  // namespace quib::kit
