#pragma once

#include "frontend/menu_draw.h"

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
  DataFolder,
};
constexpr int kOptionRows = 8;

// Where a row is, and its arrows (-1 the left one, lowering; +1 the right one).
Rect optionRowArea(OptionRow row);
Rect optionArrow(OptionRow row, int side);

}  // namespace quib
