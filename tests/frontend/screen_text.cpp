// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_text.h"

#include <algorithm>
#include <string_view>

namespace quib::test {

namespace {

// A cell of the screen at (x, y) and the same cell of the undrawn background at (bx, by).
struct Cell {
  // Held by reference, so both bitmaps must outlive the cell.
  const Bitmap& screen;
  const Bitmap& background;
  // The two positions differ for the panel, whose background bitmap starts at its own row 0. Width
  // is 16 for the menu font and 8 for the panel font.
  int x, y, bx, by, width;
};

// How many of the glyph's pixels (within the cell) are drawn there: -1 when
// one of them is missing, or when all of them equal the background (so
// nothing was drawn).
int glyphMatch(const Cell& cell, const Bitmap& glyph) {
  const Bitmap& screen = cell.screen;
  int drawn = 0;
  bool differs = false;
  for (int gy = 0; gy < 16 && gy < glyph.height; ++gy) {
    for (int gx = 0; gx < cell.width && gx < glyph.width; ++gx) {
      const uint8_t p = glyph.at(gx, gy);
      if (p == kTransparent) continue;
      const int x = cell.x + gx;
      const int y = cell.y + gy;
      // Ink beyond the right or bottom edge counts as missing. The left and top edges are not
      // tested, so callers must pass cells that start on the screen.
      if (x >= screen.width || y >= screen.height || screen.at(x, y) != p) return -1;
      // One pixel unlike the background is enough to prove that something was drawn; a glyph the
      // same as what lies under it proves nothing.
      differs |= cell.background.at(cell.bx + gx, cell.by + gy) != p;
      ++drawn;
    }
  }
  return differs ? drawn : -1;
}

// The character whose glyph covers the most pixels that match at (x, y); a space for none.
template <class GlyphOf>
char readCell(const Cell& cell, std::string_view alphabet, GlyphOf glyphOf) {
  char best = ' ';
  int bestDrawn = 0;
  for (char c : alphabet) {
    const Bitmap* glyph = glyphOf(c);
    if (!glyph) continue;
    const int drawn = glyphMatch(cell, *glyph);
    // A small glyph lying wholly inside a larger one matches too, so the one with the most ink
    // wins. On a tie the earlier character of the alphabet stays.
    if (drawn > bestDrawn) {
      best = c;
      bestDrawn = drawn;
    }
  }
  return best;
}

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  // Without this, text made only of spaces would pass npos to substr, which throws.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string menuLine(const Frontend& f, const Bitmap& background, int y) {
  static const std::string alphabet = [] {
    std::string a;
    // Character 33 is the font's first glyph, so the index is c - 33 and the alphabet runs to 126.
    for (char c = 33; c < 127; ++c) a += c;
    return a;
  }();
  const Frames& font = f.mainData.menuFont;
  const auto glyphOf = [&font](char c) -> const Bitmap* {
    // A character below 33 wraps round to a huge index, which the size check turns away.
    const size_t i = static_cast<size_t>(c - 33);
    return i < font.size() ? &font[i] : nullptr;
  };
  // Lines are centred on 8-pixel steps: read both ways of cutting the row into cells.
  std::string best;
  // A centred line with an odd number of 16-pixel characters starts half a cell off the grid:
  // three take 48 pixels and start at 296, which is 18 cells and 8 pixels.
  for (int offset : {0, 8}) {
    std::string line;
    for (int x = offset; x + 16 <= f.menuScreen.width; x += 16)
      line += readCell({f.menuScreen, background, x, y, x, y, 16}, alphabet, glyphOf);
    line = trimmed(line);
    // Cells cut in the wrong place match little, so the cut that yields more characters other than
    // spaces is taken to be the real one.
    const auto letters = [](const std::string& t) { return t.size() - std::count(t.begin(), t.end(), ' '); };
    if (letters(line) > letters(best)) best = line;
  }
  return best;
}

bool menuTextAt(const Frontend& f, int x, int y, const std::string& text, int clipLeft, int clipRight) {
  const Frames& font = f.mainData.menuFont;
  for (size_t n = 0; n < text.size(); ++n) {
    const size_t index = static_cast<size_t>(static_cast<unsigned char>(text[n]) - 33);
    // Spaces and characters without a glyph are passed over, so whatever is drawn in their cells
    // goes unchecked.
    if (text[n] == ' ' || index >= font.size()) continue;
    const Bitmap& glyph = font[index];
    const int left = x + 16 * static_cast<int>(n);
    for (int gy = 0; gy < 16 && gy < glyph.height; ++gy) {
      for (int gx = 0; gx < 16 && gx < glyph.width; ++gx) {
        const int sx = left + gx;
        // Only ink is compared; extra pixels in a glyph's transparent parts do not matter. Columns
        // outside the clip or the screen are skipped, so x may be negative for text that is partly
        // scrolled out.
        if (glyph.at(gx, gy) == kTransparent || sx < clipLeft || sx > clipRight || sx < 0 || sx >= 640) continue;
        if (f.menuScreen.at(sx, y + gy) != glyph.at(gx, gy)) return false;
      }
    }
  }
  return true;
}

namespace {

constexpr std::string_view kPanelAlphabet = "%-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The font holds the percent sign at 0, the digits at 1 to 10, the dash at 11 and the letters from
// 12, so C is glyph 14. Other characters, the space among them, give null.
const Bitmap* panelGlyph(const Frontend& f, char c) {
  const Frames& font = f.mainData.panelFont;
  int i = -1;
  if (c == '%') i = 0;
  if (c >= '0' && c <= '9') i = 1 + (c - '0');
  if (c == '-') i = 11;
  if (c >= 'A' && c <= 'Z') i = 12 + (c - 'A');
  return i >= 0 && static_cast<size_t>(i) < font.size() ? &font[static_cast<size_t>(i)] : nullptr;
}

Cell panelCell(const Frontend& f, int column) {
  // The status line is at row 160 of the undoubled play screen and lies over the top of the panel
  // bitmap, which serves as the undrawn background.
  return {f.units.play.lowScreen, f.mainData.panel, 8 * column, 160, 8 * column, 0, 8};
}

}  // namespace

std::string panelLine(const Frontend& f) {
  std::string line;
  for (int column = 0; column < 40; ++column)
    line += readCell(panelCell(f, column), kPanelAlphabet, [&f](char c) { return panelGlyph(f, c); });
  return line;
}

bool panelShows(const Frontend& f, const std::string& text) {
  const std::string line = panelLine(f);
  for (size_t column = 0; column < 40; ++column) {
    const char want = column < text.size() ? text[column] : ' ';
    const char read = line[column];
    if (want == read) continue;
    // Both glyphs drawn the same: either character is what the player reads.
    const Bitmap* a = panelGlyph(f, want);
    const Bitmap* b = panelGlyph(f, read);
    // A space has no glyph, so a space against a drawn character fails here, whichever side it is
    // on.
    if (!a || !b || a->pixels != b->pixels) return false;
  }
  return true;
}

bool panelTextAt(const Frontend& f, int x, int y, const std::string& text) {
  const Bitmap& screen = f.units.play.lowScreen;
  for (size_t n = 0; n < text.size(); ++n) {
    const Bitmap* glyph = panelGlyph(f, text[n]);
    if (!glyph) continue;
    for (int gy = 0; gy < 16 && gy < glyph->height; ++gy) {
      for (int gx = 0; gx < 8 && gx < glyph->width; ++gx) {
        const int sx = x + 8 * static_cast<int>(n) + gx;
        if (glyph->at(gx, gy) == kTransparent || sx >= screen.width || y + gy >= screen.height) continue;
        if (screen.at(sx, y + gy) != glyph->at(gx, gy)) return false;
      }
    }
  }
  return true;
}

std::string drawnMenuLine(Frontend& f, int y) {
  // Cleared first so that nothing from an earlier draw gets into the background copy.
  std::fill(f.menuScreen.pixels.begin(), f.menuScreen.pixels.end(), 0);
  f.drawMenuBackground();
  // A copy is needed because draw() writes into the same menuScreen.
  const Bitmap background = f.menuScreen;
  std::vector<uint32_t> frame(640 * 400);
  f.draw(frame.data(), 640);
  return menuLine(f, background, y);
}

namespace {

// The first column from `fromX` on where the pattern's ink, and only it, is
// drawn in `colour` (every pattern row when `exact`, else only its inked
// pixels), or -1.
int patternX(const Frontend& f, const Rect& area, const Bitmap& pattern, uint8_t colour, int fromX, bool exact) {
  const Bitmap& screen = f.menuScreen;
  const auto matchesAt = [&](int x, int y) {
    for (int py = 0; py < pattern.height; ++py) {
      for (int px = 0; px < pattern.width; ++px) {
        const bool ink = pattern.at(px, py) != kTransparent;
        // When exact, a pixel in the wanted colour where the pattern has no ink is a mismatch too;
        // otherwise only the inked pixels are looked at.
        if ((ink || exact) && ink != (screen.at(x + px, y + py) == colour)) return false;
      }
    }
    return true;
  };
  // Columns form the outer loop, so the first hit is the leftmost one at whatever height. A
  // pattern too large for the area is never tried and gives -1.
  for (int x = std::max({area.x, fromX, 0}); x + pattern.width <= std::min(area.x + area.w, screen.width); ++x) {
    for (int y = std::max(area.y, 0); y + pattern.height <= std::min(area.y + area.h, screen.height); ++y) {
      if (matchesAt(x, y)) return x;
    }
  }
  return -1;
}

Bitmap smallPattern(const Frontend& f, const std::string& text) {
  // Any colour but kTransparent would do for the ink, since patternX asks only whether a pixel is
  // transparent.
  Bitmap pattern(smallTextWidth(text), kSmallInkHeight, kTransparent);
  drawSmallText(pattern, f.mainData.panelFont, 0, 0, text, 1);
  return pattern;
}

}  // namespace

int smallTextX(const Frontend& f, const Rect& area, const std::string& text, uint8_t colour) {
  return patternX(f, area, smallPattern(f, text), colour, area.x, true);
}

bool smallTextIn(const Frontend& f, const Rect& area, const std::string& text, uint8_t colour) {
  return smallTextX(f, area, text, colour) >= 0;
}

bool lettersInOrder(const Frontend& f, const Rect& area, const std::string& text, uint8_t colour) {
  int x = area.x;
  for (char c : text) {
    if (c == ' ') continue;
    // Not exact, because at a tight pitch a neighbouring letter may have ink inside this one's
    // rectangle.
    const int at = patternX(f, area, smallPattern(f, std::string(1, c)), colour, x, false);
    if (at < 0) return false;
    // Moves on past the match, so a doubled letter has to be found twice and not in the same place
    // again.
    x = at + 2;
  }
  return true;
}

}  // namespace quib::test
