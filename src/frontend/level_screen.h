#pragma once

#include "frontend/menu_draw.h"

namespace quib {

// Where the level screen puts level `number` (0..29) of its rating: two
// columns of fifteen.
Rect levelCell(int number);

// The buttons below the grid, in the order preview, easier, harder,
// replays, edit, menu.
Rect levelButton(int index);

}  // namespace quib
