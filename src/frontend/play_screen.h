// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The play screen: the view of the running level (Frontend::game) with its
// control panel, the player's controls over it, and the comforts beyond the
// original ones (frame step and going back, restart, turbo and slow motion,
// following a watched replay and taking it over, the wheel). Its input and
// steps are in play_screen.cpp, its drawing in play_view.cpp.

#include <cstdint>
#include <string>

#include "data/bitmap.h"
#include "frontend/hint.h"
#include "frontend/screen_unit.h"

namespace quib {

// The play screen is composed at 320 by 200 and doubled into the frame: rows
// 0..159 the view of the level, the rest the control panel.
constexpr int kLowWidth = 320;
constexpr int kLowHeight = 200;
constexpr int kPanelTop = 160;
// The largest scrollX: the view's left edge when it shows the level's last 320 columns.
constexpr int kMaxScroll = 1280;
// The hint sign on the panel, between the buttons and the minimap.
constexpr int kHintSignLeft = 192;
constexpr int kHintSignRight = 207;

class PlayScreen : public ScreenUnit {
 public:
  explicit PlayScreen(Frontend& owner);

  // A new level starts (Frontend::startPlaying has made its game).
  void start();

  void step() override;
  void draw(uint32_t* pixels, int stride) override;
  void keyDown(const InputEvent& key) override;
  void pointerMoved(const InputEvent& motion) override;
  void buttonDown(const InputEvent& button) override;
  void wheel(float turn) override;
  void fingerAdded(int fingers) override;
  void background() override { paused = true; }
  void released(const InputEvent& event) override;

  // A click at (x, y) of the 320 by 200 screen.
  void playClick(int x, int y, bool rightButton);
  // Panel button 2..9 selects skill button - 2.
  void selectSkill(int button);
  void pressNuke();
  void restartLevel();
  void takeOverReplay();
  void stepOneFrame();
  void goBack(int frames);
  void toggleFastForward(bool turboWanted);
  void toggleSlowMotion();
  // H or the hint sign: the game pauses while the search thinks
  // (play_hint.cpp).
  void askHint();

  // Drawing, into lowScreen.
  void drawPlay();
  void drawPanel();
  void drawPanelText(int column, const std::string& text);
  void drawPanelFont(int left, int top, const std::string& text);

  int32_t scrollX = 0;    // the view's left edge, 0..kMaxScroll
  int32_t scrollDir = 0;  // -1, 0 or +1 while an arrow key is held
  int32_t skill = 0;      // the selected skill, 0..7
  bool paused = false;
  bool fastForward = false;
  int32_t rateChange = 0;  // -1, 0 or +1 while a release-rate key or button is held
  bool rateFromKeys = false;
  int32_t lastNukePress = -100;  // Frontend::stepCount of the last press
  int32_t lastTimeTap = -100;
  // A touch on the play field: a drag that scrolls, or a tap.
  bool dragging = false;
  bool dragScrolling = false;
  int32_t dragStartX = 0;
  int32_t dragStartY = 0;
  int32_t dragStartScroll = 0;
  int32_t dragStartStep = 0;
  bool turbo = false;              // with fastForward: 16 frames a step
  bool slowMotion = false;         // a frame every second step
  bool slowPhase = false;          // this step runs slow motion's frame
  bool pointerSinceStart = false;  // a pointer event came since the level started
  bool followingReplay = true;     // the view keeps a watched replay's cursor in sight
  int32_t followedScroll = 0;      // scrollX as the following last left it
  bool takenOver = false;          // the player took over the replay watched

  Hint hint;
  bool hintsUsed = false;  // a hint showed the player a way in this level

  Bitmap playField;  // the whole level as the game draws it
  Bitmap lowScreen;  // the screen before doubling

 private:
  void aimCursor();
  bool comfortKey(const InputEvent& key);
  void startDrag();
  void endDrag();
  void playSounds();
  void stepReplay();
  void endWatchedReplayIfDone();
  void runFrames(int frames);
  int framesThisStep();
  bool edgeScrollAllowed() const;
  void followReplayCursor();
  void drawCursor();
  void drawButtonNumber(int button, int value);
  void drawMinimap();
  void drawAbilityMarks(int left);
  const char* speedWord() const;
  void drawArrow(int column, int dir);
  void drawNotes();
  void drawNote(int left, int top, const std::string& text);
  void outlineLow(int left, int top, int right, int bottom);
  void stepHint(bool frameStepped = false);
  void followHint();
  bool hintDueNow() const;
  void drawHintSign();
  void drawHint();
};

}  // namespace quib
