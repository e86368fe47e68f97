// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads back the text the frontend drew by matching its own fonts' glyphs
// against the screen, so tests can assert what a player reads.

#include <string>

#include "frontend/frontend.h"
#include "frontend/menu_draw.h"

namespace quib::test {

// The text drawn with the menu font in the 16-row line whose cells start at
// row `y` of the 640 by 350 screen, without leading and trailing spaces.
// `background` is the same screen drawn with nothing on it.
std::string menuLine(const Frontend& f, const Bitmap& background, int y);

// Draws the frontend's current screen and reads its line at row `y` as menuLine does.
std::string drawnMenuLine(Frontend& f, int y);

// Whether `text` is drawn with the menu font with its first cell at (x, y),
// every glyph pixel that falls within the columns clipLeft..clipRight.
bool menuTextAt(const Frontend& f, int x, int y, const std::string& text, int clipLeft = 0, int clipRight = 639);

// The 40 columns of the play screen's status line (spaces where nothing is
// drawn). Characters whose glyphs look alike (a digit 0 and a letter O) read
// as either.
std::string panelLine(const Frontend& f);

// Whether the status line shows exactly `text` (padded with spaces to 40
// columns): each column the glyph of its character, or nothing.
bool panelShows(const Frontend& f, const std::string& text);

// Whether `text` is drawn in the panel font with its first cell at (x, y) of
// the play screen before doubling: every glyph pixel there.
bool panelTextAt(const Frontend& f, int x, int y, const std::string& text);

// Whether `text` is drawn in the small font (the panel font on the 640 by 350
// screens) in `colour` somewhere within `area`: its glyphs' pixels in that
// colour, and no other pixel of the rows they draw in.
bool smallTextIn(const Frontend& f, const Rect& area, const std::string& text, uint8_t colour);
// Where it is, the leftmost place, or -1.
int smallTextX(const Frontend& f, const Rect& area, const std::string& text, uint8_t colour);

// Whether the letters of `text` are drawn in the small font in `colour`
// within `area`, each to the right of the one before, at whatever pitch.
bool lettersInOrder(const Frontend& f, const Rect& area, const std::string& text, uint8_t colour);

}  // namespace quib::test
