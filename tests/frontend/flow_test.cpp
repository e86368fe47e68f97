// SPDX-License-Identifier: GPL-3.0-or-later

#include <filesystem>
#include <fstream>
#include <sstream>

#include "frontend/access_code.h"
#include "frontend_fixture.h"
#include "game/replay.h"

namespace quib::test {
namespace {

// Drives a Frontend through its screens with made-up key, mouse and finger events, then checks the
// screen, selection and per-screen state they leave. Tests start from the fixture's fresh
// frontend, on the menu at rating 0, level 0. Time passes only through steps, update or menuTick,
// so waits are counted exactly and nothing sleeps. Loops over cases reuse one frontend, so each
// round first puts it back with goToMenu, menuSelect or loadLevel.
TEST_F(FrontendTest, ConstructionClampsTheSelectionAndShowsTheMenu) {
  EXPECT_EQ(f->screen, Screen::Menu);
  // Ratings run from 0 to 3 and levels from 0 to 29. Each is clamped on its own: 7 becomes 3 while
  // -2 becomes 0.
  Frontend high(freeDataDir(), 7, -2, silent());
  EXPECT_EQ(high.rating, 3);
  EXPECT_EQ(high.levelNumber, 0);
  Frontend far(freeDataDir(), 1, 40, silent());
  EXPECT_EQ(far.levelNumber, 29);
}

TEST_F(FrontendTest, MenuTicksFollowTheirOwnClock) {
  f->update();
  EXPECT_EQ(f->units.menu.menuFrame, 4);
  EXPECT_EQ(f->units.menu.menuClock, 11517);
  // The first update moves menuFrame by 4 and the second by 5, so an update does not stand for a
  // fixed number of menu frames.
  f->update();
  EXPECT_EQ(f->units.menu.menuFrame, 9);
}

TEST_F(FrontendTest, FirstBlinkAnimatesAfter41TicksFor16AndThenEvery417) {
  MenuScreen::Blink& b = f->units.menu.blinks[0];
  const auto animating = [&] { return b.timer >= -16 && b.timer <= -1; };
  // Calls menuTick directly, since one update may move the menu by several frames. Ticks 41 to 56
  // animate and tick 57 ends it; 400 more reach tick 457, and the next, 458, is 41 + 417.
  for (int t = 0; t < 40; ++t) f->units.menu.menuTick();
  EXPECT_FALSE(animating());
  int shown = 0;
  for (int t = 0; t < 16; ++t) {
    f->units.menu.menuTick();
    shown += animating();
  }
  EXPECT_EQ(shown, 16);
  f->units.menu.menuTick();
  EXPECT_FALSE(animating());
  for (int t = 0; t < 400; ++t) f->units.menu.menuTick();
  EXPECT_FALSE(animating());
  f->units.menu.menuTick();
  EXPECT_TRUE(animating());
}

TEST_F(FrontendTest, MenuIconsSelectTheirCommandsWithEitherButton) {
  struct Case {
    float x, y;
    MouseButton button;
    Screen screen;
  };
  // The last two cases miss: x 67 is one pixel left of the hit at 68, and (200, 210) lies between
  // the code icon, hit at y 150, and quit, hit at y 230.
  for (const Case& c :
       {Case{68, 145, MouseButton::Left, Screen::Preview}, Case{187, 205, MouseButton::Right, Screen::Preview},
        Case{200, 150, MouseButton::Left, Screen::Code}, Case{330, 230, MouseButton::Right, Screen::Help},
        Case{67, 145, MouseButton::Left, Screen::Menu}, Case{200, 210, MouseButton::Left, Screen::Menu}}) {
    f->goToMenu();
    click(c.x, c.y, c.button);
    EXPECT_EQ(f->screen, c.screen) << c.x << "," << c.y;
  }
  f->goToMenu();
  click(460, 150);  // rating
  EXPECT_EQ(f->rating, 1);
  EXPECT_EQ(f->levelNumber, 0);
  click(330, 150);  // sound
  EXPECT_FALSE(f->audio.musicEnabled);
  // A false return from handleEvent asks the program to end, so this uses send, which passes the
  // result on, and not click, which drops it.
  EXPECT_FALSE(send(buttonDown(200, 230)));  // quit
}

TEST_F(FrontendTest, MenuKeys) {
  press(Key::Return);
  EXPECT_EQ(f->screen, Screen::Preview);
  f->goToMenu();
  press(Key::F2);
  EXPECT_EQ(f->screen, Screen::Code);
  f->goToMenu();
  press(Key::F4);
  EXPECT_EQ(f->screen, Screen::Help);
  for (int page = 1; page < kHelpPages; ++page) press(Key::A);  // the help's pages
  EXPECT_EQ(f->screen, Screen::Help);
  press(Key::A);
  EXPECT_EQ(f->screen, Screen::Menu);

  // A level other than 0 shows whether the rating really changed: a change goes back to level 0,
  // while Down at rating 0 leaves the 5 alone.
  f->levelNumber = 5;
  press(Key::Down);
  EXPECT_EQ(f->levelNumber, 5) << "no rating below the first";
  // Five presses are more than the three ratings above, so this also checks that the menu stops at
  // 3 and does not wrap.
  for (int i = 0; i < 5; ++i) press(Key::Up);
  EXPECT_EQ(f->rating, 3);
  EXPECT_EQ(f->levelNumber, 0);
  press(Key::Minus);
  EXPECT_EQ(f->rating, 2);
  press(Key::Grave);
  EXPECT_EQ(f->rating, 3);
  EXPECT_FALSE(send(keyDown(Key::Escape)));
}

TEST_F(FrontendTest, SoundCyclesThroughEffectsOnlySilenceAndBoth) {
  press(Key::F3);
  EXPECT_FALSE(f->audio.musicEnabled);
  EXPECT_TRUE(f->audio.sfxEnabled);
  press(Key::F3);
  EXPECT_FALSE(f->audio.sfxEnabled);
  press(Key::F3);
  EXPECT_TRUE(f->audio.musicEnabled);
  EXPECT_TRUE(f->audio.sfxEnabled);
}

class CodeScreenTest : public FrontendTest {
 protected:
  // Letter keys have the values of lower-case characters, while access codes are written in
  // capitals, hence the tolower.
  void type(const std::string& text) {
    for (char c : text) press(static_cast<Key>(std::tolower(c)));
  }
};

TEST_F(CodeScreenTest, AcceptedCodeSelectsItsLevelUntilTimeout) {
  press(Key::F2);
  // The first field counts levels across ratings of 30: 37 is 1 * 30 + 7, so rating 1 and level 7,
  // shown to the player as Level 8. The third field comes back as codeExtra.
  type(encodeAccessCode({37, 64, 5}));
  press(Key::Return);
  EXPECT_EQ(f->units.code.codeLine1, "Code for Level 8");
  EXPECT_EQ(f->units.code.codeLine2, "Rating Tricky");
  EXPECT_EQ(f->codeExtra, 5);
  steps(119);
  EXPECT_EQ(f->screen, Screen::Code);
  steps(1);
  EXPECT_EQ(f->screen, Screen::Menu);
  EXPECT_EQ(f->rating, 1);
  EXPECT_EQ(f->levelNumber, 7);
}

TEST_F(CodeScreenTest, WrongCodesAreIncorrectForSixtySteps) {
  // The second code is well formed but names level 120, one past the last, as 4 ratings of 30
  // levels give 0 to 119.
  for (const std::string& code : {std::string("ABCDEFGHIJ"), encodeAccessCode({120, 50, 0})}) {
    f->menuSelect(1);
    type(code);
    press(Key::Return);
    EXPECT_EQ(f->units.code.codeLine1, "Incorrect Code") << code;
    EXPECT_EQ(f->units.code.codeLine2, "");
    steps(59);
    EXPECT_EQ(f->screen, Screen::Code);
    steps(1);
    EXPECT_EQ(f->screen, Screen::Menu);
    EXPECT_EQ(f->rating, 0);
  }
}

TEST_F(CodeScreenTest, TypingRules) {
  f->menuSelect(1);
  // Eleven letters are typed and the eleventh is dropped, because a code holds ten.
  type("abcdefghijk");
  EXPECT_EQ(f->units.code.typedCode, "ABCDEFGHIJ");
  press(Key::Backspace);
  // A digit is ignored even though Backspace has just made room for one more character.
  press(Key::Num5);
  EXPECT_EQ(f->units.code.typedCode, "ABCDEFGHI");
  press(Key::Return);
  EXPECT_EQ(f->units.code.codeTimer, 0) << "nine letters are not checked";
  f->units.code.typedCode = "ABCDEFGHIJ";
  press(Key::Return);
  ASSERT_GT(f->units.code.codeTimer, 0);
  click(10, 10);
  EXPECT_EQ(f->screen, Screen::Menu) << "a click while the answer shows";
  f->menuSelect(1);
  press(Key::Escape);
  EXPECT_EQ(f->screen, Screen::Menu);
}

TEST_F(FrontendTest, PreviewNavigationWithEveryKey) {
  struct Case {
    Key key;
    int rating, level, wantRating, wantLevel;
  };
  // Right and Down go one level on, Left and Up one back, crossing into the next or previous
  // rating: 0:29 leads to 1:0. The page keys change the rating and land on its level 0. Unlike the
  // menu's rating, everything wraps, so 3:29 leads to 0:0.
  for (const Case& c : {Case{Key::Right, 0, 4, 0, 5}, Case{Key::Down, 0, 29, 1, 0}, Case{Key::Right, 3, 29, 0, 0},
                        Case{Key::Left, 1, 4, 1, 3}, Case{Key::Up, 0, 0, 3, 29}, Case{Key::PageDown, 3, 5, 0, 0},
                        Case{Key::PageUp, 0, 5, 3, 0}, Case{Key::PageUp, 2, 7, 1, 0}}) {
    f->loadLevel(c.rating, c.level);
    send(keyDown(c.key, true));  // repeats step through the levels outside play
    EXPECT_EQ(f->screen, Screen::Preview);
    EXPECT_EQ(f->rating, c.wantRating) << c.key << " from " << c.rating << ":" << c.level;
    EXPECT_EQ(f->levelNumber, c.wantLevel) << c.key << " from " << c.rating << ":" << c.level;
  }
  press(Key::Escape);
  EXPECT_EQ(f->screen, Screen::Menu);
  f->menuSelect(0);
  press(Key::Space);
  EXPECT_EQ(f->screen, Screen::Playing);
  f->goToMenu();
  f->menuSelect(0);
  click(5, 5);
  EXPECT_EQ(f->screen, Screen::Playing);
  EXPECT_TRUE(f->game);
}

TEST_F(FrontendTest, EscapeInPlayWritesAReadableReplay) {
  // The preference folder is shared by the whole test program, so a file left by another test
  // could make this one pass without anything being written.
  std::remove((prefDir() + "last.lrp").c_str());
  f->loadLevel(1, 3);
  f->startPlaying();
  steps(30);
  press(Key::Escape);
  EXPECT_EQ(f->screen, Screen::Result);
  std::ifstream in(prefDir() + "last.lrp");
  ASSERT_TRUE(in) << "no last.lrp";
  std::stringstream text;
  text << in.rdbuf();
  Replay replay;
  ASSERT_TRUE(Replay::parse(text.str(), replay));
  EXPECT_EQ(replay.rating, 1);
  EXPECT_EQ(replay.number, 3);
}

// A replay that cannot be written still leaves the player on the result
// screen, with a message that says why.
TEST_F(FrontendTest, AnUnwritableReplayStillShowsTheResult) {
  const std::string pref = scratchDir() + "/unwritable/";
  std::filesystem::create_directories(pref + "last.lrp");  // a folder where the file goes
  // Replaces the fixture's frontend with one whose preference folder already holds the blocking
  // directory.
  f = std::make_unique<Frontend>(freeDataDir(), 0, 0, FrontendSetup{.prefDir = pref, .openAudio = false});
  f->startPlaying();
  steps(10);
  press(Key::Escape);
  EXPECT_EQ(f->screen, Screen::Result);
  const std::vector<std::string> messages = f->takeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("last.lrp"), std::string::npos) << messages[0];
  EXPECT_TRUE(f->takeMessages().empty()) << "each message is handed over once";
  std::filesystem::remove_all(scratchDir() + "/unwritable");
}

TEST_F(FrontendTest, ResultScreenContinues) {
  struct Case {
    int rating, level;
    bool passed;
    int wantRating, wantLevel, advanced;
  };
  // A failed level is offered again and a passed one leads to the next, into the next rating after
  // level 29. After 3:29 the rating stays 3 and only the level returns to 0, unlike the preview's
  // wrap; it still counts as an advance.
  for (const Case& c : {Case{0, 4, false, 0, 4, 0}, Case{0, 4, true, 0, 5, 1}, Case{0, 29, true, 1, 0, 1},
                        Case{3, 29, true, 3, 0, 1}}) {
    f->levelsAdvanced = 0;
    f->loadLevel(c.rating, c.level);
    f->startPlaying();
    f->finishLevel();
    // Overwrites the outcome finishLevel worked out, so both branches are reached without playing
    // a level to its end.
    f->result.passed = c.passed;
    click(100, 100);
    EXPECT_EQ(f->screen, Screen::Preview);
    EXPECT_EQ(f->rating, c.wantRating);
    EXPECT_EQ(f->levelNumber, c.wantLevel);
    EXPECT_EQ(f->levelsAdvanced, c.advanced);
    EXPECT_FALSE(f->game);
  }
  f->startPlaying();
  f->finishLevel();
  click(100, 100, MouseButton::Right);
  EXPECT_EQ(f->screen, Screen::Menu);
  EXPECT_FALSE(f->game);
  f->startPlaying();
  f->finishLevel();
  // Space does not leave the result screen; Escape does, and goes to the menu.
  press(Key::Space);
  EXPECT_EQ(f->screen, Screen::Result);
  press(Key::Escape);
  EXPECT_EQ(f->screen, Screen::Menu);
}

TEST_F(FrontendTest, TwoFingersLeaveTheOtherScreensThreeEndPlay) {
  for (Screen s : {Screen::Help, Screen::Preview}) {
    f->loadLevel(0, 0);
    f->screen = s;
    send(finger(InputEvent::Type::FingerDown));
    EXPECT_EQ(f->screen, s) << "one finger acts as the mouse";
    send(finger(InputEvent::Type::FingerDown));
    EXPECT_EQ(f->screen, Screen::Menu);
    // Up and Cancel each take one finger off the count. Were one left over, the next round's first
    // finger would count as the second and leave the screen at once.
    send(finger(InputEvent::Type::FingerUp));
    send(finger(InputEvent::Type::FingerCancel));
    EXPECT_EQ(f->touchCount, 0);
  }
  f->startPlaying();
  send(finger(InputEvent::Type::FingerDown));
  send(finger(InputEvent::Type::FingerDown));
  EXPECT_EQ(f->screen, Screen::Playing);
  send(finger(InputEvent::Type::FingerDown));
  EXPECT_EQ(f->screen, Screen::Result);
}

TEST_F(FrontendTest, SuspendPausesPlayAndResumeKeepsItPaused) {
  f->suspend();
  EXPECT_FALSE(f->units.play.paused) << "only play pauses";
  f->startPlaying();
  f->suspend();
  EXPECT_TRUE(f->units.play.paused);
  // Coming back does not restart the game by itself; play stays paused after resume.
  f->resume();
  EXPECT_TRUE(f->units.play.paused);
}

}  // namespace
}  // namespace quib::test
