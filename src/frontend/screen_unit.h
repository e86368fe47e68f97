// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One screen of the frontend: its own state, its drawing and its input.
//
// The Frontend keeps what every screen shares (the level selection, the game,
// the pointer, the sound, the player's progress, the canvases) and the flow
// between screens; it hands the screen shown each step, each event and each
// frame, and finds it in one place, Frontend::ScreenUnits::all(). A new screen
// is a class derived from ScreenUnit (or from BandedScreen when it is drawn at
// 640 by 350 like the menu), a value of Screen, and its member and line in
// Frontend::ScreenUnits. A screen opens itself (an `open` of its own, which
// sets its state and then Frontend::screen) and leaves through the Frontend's
// flow (goToMenu, loadLevel, startPlaying, ...).

#include <cstdint>

#include "frontend/input_event.h"

namespace quib {

class Frontend;

class ScreenUnit {
 public:
  explicit ScreenUnit(Frontend& owner) : frontend(owner) {}
  virtual ~ScreenUnit() = default;
  ScreenUnit(const ScreenUnit&) = delete;
  ScreenUnit& operator=(const ScreenUnit&) = delete;

  // One fixed step while the screen is shown.
  virtual void step() {}
  // The whole 640 by 400 frame.
  virtual void draw(uint32_t* pixels, int stride) = 0;

  // Events while the screen is shown; the Frontend has already taken the
  // pointer's position (Frontend::mouseX, mouseY) from pointer events.
  virtual void keyDown(const InputEvent&) {}
  virtual void pointerMoved(const InputEvent&) {}
  virtual void buttonDown(const InputEvent&) {}
  virtual void wheel(float) {}
  // Another finger came down while `fingers` (2 or more) touch the screen.
  virtual void fingerAdded(int) {}
  // The application went to the background.
  virtual void background() {}

  // A key or button let go, given to every screen whichever is shown: it
  // ends what a press on that screen began.
  virtual void released(const InputEvent&) {}

 protected:
  bool shown() const;

  Frontend& frontend;
};

// A screen drawn at 640 by 350 into Frontend::menuScreen over the menu's
// background and shown through the menu palette between black bands; its
// pointer events arrive in its own coordinates, the band taken off. Two
// fingers go back to the menu.
class BandedScreen : public ScreenUnit {
 public:
  using ScreenUnit::ScreenUnit;

  void draw(uint32_t* pixels, int stride) final;
  void pointerMoved(const InputEvent& motion) override;
  void buttonDown(const InputEvent& button) override;
  void fingerAdded(int fingers) override;

 protected:
  // The screen's own content, over the background.
  virtual void drawScreen() = 0;
  // Over the 640 by 350 image once it is in colours (the preview's picture).
  virtual void drawOverImage(uint32_t*) {}
  virtual void pointerAt(int, int) {}
  virtual void clickAt(int, int, MouseButton) {}

 private:
  void drawCursor(uint32_t* pixels, int stride) const;
};

// The black band above (and below) the 640 by 350 screens in the frame.
constexpr int kMenuBand = 25;

}  // namespace quib
