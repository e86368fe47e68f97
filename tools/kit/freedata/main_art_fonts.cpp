// SPDX-License-Identifier: GPL-3.0-or-later
// Every font of main.dat, all cut from the one typeface: the bomber's
// countdown digits, the panel's narrow button digits, the panel's status
// font and the menu font.

#include <string_view>

#include "kit/freedata/main_art_board.h"
#include "kit/freedata/main_art_font.h"
#include "kit/freedata/main_art_parts.h"

namespace quib::mainart {

namespace {

constexpr uint8_t kInk = 1;

Bitmap countdownDigit(char digit) {
  Bitmap glyph(8, 8, kTransparent);
  for (int y = 0; y < kGlyphRows; ++y)
    for (int x = 0; x < kGlyphColumns; ++x)
      if (glyphInk(digit, x, y)) glyph.at(x, y) = kInk;
  return glyph;
}

// Button numbers are three pixels wide: the typeface's outer column pairs
// merged, at columns `left`..`left` + 2.
Bitmap narrowDigit(char digit, int left) {
  Bitmap glyph(8, 8, kTransparent);
  for (int y = 0; y < kGlyphRows; ++y) {
    const bool ink[3] = {glyphInk(digit, 0, y) || glyphInk(digit, 1, y), glyphInk(digit, 2, y),
                         glyphInk(digit, 3, y) || glyphInk(digit, 4, y)};
    for (int x = 0; x < 3; ++x)
      if (ink[x]) glyph.at(left + x, y) = kInk;
  }
  return glyph;
}

// Status texts: the typeface doubled in height, green with a pale top to
// each stroke, read against the panel's dark band.
Bitmap panelGlyph(char c) {
  constexpr uint8_t kGreen = 2, kPale = 3;
  Bitmap glyph(8, 16, kTransparent);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < kGlyphColumns; ++x)
      if (glyphInk(c, x, y / 2)) glyph.at(x + 1, y) = (y % 2 == 0 && !glyphInk(c, x, y / 2 - 1)) ? kPale : kGreen;
  return glyph;
}

// Menu texts: the typeface at double width and 12 rows high, so a line of
// them leaves blank rows to the next line 16 rows below and to the edges of
// the scroller's strip. Rows that carry strokes (the bars of capitals at
// pattern rows 0, 3 and 6, of small letters at 2, 4 and 6) are two pixels
// high and the rows between them one, so every bar is as thick as a stem.
// Pale lavender, the brightest colour the font's three planes reach, each
// stroke thickened by a lavender edge on its right and shadowed to the lower
// right within the ink rows.
constexpr int kMenuInkTop = 2, kMenuInkRows = 12;
constexpr uint8_t kMenuFace = menu::kPaleLavender, kMenuEdge = menu::kLavender, kMenuShadow = menu::kDeepBlue;

Bitmap menuGlyph(char c) {
  static constexpr int kCapitalRows[kGlyphRows] = {2, 1, 1, 2, 1, 1, 2, 2};
  static constexpr int kSmallRows[kGlyphRows] = {1, 1, 2, 1, 2, 1, 2, 2};
  const int* heights = (c >= 'a' && c <= 'z') ? kSmallRows : kCapitalRows;
  int patternRow[kMenuInkRows];
  for (int row = 0, y = 0; row < kGlyphRows; ++row)
    for (int k = 0; k < heights[row]; ++k) patternRow[y++] = row;
  constexpr int kLeft = 2;
  Bitmap glyph(16, 16, kTransparent);
  const auto ink = [&](int x, int y) {
    return x >= kLeft && y >= 0 && y < kMenuInkRows && glyphInk(c, (x - kLeft) / 2, patternRow[y]);
  };
  for (int y = 0; y < kMenuInkRows; ++y)
    for (int x = 0; x < 16; ++x) {
      if (ink(x, y))
        glyph.at(x, kMenuInkTop + y) = kMenuFace;
      else if (ink(x - 1, y))
        glyph.at(x, kMenuInkTop + y) = kMenuEdge;
      else if (ink(x - 1, y - 1))
        glyph.at(x, kMenuInkTop + y) = kMenuShadow;
    }
  return glyph;
}

}  // namespace

void drawFonts(MainData& data) {
  for (int i = 0; i < 10; ++i) {
    const char digit = static_cast<char>('0' + i);
    data.countdownDigits[static_cast<size_t>(i)] = countdownDigit(digit);
    data.tensDigits[static_cast<size_t>(i)] = narrowDigit(digit, 0);
    data.unitsDigits[static_cast<size_t>(i)] = narrowDigit(digit, 5);
  }
  constexpr std::string_view kPanelCharacters = "%0123456789-ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  data.panelFont.clear();
  for (char c : kPanelCharacters) data.panelFont.push_back(panelGlyph(c));
  data.menuFont.clear();
  for (int code = 33; code <= 126; ++code) data.menuFont.push_back(menuGlyph(static_cast<char>(code)));
}

}  // namespace quib::mainart
