// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "frontend/screen_unit.h"

namespace quib {

// The help screen's pages: the original one and three more.
constexpr int kHelpPages = 4;

// The help pages: a key or click turns the page; after the last one the menu
// returns.
class HelpScreen : public BandedScreen {
 public:
  using BandedScreen::BandedScreen;

  void open();
  void keyDown(const InputEvent&) override { turnPage(); }

  // The page shown, from 0.
  int32_t page = 0;

 private:
  void turnPage();
  void drawScreen() override;
  void clickAt(int, int, MouseButton) override { turnPage(); }
};

}  // namespace quib
