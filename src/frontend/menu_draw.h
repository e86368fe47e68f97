// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drawing for the screens beyond the original five (levels, replays,
// options): plates, outlines and a small text made from the panel font, all
// in the colours of the menu palette.

#include <cstdint>
#include <string>
#include <vector>

#include "data/bitmap.h"
#include "data/maindata.h"

namespace quib {

// The menu palette's colours these screens use.
namespace ui {
constexpr uint8_t kBlack = 0;
constexpr uint8_t kWine = 3;
constexpr uint8_t kNight = 4;  // deep blue
constexpr uint8_t kDusk = 5;   // violet
constexpr uint8_t kHaze = 6;   // light violet
constexpr uint8_t kLavender = 7;
constexpr uint8_t kGreen = 11;
constexpr uint8_t kGrey = 12;  // light grey
constexpr uint8_t kYellow = 13;
constexpr uint8_t kBlue = 14;
constexpr uint8_t kPink = 15;
}  // namespace ui

// The screens beyond play are drawn at this size (the frame's 640 by 400
// less the black bands).
constexpr int kMenuWidth = 640;
constexpr int kMenuHeight = 350;

// The top of the row of buttons along the foot of these screens.
constexpr int kButtonRowTop = 320;

// An area of the 640 by 350 screen.
struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// Copies the bitmap's pixels but the transparent ones (or colour 0 for all
// of them: a shadow) into `target`, only within the columns clipLeft..clipRight.
void blitClipped(Bitmap& target, const Bitmap& bitmap, int x, int y, bool shadow, int clipLeft, int clipRight);

// Text in the menu font, 16 pixels a character, drawn only within the columns
// clipLeft..clipRight; characters without a glyph keep their cell.
void drawMenuFont(Bitmap& target, const Frames& font, int x, int y, const std::string& text, int clipLeft,
                  int clipRight);

// A text made by printf from a pattern with one number.
std::string format(const char* pattern, int value);

// Both clipped to the bitmap.
void fillRect(Bitmap& target, const Rect& area, uint8_t colour);
void outlineRect(Bitmap& target, const Rect& area, uint8_t colour);

// A filled area with an outline one pixel wide.
void drawPlate(Bitmap& target, const Rect& area, uint8_t fill, uint8_t edge);

// The panel font's glyph for a character ("%", digits, "-", capitals), or -1.
int panelGlyphIndex(char c);

// The width of a small text: 8 pixels a character.
constexpr int kSmallCharWidth = 8;
constexpr int kSmallCharHeight = 16;
// The rows of the cell the glyphs draw in, from its top.
constexpr int kSmallInkHeight = 14;
inline int smallTextWidth(const std::string& text) { return kSmallCharWidth * static_cast<int>(text.size()); }

// Text in the panel font's glyphs, 8 by 16 from (x, y), every glyph pixel in
// `colour`: capitals (lower case is drawn in capitals), digits, "%" and "-",
// and ": . , ! ' ? / ( )" drawn here; other characters keep their cell empty.
void drawSmallText(Bitmap& target, const Frames& panelFont, int x, int y, const std::string& text, uint8_t colour);

// The small text within `width` pixels: at its own pitch when it fits, else
// narrow (each character as wide as its ink, a pixel apart, a space 4), and
// cut where even that does not fit.
void drawFittedText(Bitmap& target, const Frames& panelFont, int x, int y, const std::string& text, uint8_t colour,
                    int width);

// A small text at the right end of a screen's heading.
void drawHeadingNote(Bitmap& target, const Frames& panelFont, const std::string& text);

// A tick of 10 by 10 pixels from (x, y).
void drawCheckMark(Bitmap& target, int x, int y, uint8_t colour);

// A row of buttons, each a key and what it does ("ESC", "MENU"), centred
// across the screen at row `y`.
struct Button {
  std::string key;
  std::string action;
};
std::vector<Rect> layoutButtons(const std::vector<Button>& buttons, int y);
void drawButtons(Bitmap& target, const Frames& panelFont, const std::vector<Button>& buttons, int y);
// The index of the button at (x, y), or -1.
int buttonAt(const std::vector<Button>& buttons, int y, int px, int py);

}  // namespace quib
