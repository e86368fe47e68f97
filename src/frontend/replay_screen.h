#pragma once

#include "frontend/menu_draw.h"

namespace quib {

// The replay screen's rows as shown, from the first one on screen.
Rect replayRow(int row);
constexpr int kReplayRowsShown = 14;

// The buttons below the list: watch, delete, back.
Rect replayButton(int index);

// The answers to "Delete this replay?": delete, keep.
Rect deleteAnswer(int index);

}  // namespace quib
