// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/menu_draw.h"
#include "frontend/screen_unit.h"

namespace quib {

// The options screen's rows, top to bottom.
enum class OptionRow : int {
  WindowScale,
  FullScreen,
  MusicVolume,
  SfxVolume,
  AssignWhilePaused,
  CursorSize,
  CursorOutline,
  Readouts,
  Pack,
  DataFolder,
};
constexpr int kOptionRows = 10;

// The options screen: window scale, full screen, the two volumes, skills
// while paused, the cursor's size and outline, the packs the editor saved
// and the data folder. It
// changes Frontend::options; what the window and the folder need is asked of
// the shell.
class OptionsScreen : public BandedScreen {
 public:
  using BandedScreen::BandedScreen;

  void open();
  void keyDown(const InputEvent& key) override;

  // The selected row, an OptionRow.
  int32_t row = 0;
  // The packs of the preference folder, read when the screen opens, and the one shown.
  std::vector<std::string> packs;
  int32_t pack = 0;

 private:
  // `step` -1 or +1 from the arrows; 0 from Return or a click on the row,
  // which switches a setting or goes round a number.
  void change(OptionRow changed, int step);
  std::string value(OptionRow shown) const;
  int rowAt(int x, int y) const;
  void drawScreen() override;
  void pointerAt(int x, int y) override;
  void clickAt(int x, int y, MouseButton) override;
};

// Where a row is, and its arrows (-1 the left one, lowering; +1 the right one).
Rect optionRowArea(OptionRow row);
Rect optionArrow(OptionRow row, int side);

}  // namespace quib
