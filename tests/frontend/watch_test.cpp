// SPDX-License-Identifier: GPL-3.0-or-later
// Watching a replay: the game is fed from the replay, the player's input does
// not reach it, and the result screen follows as after play.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/files.h"
#include "data/levelpack.h"
#include "frontend_fixture.h"
#include "game/replay.h"

namespace quib::test {
namespace {

Replay solution(const std::string& name) {
  const Bytes text = readFile(std::string(QUIB_SOURCE_DIR) + "/tools/kit/solutions/" + name);
  Replay replay;
  EXPECT_TRUE(Replay::parse(std::string(text.begin(), text.end()), replay));
  return replay;
}

TEST_F(FrontendTest, WatchedReplayPlaysToItsResultAndLeavesLastGameAlone) {
  const std::string last = prefDir() + "last.lrp";
  writeFile(last, Bytes{'x'});
  const Replay replay = solution("0-12.lrp");
  f->watchReplay(replay);
  EXPECT_EQ(f->screen, Screen::Playing);
  EXPECT_EQ(f->levelNumber, 12);
  // Fast forward and a pause on the way change the pace, not the outcome.
  press(Key::F);
  steps(50);
  press(Key::P);
  const int tick = f->game->tickCount;
  steps(20);
  EXPECT_EQ(f->game->tickCount, tick);
  press(Key::P);
  click(300, 100);  // a click on the field gives no skill
  press(Key::F12);
  press(Key::F12);
  EXPECT_FALSE(f->game->nuking);
  for (int i = 0; i < replay.frames && f->screen == Screen::Playing; ++i) f->update();
  ASSERT_EQ(f->screen, Screen::Result);
  EXPECT_TRUE(f->result.passed);
  EXPECT_EQ(readFile(last), Bytes{'x'});
}

// A level lost on time, watched again, ends the same way: time up, the same count saved.
TEST_F(FrontendTest, AWatchedReplayEndsAsThePlayedLevelDid) {
  // The first level that, left alone, runs out of time.
  for (int level = 0; level < kLevelsPerRating && !f->result.timeUp; ++level) {
    f->loadLevel(0, level);
    f->startPlaying();
    for (int i = 0; i < 20000 && f->screen == Screen::Playing; ++i) f->update();
    ASSERT_EQ(f->screen, Screen::Result);
  }
  if (!f->result.timeUp) GTEST_SKIP() << "no level of the first rating runs out of time when left alone";
  const GameResult played = f->result;
  const Bytes text = readFile(prefDir() + "last.lrp");
  Replay replay;
  ASSERT_TRUE(Replay::parse(std::string(text.begin(), text.end()), replay));
  f->watchReplay(replay);
  for (int i = 0; i < 20000 && f->screen == Screen::Playing; ++i) f->update();
  ASSERT_EQ(f->screen, Screen::Result);
  EXPECT_TRUE(f->result.timeUp);
  EXPECT_EQ(f->result.saved, played.saved);
  EXPECT_EQ(f->result.total, played.total);
}

TEST_F(FrontendTest, WatchedCursorIsTheReplays) {
  Replay replay;
  replay.rating = 0;
  replay.number = 0;
  replay.frames = 100;
  replay.events.push_back({2, 'C', 200, 80, 0});
  f->watchReplay(replay);
  send(motion(10, 10));
  steps(5);
  EXPECT_EQ(f->game->cursorX, 200);
  EXPECT_EQ(f->game->cursorY, 80);
}

// The view follows a replay's cursor however far outside the level a
// crafted line puts it, and the cursor is drawn (off the view) without a sum
// that overflows.
TEST_F(FrontendTest, TheViewFollowsACursorAtTheEndsOfTheNumbers) {
  struct Case {
    const char* line;
    int scroll;
  };
  std::vector<uint32_t> frame(kFrameWidth * kFrameHeight);
  for (const Case& c : {Case{"1 C 2147483647 -2147483648 1", kMaxScroll}, Case{"1 C -2147483648 2147483647 0", 0}}) {
    Replay replay;
    ASSERT_TRUE(Replay::parse(std::string("quibrant replay 1\nlevel 0 0\n") + c.line + "\nend 20\n", replay));
    f->watchReplay(replay);
    steps(5);
    EXPECT_EQ(f->units.play.scrollX, c.scroll) << c.line;
    f->draw(frame.data(), kFrameWidth);
  }
}

TEST_F(FrontendTest, ReplayOfALevelTheFolderLacksIsRefused) {
  Replay replay;
  replay.rating = 4;
  replay.frames = 10;
  EXPECT_THROW(f->watchReplay(replay), std::runtime_error);
  replay.rating = 0;
  replay.number = 30;
  EXPECT_THROW(f->watchReplay(replay), std::runtime_error);
  EXPECT_EQ(f->screen, Screen::Menu);
}

}  // namespace
}  // namespace quib::test
