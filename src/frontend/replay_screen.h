// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/menu_draw.h"
#include "frontend/replay_library.h"
#include "frontend/screen_unit.h"

namespace quib {

enum class Screen : int;

// The replay screen: the kept replays of this data folder, newest first,
// with their level, date and result; one is watched or, once confirmed,
// deleted.
class ReplayScreen : public BandedScreen {
 public:
  using BandedScreen::BandedScreen;

  // `from` is the screen Escape goes back to.
  void open(Screen from);
  void keyDown(const InputEvent& key) override;
  void wheel(float turn) override;

  std::vector<ReplayEntry> list;  // as shown
  int32_t selected = 0;
  int32_t top = 0;  // the first row shown
  bool confirmingDelete = false;
  Screen returnTo{};

 private:
  void select(int index);
  void watchSelected();
  void deleteSelected();
  int rowAt(int x, int y) const;
  void drawScreen() override;
  void pointerAt(int x, int y) override;
  void clickAt(int x, int y, MouseButton) override;
};

// The replay screen's rows as shown, from the first one on screen.
Rect replayRow(int row);
constexpr int kReplayRowsShown = 14;

// The buttons below the list: watch, delete, back.
Rect replayButton(int index);

// The answers to "Delete this replay?": delete, keep.
Rect deleteAnswer(int index);

}  // namespace quib
