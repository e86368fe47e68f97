// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>

#include "frontend_fixture.h"

namespace quib::test {
namespace {

// Drives the play screen with made-up input events and single updates, then checks the front end,
// its play unit and the running game. Event coordinates are window pixels, two for each pixel of
// the low-resolution screen, hence the 2 * in many calls. A test that assigns a skill first runs
// firstFreeWalker, which advances the game, and only then pointAt, because the pointer position
// holds only while the trudgel stays where it is. Several tests set fields such as scrollX or
// lastTimeTap directly, to start from a known state.
class PlayTest : public FrontendTest {
 protected:
  // Moves the pointer so that the game's cursor lands on trudgel i.
  void pointAt(int i) {
    const Trudgel& t = f->game->trudgels[i];
    // The box's corner is held at 0 at the level's edge, and 6 more pixels lead inside it.
    const int cx = std::max(t.x - t.anim->footX, 0) + 6;
    const int cy = std::max(t.y - t.anim->footY, 0) + 6;
    // The view is centred on the target where the scroll range allows. With cx 506, scrollX
    // becomes 346.
    f->units.play.scrollX = std::clamp(cx - 160, 0, 1280);
    // The +3 and -2 undo the offset between pointer and game cursor. For cx 506 and scrollX 346
    // the pointer goes to 2 * (160 + 3) = 326.
    send(motion(static_cast<float>(2 * (cx - f->units.play.scrollX + 3)), static_cast<float>(2 * (cy - 2))));
  }
  // Runs until a walker without abilities is out; its index.
  int firstFreeWalker() {
    // The search comes before the update, so a walker already out costs no step. After 500 updates
    // the result is -1, which callers must assert against before using it as an index.
    for (int step = 0; step < 500; ++step) {
      if (const int i = freeWalker(); i >= 0) return i;
      f->update();
    }
    return -1;
  }
  int freeWalker() {
    for (size_t i = 0; i < f->game->trudgels.size(); ++i) {
      const Trudgel& t = f->game->trudgels[i];
      if (!t.removed && t.action == Action::Walker && !t.isClimber) return static_cast<int>(i);
    }
    return -1;
  }
};

TEST_F(PlayTest, SkillKeysAndButtonsSelect) {
  f->startPlaying();
  struct Case {
    Key key;
    int skill;
  };
  // The digits 1 to 8 and the keys F3 to F10 both stand for skills 0 to 7.
  for (const Case& c : {Case{Key::Num1, 0}, Case{Key::Num8, 7}, Case{Key::Num4, 3}, Case{Key::F3, 0}, Case{Key::F10, 7},
                        Case{Key::F6, 3}}) {
    press(c.key);
    EXPECT_EQ(f->units.play.skill, c.skill) << c.key;
  }
  // Window x 132 is 66 on the low screen, and 66 / 16 gives button 4.
  click(2 * 16 * 4 + 4, 2 * 180);  // panel button 4: skill 2
  EXPECT_EQ(f->units.play.skill, 2);
  // A number beyond the eight skills must leave the selection alone.
  f->units.play.selectSkill(10);
  EXPECT_EQ(f->units.play.skill, 2);
}

TEST_F(PlayTest, WhilePausedAClickAssignsOnlyWithTheOptionAndIsRecorded) {
  playUpAndOver(1);
  const int i = firstFreeWalker();
  ASSERT_GE(i, 0);
  f->game->skills[0] = 5;
  press(Key::P);
  steps(3);
  pointAt(i);
  click(static_cast<float>(f->mouseX), static_cast<float>(f->mouseY));
  EXPECT_FALSE(f->game->trudgels[i].isClimber) << "off by default";
  f->options.assignWhilePaused = true;
  // The same click at the same place as before, so only the option can make the difference.
  click(static_cast<float>(f->mouseX), static_cast<float>(f->mouseY));
  EXPECT_TRUE(f->game->trudgels[i].isClimber);
  EXPECT_EQ(f->game->skills[0], 4);
  // Paused steps follow the assignment before play resumes, so the replay has to reproduce those
  // as well.
  steps(2);
  press(Key::P);
  steps(20);
  Game again(f->currentLevel, *f->graphicSet, f->specialSet.get(), f->animSet, f->mainData);
  again.play(f->game->recording(0, 0));
  EXPECT_TRUE(again.trudgels[i].isClimber) << "the replay gives the skill where play did";
  // Equal events show that the replayed game recorded the same inputs at the same ticks, not just
  // the same outcome.
  EXPECT_EQ(again.events, f->game->events);
}

TEST_F(PlayTest, ClickOnATrudgelAssignsTheSelectedSkill) {
  playUpAndOver(1);
  const int i = firstFreeWalker();
  ASSERT_GE(i, 0);
  f->game->skills[0] = 5;
  pointAt(i);
  // Without this check a click landing on another trudgel, or on none, would look like a failed
  // assignment.
  ASSERT_EQ(f->game->hovered, i);
  send(buttonDown(static_cast<float>(f->mouseX), static_cast<float>(f->mouseY), MouseButton::Right));
  EXPECT_FALSE(f->game->trudgels[i].isClimber) << "a right click assigns nothing";
  EXPECT_TRUE(f->preferWalkers);
  // The right button is still down here. The front end's flag follows the button, while the game's
  // own flag is set with the assignment.
  send(buttonDown(static_cast<float>(f->mouseX), static_cast<float>(f->mouseY)));
  EXPECT_TRUE(f->game->trudgels[i].isClimber);
  EXPECT_EQ(f->game->skills[0], 4);
  EXPECT_TRUE(f->game->preferWalkers) << "the held right button goes with the assignment";
  send(buttonUp(0, 0, MouseButton::Right));
  EXPECT_FALSE(f->preferWalkers);
}

TEST_F(PlayTest, PauseStopsTheGameClockAndFastForwardRunsFourFrames) {
  f->startPlaying();
  steps(2);
  const int before = f->game->tickCount;
  const auto pausedTicks = [&] {
    return std::count_if(f->game->events.begin(), f->game->events.end(),
                         [](const ReplayEvent& e) { return e.type == 'P'; });
  };
  press(Key::P);
  steps(3);
  EXPECT_TRUE(f->units.play.paused);
  EXPECT_EQ(pausedTicks(), 3) << "paused steps call tickPaused instead of tick";
  // The tick count goes on during a pause, so the difference of 3 comes from the paused steps
  // alone.
  EXPECT_EQ(f->game->tickCount, before + 3);
  click(2 * 165, 2 * 185);  // pause button
  EXPECT_FALSE(f->units.play.paused);
  press(Key::F);
  f->update();
  // One update under fast forward makes four ticks: 3 paused ones and 4 running ones since the
  // count was taken.
  EXPECT_EQ(f->game->tickCount, before + 3 + 4);
  EXPECT_EQ(pausedTicks(), 3);
  // A double tap on the time display toggles fast forward back.
  click(2 * 260, 2 * 165);
  f->update();
  click(2 * 260, 2 * 165);
  EXPECT_FALSE(f->units.play.fastForward);
}

TEST_F(PlayTest, ReleaseRateButtonsOnlyWhileRunningKeysAlways) {
  f->startPlaying();
  const int start = f->game->releaseRate;
  // Low x 20 lies on button 1, which raises the rate. Low x 4 further down is button 0. The change
  // lasts until the button is released.
  send(buttonDown(2 * 20, 2 * 185));
  EXPECT_EQ(f->units.play.rateChange, 1);
  EXPECT_FALSE(f->units.play.rateFromKeys);
  steps(20);
  send(buttonUp(2 * 20, 2 * 185));
  EXPECT_EQ(f->units.play.rateChange, 0);
  const int raised = f->game->releaseRate;
  // The rise has to be real, since the F1 check at the end compares against the raised rate.
  ASSERT_GT(raised, start);

  f->units.play.paused = true;
  send(buttonDown(2 * 4, 2 * 185));
  EXPECT_EQ(f->units.play.rateChange, 0);
  steps(10);
  send(buttonUp(2 * 4, 2 * 185));
  EXPECT_EQ(f->game->releaseRate, raised) << "panel buttons do nothing while paused";
  send(keyDown(Key::F1));
  EXPECT_EQ(f->units.play.rateChange, -1);
  EXPECT_TRUE(f->units.play.rateFromKeys);
  steps(10);
  send(keyUp(Key::F1));
  EXPECT_EQ(f->units.play.rateChange, 0);
  EXPECT_LT(f->game->releaseRate, raised) << "keys still change the rate while paused";
}

TEST_F(PlayTest, NukeNeedsTwoPressesWithinFiveSteps) {
  f->startPlaying();
  press(Key::F12);
  steps(6);
  press(Key::F12);
  EXPECT_FALSE(f->game->nuking || f->game->nukeArming) << "presses six steps apart";
  // The late press six steps after the first opened a pair of its own. Five steps on, the next
  // press is just in time to complete it.
  steps(5);
  press(Key::F12);
  EXPECT_TRUE(f->game->nuking || f->game->nukeArming);
  // Completing a pair resets the remembered step to -100, so a further press cannot pair with one
  // already used.
  EXPECT_EQ(f->units.play.lastNukePress, -100);
  press(Key::F12);
  EXPECT_EQ(f->units.play.lastNukePress, f->stepCount) << "a third press starts a new pair";
}

TEST_F(PlayTest, TimeTapWindowAndLongTouch) {
  f->startPlaying();
  for (auto [gap, toggles] : {std::pair{7, true}, std::pair{8, false}}) {
    f->units.play.fastForward = false;
    // Otherwise the first tap could pair with the last tap of the case before.
    f->units.play.lastTimeTap = -100;
    click(2 * 260, 2 * 165);
    steps(gap);
    click(2 * 260, 2 * 165);
    EXPECT_EQ(f->units.play.fastForward, toggles) << "second tap " << gap << " steps later";
  }
  f->units.play.fastForward = false;
  // A touch held for 6 steps assigns with preferWalkers; 5 steps do not.
  for (auto [held, prefer] : {std::pair{5, false}, std::pair{6, true}}) {
    send(buttonDown(300, 100, MouseButton::Left, kTouch));
    steps(held);
    send(buttonUp(300, 100, MouseButton::Left, kTouch));
    EXPECT_EQ(f->game->preferWalkers, prefer) << "held " << held << " steps";
    EXPECT_FALSE(f->preferWalkers);
  }
}

TEST_F(PlayTest, KeyScrollingRepeatsAndEdges) {
  f->startPlaying();
  f->units.play.scrollX = 100;
  // The pointer rests in mid-screen so that edge scrolling adds nothing to the 8 pixels per update
  // from the key.
  send(motion(320, 100));
  send(keyDown(Key::Right));
  f->update();
  EXPECT_EQ(f->units.play.scrollX, 108);
  send(keyDown(Key::Right, true));
  f->update();
  EXPECT_EQ(f->units.play.scrollX, 116);
  // The newer key takes over while the older is still down, and letting go of the older must not
  // stop the scrolling.
  send(keyDown(Key::Left));
  send(keyUp(Key::Right));
  EXPECT_EQ(f->units.play.scrollDir, -1);
  send(keyDown(Key::Right));
  send(keyUp(Key::Left));
  EXPECT_EQ(f->units.play.scrollDir, 1);
  send(keyUp(Key::Right));
  EXPECT_EQ(f->units.play.scrollDir, 0);
  send(keyDown(Key::P, true));
  EXPECT_FALSE(f->units.play.paused) << "repeats other than the arrows are ignored in play";

  send(motion(0, 100));
  f->update();
  EXPECT_EQ(f->units.play.scrollX, 108);
  send(motion(639, 100));
  f->update();
  EXPECT_EQ(f->units.play.scrollX, 116);
  send(motion(639, 330));
  f->update();
  EXPECT_EQ(f->units.play.scrollX, 116) << "no edge scrolling over the panel";
  // One 8 pixel step from 1276 would reach 1284, so the view has to stop at 1280. The pointer
  // beyond the window is held to 639 and still counts as on the edge.
  f->units.play.scrollX = 1276;
  send(motion(700, 100));
  EXPECT_EQ(f->mouseX, 639);
  f->update();
  EXPECT_EQ(f->units.play.scrollX, 1280);
}

TEST_F(PlayTest, MinimapClicksCentreTheView) {
  f->startPlaying();
  // One minimap pixel covers 16 level pixels: 250 is 32 right of 218, and 32 * 16 = 512. For 307
  // the sum is 89 * 16 = 1424, held to 1280.
  for (auto [x, want] : {std::pair{217, 0}, std::pair{218, 0}, std::pair{250, 512}, std::pair{307, 1280}}) {
    click(static_cast<float>(2 * x), 2 * 185);
    EXPECT_EQ(f->units.play.scrollX, want) << x;
  }
}

TEST_F(PlayTest, TouchDragScrollsAndATapAssigns) {
  playUpAndOver(1);
  f->units.play.scrollX = 400;
  send(buttonDown(300, 100, MouseButton::Left, kTouch));
  EXPECT_TRUE(f->units.play.dragging);
  send(motion(312, 100, kTouch));
  EXPECT_EQ(f->units.play.scrollX, 400) << "12 pixels are still a tap";
  send(motion(287, 100, kTouch));
  // The 13 pixels from the touch's start at 300 are 6 whole low pixels, and dragging left moves
  // the view right: 400 + 6.
  EXPECT_EQ(f->units.play.scrollX, 406);
  send(buttonUp(287, 100, MouseButton::Left, kTouch));
  EXPECT_FALSE(f->units.play.dragging);

  const int i = firstFreeWalker();
  ASSERT_GE(i, 0);
  f->game->skills[0] = 3;
  pointAt(i);
  const float x = static_cast<float>(f->mouseX);
  const float y = static_cast<float>(f->mouseY);
  send(buttonDown(x, y, MouseButton::Left, kTouch));
  // A finger that slips by exactly 12 pixels still makes a tap, so the skill is assigned.
  send(motion(x + 12, y, kTouch));
  send(buttonUp(x + 12, y, MouseButton::Left, kTouch));
  EXPECT_TRUE(f->game->trudgels[i].isClimber);
  EXPECT_FALSE(f->preferWalkers);
}

TEST_F(PlayTest, FinishedGameShowsTheResult) {
  f->startPlaying();
  f->units.play.fastForward = true;
  // The bound turns a game that never ends into a failed check instead of a hanging test.
  for (int i = 0; i < 20000 && f->screen == Screen::Playing; ++i) f->update();
  EXPECT_EQ(f->screen, Screen::Result);
  EXPECT_TRUE(f->game->finished);
  EXPECT_EQ(f->result.total, f->game->result().total);
}

}  // namespace
}  // namespace quib::test
