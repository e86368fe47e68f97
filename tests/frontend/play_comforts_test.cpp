// SPDX-License-Identifier: GPL-3.0-or-later
// The play comforts beyond the original controls, driven as a player would:
// frame step and going back, restart, the speeds, PAUSED, the wheel, the
// start view, and watching a replay (followed, gone back in, taken over).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/files.h"
#include "frontend_fixture.h"
#include "game/level_world.h"
#include "game/trace.h"
#include "screen_text.h"
#include "support/free_data.h"

namespace quib::test {
namespace {

// Plays levels by sending input and stepping the Frontend, and checks the game through three
// views: the text of its whole state, the timeline's frame count, and the replay written when the
// level ends. Comparing state texts shows that going back restores a game exactly, and playing
// last.lrp in a game without a Frontend shows that the recording holds what the player kept. The
// remaining tests look at scrolling, the selected skill and the words drawn on the play screen.
class ComfortTest : public FrontendTest {
 protected:
  std::string state() const { return traceBlock(*f->game, "", {}); }
  int frames() const { return f->timeline->frames(); }
  // The game's recorded input written as last.lrp by ending the level.
  Replay endAndReadLastReplay() {
    // Removes an earlier file first, so that a level which fails to write its replay cannot pass
    // with an old one.
    std::remove((prefDir() + "last.lrp").c_str());
    press(Key::Escape);
    EXPECT_EQ(f->screen, Screen::Result);
    const Bytes text = readFile(prefDir() + "last.lrp");
    Replay replay;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(Replay::parse(std::string(text.begin(), text.end()), replay));
    return replay;
  }
  // The level's state after `replay` and the one more tick that ends it.
  std::string replayed(const Replay& replay) {
    const LevelWorld world(freeDataDir(), replay.rating, replay.number);
    // A fresh game with no Frontend round it, so the result depends on the level and the replay
    // alone.
    const auto game = world.makeGame();
    game->play(replay);
    return traceBlock(*game, "", {});
  }
  InputEvent withMods(Key key, uint8_t mods) { return keyEvent(InputEvent::Type::KeyDown, key, mods); }
};

TEST_F(ComfortTest, LevelOpensAtItsStartUntilThePointerShowsItself) {
  f->loadLevel(0, 3);
  f->startPlaying();
  const int start = f->currentLevel.startX;
  // Starting at the left edge, the view could not scroll left, and the checks below would prove
  // nothing.
  ASSERT_GE(start, 80) << "a level that does not start at the left edge";
  steps(60);
  EXPECT_EQ(f->units.play.scrollX, start) << "the pointer's position is unknown: mouseX 0 must not scroll";
  send(motion(0, 100));
  steps(1);
  // A pointer at the left edge scrolls the view by 8 for each step, so one step shows exactly one
  // move.
  EXPECT_EQ(f->units.play.scrollX, start - 8);
  send(plainEvent(InputEvent::Type::PointerLeave));
  steps(5);
  EXPECT_EQ(f->units.play.scrollX, start - 8) << "not while the pointer is outside the window";
  send(motion(0, 100));
  steps(1);
  EXPECT_EQ(f->units.play.scrollX, start - 16);
  f->startPlaying();
  steps(10);
  EXPECT_EQ(f->units.play.scrollX, start) << "each level waits for its own pointer event";
}

TEST_F(ComfortTest, FrameStepWhilePausedIsAnOrdinaryStep) {
  f->startPlaying();
  steps(30);
  press(Key::P);
  // Steps taken while paused add no frame: the count is still 30 before the period key makes it
  // 31.
  steps(3);
  const int ticks = f->game->tickCount;
  press(Key::Period);
  EXPECT_EQ(frames(), 31);
  EXPECT_EQ(f->game->tickCount, ticks + 1);
  for (const ReplayEvent& e : f->game->events) EXPECT_FALSE(e.type == 'P' && e.tick == ticks) << "not a paused step";
  // The second argument marks the event as a repeat from a key held down.
  send(keyDown(Key::Period, true));
  EXPECT_EQ(frames(), 31) << "a held period does not repeat";
  steps(2);
  EXPECT_EQ(frames(), 31);
  press(Key::P);
  press(Key::Period);
  EXPECT_EQ(frames(), 31) << "only while paused";
}

TEST_F(ComfortTest, GoingBackRestoresTheEarlierStates) {
  playUpAndOver(3);
  // Index and frame number agree: entry 0 is the state before the first update, entry 59 the one
  // after 59 updates.
  std::vector<std::string> after{""};  // the state after each frame, by frame
  f->startPlaying();
  after[0] = state();
  for (int i = 0; i < 60; ++i) {
    f->update();
    after.push_back(state());
  }
  press(Key::Comma);
  EXPECT_EQ(frames(), 60) << "comma only while paused";
  press(Key::P);
  press(Key::Comma);
  EXPECT_EQ(frames(), 59);
  EXPECT_EQ(state(), after[59]);
  send(keyDown(Key::Comma, true));
  EXPECT_EQ(frames(), 59) << "a held comma does not repeat";
  // Backspace goes back 17 frames: from 59 to 42, then 25, then 8. The fourth would pass the
  // beginning and stops at frame 0.
  press(Key::Backspace);
  EXPECT_EQ(state(), after[42]);
  send(keyDown(Key::Backspace, true));
  EXPECT_EQ(state(), after[25]) << "Backspace repeats while held";
  send(keyDown(Key::Backspace, true));
  send(keyDown(Key::Backspace, true));
  EXPECT_EQ(state(), after[0]);
  press(Key::P);
  steps(40);
  press(Key::Backspace);
  // 40 frames were played from the start, and 40 - 17 is 23.
  EXPECT_EQ(state(), after[23]) << "also when not paused";
  f->update();
  // With no new input the game must run as it did the first time, so frame 24 matches its old
  // state.
  EXPECT_EQ(state(), after[24]) << "and play goes on from there";
}

// Whatever the player went back over is gone from last.lrp: replayed, it
// gives the game as the player left it.
TEST_F(ComfortTest, LastReplayIsTheKeptTimeline) {
  playUpAndOver(2);
  f->game->skills[0] = 5;
  const auto climb = [this](size_t i) {
    const Trudgel& t = f->game->trudgels[i];
    // Puts the trudgel near the middle of the view, within the scroll limits, so that the click
    // lands in the view.
    f->units.play.scrollX = std::clamp(t.x - 160, 0, 1280);
    // From level to play screen by taking off the scroll, then doubled for the frame. A trudgel at
    // x 500 gives scroll 340 and a click at 2 * (160 + 3) = 326.
    click(static_cast<float>(2 * (t.x - f->units.play.scrollX + 3)), static_cast<float>(2 * (t.y - 6)));
  };
  climb(0);
  ASSERT_TRUE(f->game->trudgels[0].isClimber) << "the click gave the skill";
  steps(10);
  // Goes back 17 frames when only 10 have passed since the click, so the skill given there is
  // undone and must be missing from the replay.
  press(Key::Backspace);
  EXPECT_FALSE(f->game->trudgels[0].isClimber);
  steps(30);
  climb(1);
  steps(20);
  // Taken before the level is ended, as this is the state the replay has to reach.
  const std::string left = state();
  const Replay replay = endAndReadLastReplay();
  EXPECT_EQ(replayed(replay), left);
}

TEST_F(ComfortTest, CtrlRRestartsAndRecordsAfresh) {
  f->startPlaying();
  steps(40);
  send(motion(300, 100));
  press(Key::R);
  EXPECT_EQ(frames(), 40) << "R alone does nothing";
  send(withMods(Key::R, kModCtrl));
  EXPECT_EQ(f->screen, Screen::Playing);
  EXPECT_EQ(f->game->tickCount, 0);
  EXPECT_TRUE(f->game->events.empty());
  EXPECT_EQ(frames(), 0);
  steps(5);
  // Five frames, not 45: what was recorded before the restart is gone.
  EXPECT_EQ(endAndReadLastReplay().frames, 5);
}

TEST_F(ComfortTest, SpeedKeys) {
  struct Case {
    std::vector<InputEvent> keys;
    int framesInFourSteps;
    bool fastDisplay;
  };
  const InputEvent fast = keyDown(Key::F);
  const InputEvent shiftF = withMods(Key::F, kModShift);
  const InputEvent s = keyDown(Key::S);
  // In four steps normal speed plays 4 frames, fast 16, turbo 64 and slow 2. F and Shift+F go to
  // their speed from normal or a slower one, but F in turbo goes back to normal, as does Shift+F
  // pressed twice. S gives slow from any speed, and a second S normal again.
  const Case cases[] = {
      {{}, 4, false},
      {{fast}, 16, true},
      {{shiftF}, 64, true},
      {{fast, shiftF}, 64, true},
      {{shiftF, fast}, 4, false},
      {{shiftF, shiftF}, 4, false},
      {{s}, 2, false},
      {{fast, s}, 2, false},
      {{shiftF, s}, 2, false},
      {{s, fast}, 16, true},
      {{s, s}, 4, false},
  };
  for (const Case& c : cases) {
    // Starting afresh also sets the speed back to normal; otherwise a case would begin at the
    // speed the last one left.
    f->startPlaying();
    for (const InputEvent& key : c.keys) send(key);
    const int before = frames();
    steps(4);
    EXPECT_EQ(frames() - before, c.framesInFourSteps) << "case " << &c - cases;
    EXPECT_EQ(f->units.play.fastForward, c.fastDisplay) << "case " << &c - cases;
  }
}

// Each speed has its word in the time's place, TURBO a column earlier for
// its fifth letter; a watched replay and one taken over say so over the view.
TEST_F(ComfortTest, EachSpeedAndAWatchedReplayShowTheirOwnWord) {
  f->startPlaying();
  steps(3);
  const auto timeText = [this] {
    f->units.play.drawPlay();
    std::string line = panelLine(*f);
    std::replace(line.begin(), line.end(), '0', 'O');  // the same glyph
    // The word begins at column 30 or 31. The search for its end starts at 32, beyond the blank in
    // front of a four-letter word, so " TIME" and "TURBO" both come out as five characters.
    return line.substr(30, line.find(' ', 32) - 30);
  };
  EXPECT_EQ(timeText(), " TIME");
  press(Key::F);
  EXPECT_EQ(timeText(), " FAST");
  send(withMods(Key::F, kModShift));
  EXPECT_EQ(timeText(), "TURBO");
  press(Key::S);
  EXPECT_EQ(timeText(), " SLOW");
  const auto noteAtLeft = [this](const std::string& text) {
    f->units.play.drawPlay();
    return panelTextAt(*f, 4, 4, text);
  };
  EXPECT_FALSE(noteAtLeft("REPLAY")) << "the player's own game";
  f->watchReplay(readSolution(0, 5));
  steps(5);
  EXPECT_TRUE(noteAtLeft("REPLAY"));
  press(Key::T);
  EXPECT_TRUE(noteAtLeft("TAKEN OVER"));
  press(Key::T);
  EXPECT_TRUE(noteAtLeft("TAKEN OVER")) << "a second T changes nothing";
  send(withMods(Key::R, kModCtrl));
  EXPECT_FALSE(noteAtLeft("TAKEN OVER")) << "a restarted level is the player's own";
}

TEST_F(ComfortTest, PausedShowsOverTheView) {
  f->startPlaying();
  steps(40);
  f->units.play.drawPlay();
  // A copy made before the pause. No step is taken between the two drawings, so a difference can
  // only come from pausing.
  const Bitmap running = f->units.play.lowScreen;
  press(Key::P);
  f->units.play.drawPlay();
  int plate = 0, changed = 0;
  for (int y = 0; y < 24; ++y) {
    for (int x = 120; x < 200; ++x) {
      plate += f->units.play.lowScreen.at(x, y) == 0;
      changed += f->units.play.lowScreen.at(x, y) != running.at(x, y);
    }
  }
  EXPECT_GT(plate, 300) << "a black plate";
  EXPECT_GT(changed, 100);
  for (int x = 0; x < 320; ++x)
    EXPECT_EQ(f->units.play.lowScreen.at(x, 100), running.at(x, 100)) << "the rest of the view stays";
}

TEST_F(ComfortTest, WheelSelectsTheNeighbouringSkill) {
  f->startPlaying();
  const auto wheel = [this](float amount) {
    InputEvent e = pointerEvent(InputEvent::Type::Wheel, 300, 100);
    e.wheel = amount;
    send(e);
  };
  struct Case {
    float wheel;
    int skill;
  };
  // Starts with skill 0 selected, where wheel up has nowhere to go. Only the sign of the amount
  // counts: -2.5 moves one skill, from 1 to 2, and 0 moves none.
  for (const Case& c : {Case{1, 0}, Case{-1, 1}, Case{-2.5f, 2}, Case{1, 1}, Case{0, 1}}) {
    wheel(c.wheel);
    EXPECT_EQ(f->units.play.skill, c.skill) << c.wheel;
  }
  // Ten moves down are more than there are skills left, so the selection must stop at the last
  // one, 7.
  for (int i = 0; i < 10; ++i) wheel(-1);
  EXPECT_EQ(f->units.play.skill, 7);
  f->goToMenu();
  wheel(1);
  EXPECT_EQ(f->units.play.skill, 7) << "only in play";
}

// A watched replay whose cursor visits places far apart.
// On "Up and over", whose view scrolls as far as 1400.
Replay wanderingCursor() {
  Replay replay;
  const FreeLevel level = freeLevel("Up and over");
  replay.rating = level.rating;
  replay.number = level.number;
  replay.frames = 400;
  // Tick, type, x and y come first in an event: the cursor is at x 1000 from tick 2, at 700 from
  // 60, at 800 from 80 and at 1400 from 100.
  replay.events = {{2, 'C', 1000, 80, 0}, {60, 'C', 700, 80, 0}, {80, 'C', 800, 80, 0}, {100, 'C', 1400, 80, 0}};
  return replay;
}

TEST_F(ComfortTest, WatchedViewFollowsTheCursorUntilThePlayerScrolls) {
  f->watchReplay(wanderingCursor());
  // The cursor's column on the play screen; the middle that the view keeps it in runs from 80 to
  // 239.
  const auto column = [this] { return f->game->cursorX + 3 - f->units.play.scrollX; };
  steps(10);
  EXPECT_GE(column(), 80);
  EXPECT_LE(column(), 239);
  send(keyDown(Key::Left));
  steps(10);
  send(keyUp(Key::Left));
  const int left = f->units.play.scrollX;
  EXPECT_GT(column(), 239) << "the player scrolled the cursor out of the middle";
  // For 700 to lie left of the middle and 800 inside it, scrollX must now be between 624 and 723.
  // A change to the scrolling speed can break this.
  steps(50);  // the cursor jumps to 700, still outside the middle
  EXPECT_EQ(f->units.play.scrollX, left);
  steps(20);  // to 800, inside the middle of the player's view: followed again
  EXPECT_EQ(f->units.play.scrollX, left);
  steps(20);  // to 1400
  // The view moves just far enough to bring the cursor to the edge of the middle: 1400 + 3 - 239
  // puts scrollX at 1164.
  EXPECT_EQ(column(), 239);
}

TEST_F(ComfortTest, GoingBackWhileWatchingPlaysTheSameLevel) {
  const Replay replay = readSolution(0, 12);
  f->watchReplay(replay);
  steps(300);
  press(Key::Backspace);
  press(Key::Backspace);
  // Two times 17 frames back leaves 266. Two single steps on and one back then make 267, which is
  // 300 - 33.
  EXPECT_EQ(frames(), 300 - 34);
  press(Key::P);
  press(Key::Period);
  press(Key::Period);
  press(Key::Comma);
  EXPECT_EQ(frames(), 300 - 33);
  press(Key::P);
  for (int i = 0; i < replay.frames && f->screen == Screen::Playing; ++i) f->update();
  ASSERT_EQ(f->screen, Screen::Result);
  EXPECT_TRUE(f->result.passed);
  // The recording must equal the replay again: the events gone back over are neither doubled nor
  // lost, and the pause and the single steps add none.
  EXPECT_EQ(f->game->events, replay.events);
}

TEST_F(ComfortTest, TTakesOverAWatchedReplay) {
  const Replay replay = readSolution(0, 12);
  f->watchReplay(replay);
  steps(200);
  // Events before this tick came from the replay; from here on they are the player's.
  const int at = f->game->tickCount;
  press(Key::T);
  EXPECT_FALSE(f->feed);
  // The nuke takes two presses of F12.
  press(Key::F12);
  press(Key::F12);
  EXPECT_TRUE(f->game->nuking) << "the player's input reaches the game";
  steps(20);
  const std::string left = state();
  const Replay kept = endAndReadLastReplay();
  std::vector<ReplayEvent> before;
  for (const ReplayEvent& e : replay.events) {
    if (e.tick < at) before.push_back(e);
  }
  // Must be fatal: with fewer events than that, the range built in the next check would run past
  // the end.
  ASSERT_GE(kept.events.size(), before.size());
  EXPECT_EQ(std::vector<ReplayEvent>(kept.events.begin(), kept.events.begin() + before.size()), before);
  // The kept replay is the watched beginning and the player's own ending in one, and played alone
  // it has to reach the same state.
  EXPECT_EQ(replayed(kept), left);
}

}  // namespace
}  // namespace quib::test
