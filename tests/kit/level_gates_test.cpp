// SPDX-License-Identifier: GPL-3.0-or-later
// Every free level's solution forgives a person's timing: with each click
// aimed at the middle of its window and off by up to 4 ticks, it still wins
// as often as the level's rating asks (seeded as the level report is).

#include <gtest/gtest.h>

#include <string>

#include "data/levelpack.h"
#include "game/level_world.h"
#include "kit/level_precision.h"
#include "support/free_data.h"

namespace quib::kit {
namespace {

class PrecisionGates : public testing::TestWithParam<int> {};

TEST_P(PrecisionGates, SolutionForgivesTimingErrors) {
  const int rating = GetParam() / kLevelsPerRating;
  const int number = GetParam() % kLevelsPerRating;
  const LevelWorld world(test::freeDataFolder(), rating, number);
  PrecisionOptions options;
  options.seed = precisionSeed(world.level().title);
  const PrecisionFigures f = measurePrecision(world, test::readSolution(rating, number), options);
  const double rate = f.passRate(kPrecisionOffsets.size() - 1);
  EXPECT_TRUE(f.aimedPassed) << world.level().title;
  EXPECT_GE(rate, precisionGate(rating)) << world.level().title << ": " << rate << "% of tries pass";
}

INSTANTIATE_TEST_SUITE_P(FreeLevels, PrecisionGates, testing::Range(0, kRatings* kLevelsPerRating),
                         [](const testing::TestParamInfo<int>& param) {
                           return "rating" + std::to_string(param.param / kLevelsPerRating) + "_level" +
                                  std::to_string(param.param % kLevelsPerRating);
                         });

}  // namespace
}  // namespace quib::kit
