// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Things the creatures carry, shared by their animations and the panel icons.

#include "kit/freedata/main_art_figure.h"

namespace quib::mainart {

// An umbrella whose canopy top is at `top`, half as wide as `spread` pixels
// (1: furled), its handle reaching `handle` rows below the top.
void drawUmbrella(Bitmap& frame, Point top, int spread, int handle);

// A pick held at `grip`, its shaft pointing at `degrees` (0 ahead, 90 up).
void drawPick(Bitmap& frame, Point grip, int degrees);

}  // namespace quib::mainart
