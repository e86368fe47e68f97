#include <SDL3/SDL_keycode.h>

#include <fstream>
#include <sstream>

#include "frontend/access_code.h"
#include "frontend_fixture.h"
#include "game/replay.h"

namespace quib::test {
namespace {

TEST_F(FrontendTest, ConstructionClampsTheSelectionAndShowsTheMenu) {
  EXPECT_EQ(f->screen, Screen::Menu);
  Frontend high(freeDataDir(), 7, -2, false);
  EXPECT_EQ(high.rating, 3);
  EXPECT_EQ(high.levelNumber, 0);
  Frontend far(freeDataDir(), 1, 40, false);
  EXPECT_EQ(far.levelNumber, 29);
}

TEST_F(FrontendTest, MenuTicksFollowTheirOwnClock) {
  f->update();
  EXPECT_EQ(f->menuFrame, 4);
  EXPECT_EQ(f->menuClock, 11517);
  f->update();
  EXPECT_EQ(f->menuFrame, 9);
}

TEST_F(FrontendTest, FirstBlinkAnimatesAfter41TicksFor16AndThenEvery417) {
  Frontend::Blink& b = f->blinks[0];
  const auto animating = [&] { return b.timer >= -16 && b.timer <= -1; };
  for (int t = 0; t < 40; ++t) f->menuTick();
  EXPECT_FALSE(animating());
  int shown = 0;
  for (int t = 0; t < 16; ++t) {
    f->menuTick();
    shown += animating();
  }
  EXPECT_EQ(shown, 16);
  f->menuTick();
  EXPECT_FALSE(animating());
  for (int t = 0; t < 400; ++t) f->menuTick();
  EXPECT_FALSE(animating());
  f->menuTick();
  EXPECT_TRUE(animating());
}

TEST_F(FrontendTest, MenuIconsSelectTheirCommandsWithEitherButton) {
  struct Case {
    float x, y;
    Uint8 button;
    Screen screen;
  };
  for (const Case& c :
       {Case{68, 145, SDL_BUTTON_LEFT, Screen::Preview}, Case{187, 205, SDL_BUTTON_RIGHT, Screen::Preview},
        Case{200, 150, SDL_BUTTON_LEFT, Screen::Code}, Case{330, 230, SDL_BUTTON_RIGHT, Screen::Help},
        Case{67, 145, SDL_BUTTON_LEFT, Screen::Menu}, Case{200, 210, SDL_BUTTON_LEFT, Screen::Menu}}) {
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
  EXPECT_FALSE(send(buttonDown(200, 230)));  // quit
}

TEST_F(FrontendTest, MenuKeys) {
  press(SDLK_RETURN);
  EXPECT_EQ(f->screen, Screen::Preview);
  f->goToMenu();
  press(SDLK_F2);
  EXPECT_EQ(f->screen, Screen::Code);
  f->goToMenu();
  press(SDLK_F4);
  EXPECT_EQ(f->screen, Screen::Help);
  press(SDLK_A);
  EXPECT_EQ(f->screen, Screen::Menu);

  f->levelNumber = 5;
  press(SDLK_DOWN);
  EXPECT_EQ(f->levelNumber, 5) << "no rating below the first";
  for (int i = 0; i < 5; ++i) press(SDLK_UP);
  EXPECT_EQ(f->rating, 3);
  EXPECT_EQ(f->levelNumber, 0);
  press(SDLK_MINUS);
  EXPECT_EQ(f->rating, 2);
  press(SDLK_GRAVE);
  EXPECT_EQ(f->rating, 3);
  EXPECT_FALSE(send(keyDown(SDLK_ESCAPE)));
}

TEST_F(FrontendTest, SoundCyclesThroughEffectsOnlySilenceAndBoth) {
  press(SDLK_F3);
  EXPECT_FALSE(f->audio.musicEnabled);
  EXPECT_TRUE(f->audio.sfxEnabled);
  press(SDLK_F3);
  EXPECT_FALSE(f->audio.sfxEnabled);
  press(SDLK_F3);
  EXPECT_TRUE(f->audio.musicEnabled);
  EXPECT_TRUE(f->audio.sfxEnabled);
}

class CodeScreenTest : public FrontendTest {
 protected:
  void type(const std::string& text) {
    for (char c : text) press(static_cast<SDL_Keycode>(SDLK_A + (std::tolower(c) - 'a')));
  }
};

TEST_F(CodeScreenTest, AcceptedCodeSelectsItsLevelUntilTimeout) {
  press(SDLK_F2);
  type(encodeAccessCode({37, 64, 5}));
  press(SDLK_RETURN);
  EXPECT_EQ(f->codeLine1, "Code for Level 8");
  EXPECT_EQ(f->codeLine2, "Rating Tricky");
  EXPECT_EQ(f->codeExtra, 5);
  steps(119);
  EXPECT_EQ(f->screen, Screen::Code);
  steps(1);
  EXPECT_EQ(f->screen, Screen::Menu);
  EXPECT_EQ(f->rating, 1);
  EXPECT_EQ(f->levelNumber, 7);
}

TEST_F(CodeScreenTest, WrongCodesAreIncorrectForSixtySteps) {
  for (const std::string& code : {std::string("ABCDEFGHIJ"), encodeAccessCode({120, 50, 0})}) {
    f->menuSelect(1);
    type(code);
    press(SDLK_RETURN);
    EXPECT_EQ(f->codeLine1, "Incorrect Code") << code;
    EXPECT_EQ(f->codeLine2, "");
    steps(59);
    EXPECT_EQ(f->screen, Screen::Code);
    steps(1);
    EXPECT_EQ(f->screen, Screen::Menu);
    EXPECT_EQ(f->rating, 0);
  }
}

TEST_F(CodeScreenTest, TypingRules) {
  f->menuSelect(1);
  type("abcdefghijk");
  EXPECT_EQ(f->typedCode, "ABCDEFGHIJ");
  press(SDLK_BACKSPACE);
  press(SDLK_5);
  EXPECT_EQ(f->typedCode, "ABCDEFGHI");
  press(SDLK_RETURN);
  EXPECT_EQ(f->codeTimer, 0) << "nine letters are not checked";
  f->typedCode = "ABCDEFGHIJ";
  press(SDLK_RETURN);
  ASSERT_GT(f->codeTimer, 0);
  click(10, 10);
  EXPECT_EQ(f->screen, Screen::Menu) << "a click while the answer shows";
  f->menuSelect(1);
  press(SDLK_ESCAPE);
  EXPECT_EQ(f->screen, Screen::Menu);
}

TEST_F(FrontendTest, PreviewNavigationWithEveryKey) {
  struct Case {
    SDL_Keycode key;
    int rating, level, wantRating, wantLevel;
  };
  for (const Case& c : {Case{SDLK_RIGHT, 0, 4, 0, 5}, Case{SDLK_DOWN, 0, 29, 1, 0}, Case{SDLK_RIGHT, 3, 29, 0, 0},
                        Case{SDLK_LEFT, 1, 4, 1, 3}, Case{SDLK_UP, 0, 0, 3, 29}, Case{SDLK_PAGEDOWN, 3, 5, 0, 0},
                        Case{SDLK_PAGEUP, 0, 5, 3, 0}, Case{SDLK_PAGEUP, 2, 7, 1, 0}}) {
    f->loadLevel(c.rating, c.level);
    send(keyDown(c.key, true));  // repeats step through the levels outside play
    EXPECT_EQ(f->screen, Screen::Preview);
    EXPECT_EQ(f->rating, c.wantRating) << c.key << " from " << c.rating << ":" << c.level;
    EXPECT_EQ(f->levelNumber, c.wantLevel) << c.key << " from " << c.rating << ":" << c.level;
  }
  press(SDLK_ESCAPE);
  EXPECT_EQ(f->screen, Screen::Menu);
  f->menuSelect(0);
  press(SDLK_SPACE);
  EXPECT_EQ(f->screen, Screen::Playing);
  f->goToMenu();
  f->menuSelect(0);
  click(5, 5);
  EXPECT_EQ(f->screen, Screen::Playing);
  EXPECT_TRUE(f->game);
}

TEST_F(FrontendTest, EscapeInPlayWritesAReadableReplay) {
  std::remove((prefDir() + "last.lrp").c_str());
  f->loadLevel(1, 3);
  f->startPlaying();
  steps(30);
  press(SDLK_ESCAPE);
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

TEST_F(FrontendTest, ResultScreenContinues) {
  struct Case {
    int rating, level;
    bool passed;
    int wantRating, wantLevel, advanced;
  };
  for (const Case& c : {Case{0, 4, false, 0, 4, 0}, Case{0, 4, true, 0, 5, 1}, Case{0, 29, true, 1, 0, 1},
                        Case{3, 29, true, 3, 0, 1}}) {
    f->levelsAdvanced = 0;
    f->loadLevel(c.rating, c.level);
    f->startPlaying();
    f->finishLevel();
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
  click(100, 100, SDL_BUTTON_RIGHT);
  EXPECT_EQ(f->screen, Screen::Menu);
  EXPECT_FALSE(f->game);
  f->startPlaying();
  f->finishLevel();
  press(SDLK_SPACE);
  EXPECT_EQ(f->screen, Screen::Result);
  press(SDLK_ESCAPE);
  EXPECT_EQ(f->screen, Screen::Menu);
}

TEST_F(FrontendTest, TwoFingersLeaveTheOtherScreensThreeEndPlay) {
  for (Screen s : {Screen::Help, Screen::Preview}) {
    f->loadLevel(0, 0);
    f->screen = s;
    send(finger(SDL_EVENT_FINGER_DOWN));
    EXPECT_EQ(f->screen, s) << "one finger acts as the mouse";
    send(finger(SDL_EVENT_FINGER_DOWN));
    EXPECT_EQ(f->screen, Screen::Menu);
    send(finger(SDL_EVENT_FINGER_UP));
    send(finger(SDL_EVENT_FINGER_CANCELED));
    EXPECT_EQ(f->touchCount, 0);
  }
  f->startPlaying();
  send(finger(SDL_EVENT_FINGER_DOWN));
  send(finger(SDL_EVENT_FINGER_DOWN));
  EXPECT_EQ(f->screen, Screen::Playing);
  send(finger(SDL_EVENT_FINGER_DOWN));
  EXPECT_EQ(f->screen, Screen::Result);
}

TEST_F(FrontendTest, SuspendPausesPlayAndResumeKeepsItPaused) {
  f->suspend();
  EXPECT_FALSE(f->paused) << "only play pauses";
  f->startPlaying();
  f->suspend();
  EXPECT_TRUE(f->paused);
  f->resume();
  EXPECT_TRUE(f->paused);
}

}  // namespace
}  // namespace quib::test
