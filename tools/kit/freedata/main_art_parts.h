// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pieces of drawMainData, one per subject, each filling its fields of
// MainData. Shared by the main_art_*.cpp files only.

#include "data/maindata.h"

namespace quib::mainart {

void drawCreatures(MainData& data);   // anims
void drawMasks(MainData& data);       // masks
void drawFonts(MainData& data);       // countdown, panel and menu fonts and digits
void drawPanel(MainData& data);       // panel
void drawMenuArt(MainData& data);     // background, logo, signs, symbols, rating signs
void drawMenuMotion(MainData& data);  // blinks (over the logo and signs drawn first), scroller

// A creature-sized picture turned to face the other way about its foot
// column: column x goes to column width - x (column 0 holds nothing).
Bitmap mirrored(const Bitmap& picture);
Frames mirroredFrames(const Frames& frames);

}  // namespace quib::mainart
