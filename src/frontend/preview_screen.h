// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frontend/screen_unit.h"

namespace quib {

// The level preview: the selected level's picture and figures; from here the
// level is played, or another one chosen.
class PreviewScreen : public BandedScreen {
 public:
  using BandedScreen::BandedScreen;

  void keyDown(const InputEvent& key) override;

 private:
  void drawScreen() override;
  void drawOverImage(uint32_t* image) override;
  void drawSkills();
  void clickAt(int, int, MouseButton) override;
};

}  // namespace quib
