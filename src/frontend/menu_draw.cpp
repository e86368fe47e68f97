// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/menu_draw.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace quib {

namespace {

// Draws the plates, texts and button rows of the menu screens into a palette bitmap. Pixels are
// written through two clipped helpers, put for one pixel and fillRect for areas, so callers may
// pass places partly or wholly off the bitmap. Text looks up each character in the built-in glyph
// table first and then in the panel font; the narrow text measures the ink by the same lookup. The
// button functions share one layout, so a click is matched to what was drawn only when both get
// the same list and the same row.
void put(Bitmap& target, int x, int y, uint8_t colour) {
  if (x >= 0 && y >= 0 && x < target.width && y < target.height) target.at(x, y) = colour;
}

// The characters the panel font lacks that titles and these screens need,
// in the font's own manner: seven rows of five columns, each row twice.
struct ExtraGlyph {
  char c;
  std::array<const char*, 7> rows;
};
// clang-format off
constexpr std::array<ExtraGlyph, 9> kExtraGlyphs{{
    {':', {".....", "..#..", ".....", ".....", "..#..", ".....", "....."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".....", "..#.."}},
    {',', {".....", ".....", ".....", ".....", ".....", "..#..", ".#..."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'\'', {"..#..", "..#..", ".....", ".....", ".....", ".....", "....."}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {'/', {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
    {'(', {"...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."}},
    {')', {".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."}},
}};
// clang-format on

const ExtraGlyph* extraGlyph(char c) {
  // The pointer returned leads into the constant table, so it stays valid for the whole run.
  for (const ExtraGlyph& g : kExtraGlyphs) {
    if (g.c == c) return &g;
  }
  return nullptr;
}

// True when the character is in the table, which tells drawSmallText not to look in the panel
// font.
bool drawExtraGlyph(Bitmap& target, int x, int y, char c, uint8_t colour) {
  if (const ExtraGlyph* found = extraGlyph(c)) {
    const ExtraGlyph& g = *found;
    for (int row = 0; row < 7; ++row) {
      for (int column = 0; column < 5; ++column) {
        if (g.rows[static_cast<size_t>(row)][column] != '#') continue;
        // A glyph row covers two pixel rows and the columns start one pixel in: the upper dot of
        // ':' (row 1, column 2) lands on x + 3, y + 2 and y + 3. Seven rows make the 14 of
        // kSmallInkHeight.
        put(target, x + 1 + column, y + 2 * row, colour);
        put(target, x + 1 + column, y + 2 * row + 1, colour);
      }
    }
    return true;
  }
  return false;
}

constexpr int kButtonGap = 8;
constexpr int kButtonPad = 8;
constexpr int kButtonHeight = 22;

// Only for measuring. drawButtons draws the two parts apart but leaves the same one space between
// them, so the widths agree.
std::string label(const Button& b) { return b.key.empty() ? b.action : b.key + " " + b.action; }

}  // namespace

std::string format(const char* pattern, int value) {
  char text[64];
  // Longer results are cut to 63 characters and the ending zero. The pattern must take exactly one
  // int.
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// The font's order is "%", ten digits, "-", then the capitals, so 'C' gives 14. Lower case gives
// -1: callers turn it into capitals first.
int panelGlyphIndex(char c) {
  if (c == '%') return 0;
  if (c >= '0' && c <= '9') return 1 + (c - '0');
  if (c == '-') return 11;
  if (c >= 'A' && c <= 'Z') return 12 + (c - 'A');
  return -1;
}

void fillRect(Bitmap& target, const Rect& area, uint8_t colour) {
  // Left and top are inside the area, right and bottom just past it: x = -3 with w = 10 fills
  // columns 0 to 6.
  const int left = std::max(area.x, 0);
  const int right = std::min(area.x + area.w, target.width);
  const int top = std::max(area.y, 0);
  const int bottom = std::min(area.y + area.h, target.height);
  for (int y = top; y < bottom; ++y) {
    // An area wholly beside the bitmap leaves right at or below left; without the test, at() would
    // be asked for a pixel outside the row.
    if (right > left) std::fill_n(&target.at(left, y), right - left, colour);
  }
}

// The lines lie inside the area, on its outermost pixels. Each is clipped by itself, so a side
// beyond the bitmap is left out and not moved to its border.
void outlineRect(Bitmap& target, const Rect& area, uint8_t colour) {
  fillRect(target, {area.x, area.y, area.w, 1}, colour);
  fillRect(target, {area.x, area.y + area.h - 1, area.w, 1}, colour);
  fillRect(target, {area.x, area.y, 1, area.h}, colour);
  fillRect(target, {area.x + area.w - 1, area.y, 1, area.h}, colour);
}

void drawPlate(Bitmap& target, const Rect& area, uint8_t fill, uint8_t edge) {
  // The fill covers the edge pixels too, so the outline has to come second.
  fillRect(target, area, fill);
  outlineRect(target, area, edge);
}

void drawSmallText(Bitmap& target, const Frames& panelFont, int x, int y, const std::string& text, uint8_t colour) {
  for (size_t i = 0; i < text.size(); ++i) {
    // The place comes from the index and not from what was drawn, so a skipped character still
    // leaves its cell empty.
    const int cellX = x + kSmallCharWidth * static_cast<int>(i);
    char c = text[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (drawExtraGlyph(target, cellX, y, c, colour)) continue;
    const int index = panelGlyphIndex(c);
    if (index < 0 || static_cast<size_t>(index) >= panelFont.size()) continue;
    const Bitmap& glyph = panelFont[index];
    // A larger glyph is cut to the cell, so that it can't run into the next character.
    const int w = std::min(glyph.width, kSmallCharWidth);
    const int h = std::min(glyph.height, kSmallCharHeight);
    for (int gy = 0; gy < h; ++gy) {
      for (int gx = 0; gx < w; ++gx) {
        if (glyph.at(gx, gy) != kTransparent) put(target, cellX + gx, y + gy, colour);
      }
    }
  }
}

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The first and last inked columns of a character's cell; {0, -1} for none.
std::pair<int, int> inkColumns(const Frames& panelFont, char c) {
  // Starts as an impossible range; if no pixel is found, last stays -1 and marks the cell as
  // empty.
  int first = kSmallCharWidth;
  int last = -1;
  const auto ink = [&](int column) {
    first = std::min(first, column);
    last = std::max(last, column);
  };
  // Must follow drawSmallText in the order of lookup and in the one-column inset, or narrow text
  // would be placed by ink other than what is drawn.
  if (const ExtraGlyph* g = extraGlyph(upper(c))) {
    for (const char* row : g->rows) {
      for (int column = 0; column < 5; ++column) {
        if (row[column] == '#') ink(1 + column);
      }
    }
  } else if (const int index = panelGlyphIndex(upper(c)); index >= 0 && static_cast<size_t>(index) < panelFont.size()) {
    const Bitmap& glyph = panelFont[static_cast<size_t>(index)];
    for (int gy = 0; gy < std::min(glyph.height, kSmallCharHeight); ++gy) {
      for (int gx = 0; gx < std::min(glyph.width, kSmallCharWidth); ++gx) {
        if (glyph.at(gx, gy) != kTransparent) ink(gx);
      }
    }
  }
  return last < 0 ? std::pair(0, -1) : std::pair(first, last);
}

constexpr int kNarrowSpace = 4;

int narrowAdvance(const Frames& panelFont, char c) {
  const auto [first, last] = inkColumns(panelFont, c);
  // The ink's width plus one pixel of gap: ':' has ink in column 3 alone and advances 2.
  // Characters without a glyph count as spaces.
  return last < first ? kNarrowSpace : last - first + 2;
}

}  // namespace

void drawFittedText(Bitmap& target, const Frames& panelFont, int x, int y, const std::string& text, uint8_t colour,
                    int width) {
  if (smallTextWidth(text) <= width) {
    drawSmallText(target, panelFont, x, y, text, colour);
    return;
  }
  int left = x;
  for (char c : text) {
    const int advance = narrowAdvance(panelFont, c);
    // The gap after the ink isn't counted, so a last character may end exactly at the limit. The
    // first one that doesn't fit ends the text.
    if (left + advance - 1 > x + width) break;
    // Moved left by the cell's empty columns, so that the ink itself starts at `left`.
    drawSmallText(target, panelFont, left - inkColumns(panelFont, c).first, y, std::string(1, c), colour);
    left += advance;
  }
}

void drawHeadingNote(Bitmap& target, const Frames& panelFont, const std::string& text) {
  drawSmallText(target, panelFont, kMenuWidth - 8 - smallTextWidth(text), 6, text, ui::kGrey);
}

void drawCheckMark(Bitmap& target, int x, int y, uint8_t colour) {
  // Down from the left to the foot, then up to the right, two pixels thick.
  for (int i = 0; i <= 3; ++i) fillRect(target, {x + i, y + 5 + i, 2, 2}, colour);
  // Starts on the square where the first stroke ended, which joins the two.
  for (int i = 0; i <= 6; ++i) fillRect(target, {x + 3 + i, y + 8 - i, 2, 2}, colour);
}

std::vector<Rect> layoutButtons(const std::vector<Button>& buttons, int y) {
  std::vector<Rect> areas;
  // Each button adds a gap, one more than lies between them; starting one gap below zero takes it
  // back. "ESC" with "MENU" is 8 characters, 64 + 16 = 80 wide, and starts at x = 280.
  int total = -kButtonGap;
  for (const Button& b : buttons) total += smallTextWidth(label(b)) + 2 * kButtonPad + kButtonGap;
  int x = (kMenuWidth - total) / 2;
  for (const Button& b : buttons) {
    const int w = smallTextWidth(label(b)) + 2 * kButtonPad;
    areas.push_back({x, y, w, kButtonHeight});
    x += w + kButtonGap;
  }
  return areas;
}

void drawButtons(Bitmap& target, const Frames& panelFont, const std::vector<Button>& buttons, int y) {
  const std::vector<Rect> areas = layoutButtons(buttons, y);
  for (size_t i = 0; i < buttons.size(); ++i) {
    const Rect& a = areas[i];
    drawPlate(target, a, ui::kNight, ui::kHaze);
    // Centres the 14 inked rows and not the 16 of the cell: (22 - 14) / 2 puts the text 4 below
    // the top.
    const int textY = a.y + (a.h - kSmallInkHeight) / 2;
    const Button& b = buttons[i];
    int x = a.x + kButtonPad;
    if (!b.key.empty()) {
      drawSmallText(target, panelFont, x, textY, b.key, ui::kYellow);
      x += smallTextWidth(b.key + " ");
    }
    drawSmallText(target, panelFont, x, textY, b.action, ui::kGrey);
  }
}

// The gaps between buttons belong to none and give -1.
int buttonAt(const std::vector<Button>& buttons, int y, int px, int py) {
  const std::vector<Rect> areas = layoutButtons(buttons, y);
  for (size_t i = 0; i < areas.size(); ++i) {
    if (areas[i].contains(px, py)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace quib
