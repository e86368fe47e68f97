// SPDX-License-Identifier: GPL-3.0-or-later
// Every free level is proven solvable by a recorded solution: its replay,
// played on a freshly made free data set, ends with the level passed.

#include <gtest/gtest.h>

#include <string>

#include "data/levelpack.h"
#include "game/game.h"
#include "game/level_world.h"
#include "support/free_data.h"

namespace quib {
namespace {

class Solutions : public testing::TestWithParam<int> {};

TEST_P(Solutions, ReplayPassesItsLevel) {
  const int rating = GetParam() / kLevelsPerRating;
  const int number = GetParam() % kLevelsPerRating;
  const Replay replay = test::readSolution(rating, number);
  ASSERT_EQ(replay.rating, rating);
  ASSERT_EQ(replay.number, number);

  const LevelWorld world(test::freeDataFolder(), rating, number);
  const auto game = world.makeGame();
  game->playToEnd(replay);

  const GameResult result = game->result();
  EXPECT_TRUE(game->finished);
  EXPECT_TRUE(result.passed) << world.level().title << ": saved " << result.saved << " of " << result.total << ", "
                             << result.neededPercent << "% needed";
}

INSTANTIATE_TEST_SUITE_P(FreeLevels, Solutions, testing::Range(0, kRatings* kLevelsPerRating),
                         [](const testing::TestParamInfo<int>& level) {
                           return "rating" + std::to_string(level.param / kLevelsPerRating) + "_level" +
                                  std::to_string(level.param % kLevelsPerRating);
                         });

}  // namespace
}  // namespace quib
