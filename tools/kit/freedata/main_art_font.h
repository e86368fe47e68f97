// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The free data set's one typeface: 5 by 8 patterns for the printable ASCII
// characters. Every text of main.dat (menu font, panel font and digits, logo,
// sign lettering) is this design, scaled and shaded.

#include <string_view>

#include "data/bitmap.h"

namespace quib::mainart {

constexpr int kGlyphColumns = 5;
constexpr int kGlyphRows = 8;  // rows 0..6 hold capitals and digits, row 7 descenders

// Whether pixel (x, y) of the character's pattern is inked; false outside the
// pattern and for characters without one (space, control codes).
bool glyphInk(char c, int x, int y);

// Width of a text set with `scale` pixels per pattern column and `gap` blank
// pixels between characters.
int textWidth(std::string_view text, int scaleX, int gap);

// A text as a 1/0 ink mask (0 where there is no ink), `scaleX` by `scaleY`
// pixels per pattern pixel, rows 0..7 of the patterns (descenders included).
Bitmap textMask(std::string_view text, int scaleX, int scaleY, int gap);

}  // namespace quib::mainart
