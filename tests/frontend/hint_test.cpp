// SPDX-License-Identifier: GPL-3.0-or-later
// A hint is the first decision of a win found from the state it was asked
// in, whether the search runs on a thread or in slices; a state with no way
// on says so.

#include "frontend/hint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <thread>

#include "data/files.h"
#include "frontend/frontend_fixture.h"
#include "frontend/screen_text.h"
#include "solver/search.h"
#include "support/free_data.h"
#include "support/search_levels.h"

namespace quib {
namespace {

using test::SearchLevel;
using test::SearchLevelWorld;

void waitFor(Hint& hint) {
  while (hint.state() == Hint::State::Thinking) {
    hint.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST(Hint, IsTheFirstDecisionOfAWinFromTheSameState) {
  const SearchLevelWorld level(SearchLevel::BuilderThenBasher);
  const auto game = level.make();
  for (int t = 0; t < 120; ++t) game->tick();
  // The search a hint runs: one job, seeded by the tick it was asked at.
  Search search(*game, static_cast<uint32_t>(game->tickCount));
  SearchOptions options;
  options.seconds = 30;
  const SearchResult win = search.run(options);
  ASSERT_TRUE(win.found);
  for (const Hint::Mode mode : {Hint::Mode::Thread, Hint::Mode::Slices}) {
    Hint hint(mode);
    hint.ask(*game, 120, 30);
    EXPECT_EQ(hint.state(), Hint::State::Thinking);
    waitFor(hint);
    ASSERT_EQ(hint.state(), Hint::State::Found);
    EXPECT_EQ(hint.step(), win.plan.front());
    // Due as many frames on as the decision's tick lies ahead of the state's.
    EXPECT_EQ(hint.framesUntil(120), win.plan.front().tick - game->tickCount);
    EXPECT_EQ(hint.framesUntil(121), win.plan.front().tick - game->tickCount - 1);
  }
}

TEST(Hint, SaysWhenThereIsNoWay) {
  const SearchLevelWorld level(SearchLevel::NoExit);
  Hint hint(Hint::Mode::Slices);
  hint.ask(*level.make(), 0, 30);
  waitFor(hint);
  EXPECT_EQ(hint.state(), Hint::State::NoWay);
}

TEST(Hint, CanBeCancelledWhileThinking) {
  const SearchLevelWorld level(SearchLevel::OneDigger);
  Hint hint(Hint::Mode::Thread);
  hint.ask(*level.make(), 0, 30);
  hint.cancel();
  EXPECT_EQ(hint.state(), Hint::State::None);
}

// Steps the frontend until its hint is no longer thinking, at most its ten
// seconds and a little.
void stepWhileThinking(Frontend& f) {
  for (int i = 0; i < 2000 && f.units.play.hint.state() == Hint::State::Thinking; ++i) {
    f.update();
    std::this_thread::sleep_for(std::chrono::milliseconds(6));
  }
}

// Selects the hint's skill and clicks its trudgel where the pointer would
// be; true when the game took the skill.
bool clickHinted(Frontend& f) {
  const PlanStep step = f.units.play.hint.step();
  f.handleEvent(test::keyDown(static_cast<Key>(static_cast<int>(Key::Num1) + static_cast<int>(step.skill))));
  const Trudgel& t = f.game->trudgels[static_cast<size_t>(step.trudgel)];
  // The game's cursor is the pointer's point, 3 pixels left and 2 down.
  const float x = static_cast<float>(2 * (t.x - t.anim->footX + 6 - f.units.play.scrollX + 3));
  const float y = static_cast<float>(2 * (t.y - t.anim->footY + 6 - 2));
  const int before = f.game->skills[static_cast<size_t>(step.skill)];
  f.handleEvent(test::motion(x, y));
  f.handleEvent(test::buttonDown(x, y));
  f.handleEvent(test::buttonUp(x, y));
  return f.game->skills[static_cast<size_t>(step.skill)] == before - 1;
}

// Frame-steps to the hint's moment and clicks as the hint says.
// Fun 3, where one skill wins, wherever the order puts it.
void loadOneSkillLevel(Frontend& f) {
  const test::FreeLevel level = test::freeLevel("The floor gives way");
  f.loadLevel(level.rating, level.number);
}

bool followHint(Frontend& f) {
  for (int i = f.units.play.hint.framesUntil(f.timeline->frames()); i > 0; --i) {
    f.handleEvent(test::keyDown(Key::Period));
    f.handleEvent(test::keyUp(Key::Period));
  }
  return clickHinted(f);
}

class HintInPlay : public test::FrontendTest {
 protected:
  // Whether the play screen, drawn now, shows `text` in the middle of the view at row `top`.
  bool centred(int top, const std::string& text) {
    f->units.play.drawPlay();
    return test::panelTextAt(*f, (kLowWidth - 8 * static_cast<int>(text.size())) / 2, top, text);
  }
  // Fun 3, where one skill wins, some way in, with a hint asked for.
  void askOnFun3(int stepsIn = 80) {
    loadOneSkillLevel(*f);
    f->startPlaying();
    steps(stepsIn);
    press(Key::H);
  }
  // Pixels of the play screen's view in the cursor's colour, near (x, y) of the level.
  int ringPixelsNear(int x, int y) {
    f->units.play.drawPlay();
    int count = 0;
    const Bitmap& low = f->units.play.lowScreen;
    for (int dy = -10; dy <= 10; ++dy)
      for (int dx = -10; dx <= 10; ++dx) {
        const int sx = x - f->units.play.scrollX + dx;
        const int sy = y + dy;
        if (sx >= 0 && sx < low.width && sy >= 0 && sy < kPanelTop && low.at(sx, sy) == 3) ++count;
      }
    return count;
  }
};

TEST_F(HintInPlay, HKeyPausesThinksAndRingsTheTrudgel) {
  loadOneSkillLevel(*f);
  f->startPlaying();
  steps(80);
  const int frames = f->timeline->frames();
  const Game asked = *f->game;
  press(Key::H);
  EXPECT_TRUE(f->units.play.paused);
  EXPECT_EQ(f->units.play.hint.state(), Hint::State::Thinking);
  EXPECT_TRUE(centred(26, "THINKING"));
  stepWhileThinking(*f);
  EXPECT_EQ(f->timeline->frames(), frames) << "the game stays paused while the hint is thought about";
  ASSERT_EQ(f->units.play.hint.state(), Hint::State::Found);
  EXPECT_TRUE(f->units.play.hintsUsed);
  const PlanStep step = f->units.play.hint.step();
  ASSERT_GE(step.trudgel, 0);
  // Its win, played from the game as it was asked, wins.
  Game replayed = asked;
  PlanPlayer player(f->units.play.hint.plan());
  for (int t = 0; t < 20000 && !replayed.finished; ++t) {
    player.beforeTick(replayed);
    replayed.tick();
  }
  EXPECT_TRUE(replayed.result().passed);
  // Frame-stepping counts down; play let go stops at the moment, however far.
  const int due = f->units.play.hint.framesUntil(frames);
  EXPECT_EQ(due, step.tick - asked.tickCount);
  ASSERT_GT(due, 2);
  press(Key::Period);
  EXPECT_TRUE(centred(26, "HINT IN " + std::to_string(due - 1) + " FRAMES"));
  press(Key::P);
  for (int i = 0; i < 2 * due && !f->units.play.paused; ++i) steps(1);
  EXPECT_TRUE(f->units.play.paused);
  EXPECT_EQ(f->timeline->frames(), frames + due);
  EXPECT_TRUE(centred(26, "HINT NOW"));
  const Trudgel& t = f->game->trudgels[static_cast<size_t>(step.trudgel)];
  EXPECT_GT(ringPixelsNear(t.x, t.y - 5), 20);
  // Past its moment the hint is gone.
  press(Key::Period);
  EXPECT_EQ(f->units.play.hint.state(), Hint::State::None);
}

// While paused a click gives no skill (the option off), but at the hint's moment.
TEST_F(HintInPlay, OnlyItsMomentTakesAClickWhilePaused) {
  askOnFun3();
  stepWhileThinking(*f);
  ASSERT_EQ(f->units.play.hint.state(), Hint::State::Found);
  ASSERT_GT(f->units.play.hint.framesUntil(f->timeline->frames()), 0);
  ASSERT_FALSE(f->options.assignWhilePaused);
  EXPECT_FALSE(clickHinted(*f));
  EXPECT_TRUE(followHint(*f));
}

TEST_F(HintInPlay, TheSignOnThePanelAsksToo) {
  loadOneSkillLevel(*f);
  f->startPlaying();
  steps(40);
  click(2 * (kHintSignLeft + 7), 2 * 188);
  EXPECT_EQ(f->units.play.hint.state(), Hint::State::Thinking);
}

// The hint ends once it no longer speaks of the game: the player went back,
// made an input of their own or left the level, while it thought or after.
TEST_F(HintInPlay, EndsWhenThePlayerGoesBackActsOrLeaves) {
  const std::vector<std::pair<const char*, std::function<void()>>> ways{
      {"one frame back", [&] { press(Key::Comma); }},
      {"a second back", [&] { press(Key::Backspace); }},
      {"the release rate",
       [&] {
         send(test::keyDown(Key::Plus));
         steps(1);
         send(test::keyUp(Key::Plus));
       }},
      {"restart",
       [&] {
         send(InputEvent{.type = InputEvent::Type::KeyDown, .key = Key::R, .mods = kModCtrl});
         send(test::keyUp(Key::R));
       }},
      {"leaving", [&] { press(Key::Escape); }},
  };
  for (const bool found : {false, true}) {
    for (const auto& [way, act] : ways) {
      SCOPED_TRACE(std::string(way) + (found ? " once found" : " while thinking"));
      askOnFun3();
      if (found) stepWhileThinking(*f);
      ASSERT_EQ(f->units.play.hint.state(), found ? Hint::State::Found : Hint::State::Thinking);
      act();
      steps(1);
      EXPECT_EQ(f->units.play.hint.state(), Hint::State::None);
    }
  }
}

TEST_F(HintInPlay, NoWayFromHereSuggestsGoingBack) {
  // Fun 3 just after the nuke: nobody is left to save.
  loadOneSkillLevel(*f);
  f->startPlaying();
  steps(80);
  f->game->nuke();
  steps(2);
  press(Key::H);
  stepWhileThinking(*f);
  ASSERT_EQ(f->units.play.hint.state(), Hint::State::NoWay);
  EXPECT_TRUE(centred(4, "PAUSED"));
  EXPECT_TRUE(centred(26, "NO WAY FOUND FROM HERE"));
  EXPECT_TRUE(centred(48, "BACKSPACE GOES BACK"));
  press(Key::Backspace);
  EXPECT_EQ(f->units.play.hint.state(), Hint::State::None);
}

// A level won by following a hint says so on the result screen and in the
// replay index, in its line and in the kept replay's own record.
using HintKept = test::KeptTest;

TEST_F(HintKept, ALevelWonWithAHintIsMarked) {
  loadOneSkillLevel(*f);
  f->startPlaying();
  for (int i = 0; i < 80; ++i) f->update();
  // Hint after hint, each followed, until the level needs no more.
  for (int asked = 0; asked < 10 && f->units.play.hint.state() != Hint::State::PlayOn; ++asked) {
    press(Key::H);
    stepWhileThinking(*f);
    if (f->units.play.hint.state() != Hint::State::Found) break;
    ASSERT_TRUE(followHint(*f)) << "the hinted click is taken at its moment, while paused";
    f->update();
    EXPECT_EQ(f->units.play.hint.state(), Hint::State::None) << "a hint followed is done";
  }
  ASSERT_EQ(f->units.play.hint.state(), Hint::State::PlayOn);
  f->units.play.drawPlay();
  EXPECT_TRUE(test::panelTextAt(*f, (kLowWidth - 8 * 21) / 2, 48, "NO MORE SKILLS NEEDED"));
  press(Key::P);
  for (int i = 0; i < 20000 && f->screen == Screen::Playing; ++i) f->update();
  ASSERT_EQ(f->screen, Screen::Result);
  ASSERT_TRUE(f->result.passed);
  EXPECT_EQ(test::drawnMenuLine(*f, 240), "Won with the help of hints");
  const std::vector<ReplayEntry> kept = f->library.of(f->dataKey);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(kept[0].hints);
  const Bytes index = readFile(pref() + "replays/index.txt");
  const std::string line =
      kept[0].file + " " + std::to_string(kept[0].saved) + " " + std::to_string(kept[0].needed) + " 1h ";
  EXPECT_NE(std::string(index.begin(), index.end()).find(line), std::string::npos);
  // Opened again, and with its index gone, the library still knows.
  std::filesystem::remove(pref() + "replays/index.txt");
  const auto again = make();
  ASSERT_EQ(again->library.of(again->dataKey).size(), 1u);
  EXPECT_TRUE(again->library.of(again->dataKey)[0].hints);
}

TEST(HintMark, TheIndexLineMarksItsPassedField) {
  ReplayEntry hinted{"0-03-20240501-120007.lrp", 0, 2, test::kNoon, 100, 50, true, "levels 0123", true};
  ReplayEntry plain = hinted;
  plain.file = "0-03-20240501-120008.lrp";
  plain.when.second = 8;
  plain.hints = false;
  const std::string text = replayIndexText({hinted, plain});
  EXPECT_NE(text.find(hinted.file + " 100 50 1h levels 0123\n"), std::string::npos);
  EXPECT_NE(text.find(plain.file + " 100 50 1 levels 0123\n"), std::string::npos);
  std::vector<ReplayEntry> read;
  EXPECT_TRUE(readReplayIndex(text, read));
  EXPECT_EQ(read, (std::vector<ReplayEntry>{hinted, plain}));
  for (const char* bad : {" 100 50 h ", " 100 50 2h ", " 100 50 1hh ", " 100 50 1H "}) {
    std::vector<ReplayEntry> none;
    EXPECT_FALSE(readReplayIndex("quibrant replay index 2\n" + plain.file + bad + "levels 0123\n", none)) << bad;
  }
}

}  // namespace
}  // namespace quib
