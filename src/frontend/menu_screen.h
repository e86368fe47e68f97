// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/screen_unit.h"

namespace quib {

// The main menu: its signs (the game's six and the level and options signs),
// the sound and rating shown on theirs, the blinking decorations and the
// scroller of credits.
class MenuScreen : public BandedScreen {
 public:
  // A decoration that plays a short animation now and then.
  struct Blink {
    int32_t timer = 0;  // counts down once per menu tick
    int32_t period = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t anim = 0;
  };

  explicit MenuScreen(Frontend& owner);

  void step() override;
  void keyDown(const InputEvent& key) override;
  // The signs are tested on the event's own coordinates in the frame.
  void buttonDown(const InputEvent& button) override;
  void fingerAdded(int) override {}
  // One tick of the menu's own clock.
  void menuTick();

  std::vector<Blink> blinks;
  int64_t menuClock = 0;  // microseconds not yet turned into menu ticks
  int32_t menuFrame = 0;  // menu ticks so far

 private:
  void changeRating(int delta);
  void drawScreen() override;
  void drawScroller();
  void drawExtraSigns();
};

}  // namespace quib
