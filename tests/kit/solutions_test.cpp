// Every free level is proven solvable by a recorded solution: its replay,
// played on a freshly made free data set, ends with the level passed.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "data/files.h"
#include "data/graphicset.h"
#include "data/levelpack.h"
#include "data/maindata.h"
#include "data/specialset.h"
#include "game/anims.h"
#include "game/game.h"
#include "kit/freedata/make_data.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

class Solutions : public testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() {
    folder = std::make_unique<test::TempDir>();
    makeFreeData(folder->path());
    pack = std::make_unique<LevelPack>(folder->path());
    mainData = std::make_unique<MainData>(loadMainData(folder->path()));
    animSet = std::make_unique<AnimSet>(*mainData);
  }
  static void TearDownTestSuite() {
    animSet.reset();
    mainData.reset();
    pack.reset();
    folder.reset();
  }

  static inline std::unique_ptr<test::TempDir> folder;
  static inline std::unique_ptr<LevelPack> pack;
  static inline std::unique_ptr<MainData> mainData;
  static inline std::unique_ptr<AnimSet> animSet;
};

std::string solutionName(int rating, int number) {
  return std::to_string(rating) + "-" + (number < 10 ? "0" : "") + std::to_string(number);
}

TEST_P(Solutions, ReplayPassesItsLevel) {
  const int rating = GetParam() / kLevelsPerRating;
  const int number = GetParam() % kLevelsPerRating;
  const std::string path = std::string(QUIB_SOURCE_DIR) + "/tools/kit/solutions/" + solutionName(rating, number) + ".lrp";
  const Bytes text = readFile(path);
  Replay replay;
  ASSERT_TRUE(Replay::parse(std::string(text.begin(), text.end()), replay)) << path;
  ASSERT_EQ(replay.rating, rating);
  ASSERT_EQ(replay.number, number);

  const Level level = pack->level(rating, number);
  const GraphicSet graphicSet = loadGraphicSet(folder->path(), level.graphicSetNumber);
  std::optional<SpecialSet> specialSet;
  if (level.specialSetNumber != 0) specialSet = loadSpecialSet(folder->path(), level.specialSetNumber - 1);
  Game game(level, graphicSet, specialSet ? &*specialSet : nullptr, *animSet, *mainData);
  game.play(replay);
  if (!game.finished) game.tick();

  const GameResult result = game.result();
  EXPECT_TRUE(game.finished);
  EXPECT_TRUE(result.passed) << level.title << ": saved " << result.saved << " of " << result.total << ", "
                             << result.neededPercent << "% needed";
}

INSTANTIATE_TEST_SUITE_P(FreeLevels, Solutions, testing::Range(0, kRatings * kLevelsPerRating),
                         [](const testing::TestParamInfo<int>& info) {
                           return "rating" + std::to_string(info.param / kLevelsPerRating) + "_level" +
                                  std::to_string(info.param % kLevelsPerRating);
                         });

}  // namespace
}  // namespace quib
