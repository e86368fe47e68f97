// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frontend/menu_draw.h"
#include "frontend/screen_unit.h"

namespace quib {

// The level screen: the 30 levels of a rating as a grid, each with its title
// and what the player has achieved on it; the selection is the Frontend's own
// rating and level, which the preview opens.
class LevelScreen : public BandedScreen {
 public:
  using BandedScreen::BandedScreen;

  void open();
  void keyDown(const InputEvent& key) override;

 private:
  void drawScreen() override;
  void pointerAt(int x, int y) override;
  void clickAt(int x, int y, MouseButton) override;
};

// Where the level screen puts level `number` (0..29) of its rating: two
// columns of fifteen.
Rect levelCell(int number);

// The buttons below the grid, in the order preview, easier, harder,
// replays, edit, menu.
Rect levelButton(int index);

}  // namespace quib
