// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "frontend/screen_unit.h"

namespace quib {

// The access-code screen: ten letters typed, checked on Return, and the
// answer shown for a while before the menu returns with the level the code
// gives selected.
class CodeScreen : public BandedScreen {
 public:
  using BandedScreen::BandedScreen;

  void open();
  void step() override;
  void keyDown(const InputEvent& key) override;
  void fingerAdded(int) override {}
  // Checks the typed letters and shows the answer.
  void checkCode();

  std::string typedCode;  // at most 10 letters
  std::string codeLine1;  // the answer lines
  std::string codeLine2;
  int32_t codeTimer = 0;  // steps left before the menu returns; 0: no answer shown

 private:
  void drawScreen() override;
  void clickAt(int, int, MouseButton) override;
};

}  // namespace quib
