// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frontend/menu_draw.h"
#include "frontend/screen_unit.h"

namespace quib {

// The result of the level just played (Frontend::result): its verdict, a
// message, the next level's access code when it was passed, and the way to
// the replays.
class ResultScreen : public BandedScreen {
 public:
  using BandedScreen::BandedScreen;

  void keyDown(const InputEvent& key) override;
  // The next level's preview after a pass, else the same level's.
  void continueFromResult();

 private:
  void drawScreen() override;
  void clickAt(int x, int y, MouseButton button) override;
};

// Which message pair a saved and a needed percentage give.
int resultMessage(int savedPercent, int neededPercent);

// The way to the replays, below the screen's lines.
Rect resultReplaysButton();

}  // namespace quib
