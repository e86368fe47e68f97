// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing that every 640 by 350 screen shares: the background and the
// menu font, plain and clipped.

#include <algorithm>
#include <string>

#include "frontend/frontend.h"
#include "frontend/menu_draw.h"

namespace quib {

namespace {

// The menu font's glyph for a character, or null.
const Bitmap* menuGlyph(const Frames& font, char c) {
  const int code = static_cast<unsigned char>(c);
  if (code < 33 || code > 126) return nullptr;
  // Glyph 0 is '!', so 'A' (65) is glyph 32. A space has no glyph and leaves its cell as it was.
  const size_t index = static_cast<size_t>(code - 33);
  return index < font.size() ? &font[index] : nullptr;
}

}  // namespace

// Both clip edges are inclusive. When the bitmap lies wholly outside, or is empty, a lower bound
// passes its upper one and the loops draw nothing. A bitmap 16 wide at x = -5 covers target
// columns 0 to 10, starting from its own column 5. A shadow paints the same opaque pixels in
// colour 0.
void blitClipped(Bitmap& target, const Bitmap& bitmap, int x, int y, bool shadow, int clipLeft, int clipRight) {
  const int left = std::max({0, clipLeft, x});
  const int right = std::min({target.width - 1, clipRight, x + bitmap.width - 1});
  const int top = std::max(0, y);
  const int bottom = std::min(target.height - 1, y + bitmap.height - 1);
  for (int ty = top; ty <= bottom; ++ty) {
    const uint8_t* src = &bitmap.pixels[static_cast<size_t>(ty - y) * bitmap.width];
    uint8_t* dst = &target.pixels[static_cast<size_t>(ty) * target.width];
    for (int tx = left; tx <= right; ++tx) {
      const uint8_t p = src[tx - x];
      if (p != kTransparent) dst[tx] = shadow ? 0 : p;
    }
  }
}

void drawMenuFont(Bitmap& target, const Frames& font, int x, int y, const std::string& text, int clipLeft,
                  int clipRight) {
  for (size_t n = 0; n < text.size(); ++n) {
    if (const Bitmap* glyph = menuGlyph(font, text[n])) {
      // A glyph is a 16 by 16 cell; larger pictures are cut to it.
      const int cellLeft = x + 16 * static_cast<int>(n);
      // The caller's clip is narrowed to this cell, so a wide glyph cannot spill into the next
      // one.
      blitClipped(target, *glyph, cellLeft, y, false, std::max(clipLeft, cellLeft), std::min(clipRight, cellLeft + 15));
    }
  }
}

void Frontend::drawMenuBackground() {
  const Bitmap& tile = mainData.background;
  // An empty tile would make the remainder below divide by zero and keep x from advancing.
  if (tile.width <= 0 || tile.height <= 0) return;
  for (int y = 0; y < kMenuHeight; ++y) {
    const uint8_t* src = &tile.pixels[static_cast<size_t>(y % tile.height) * tile.width];
    uint8_t* dst = &menuScreen.pixels[static_cast<size_t>(y) * kMenuWidth];
    // The last copy is cut at the right edge: a tile 100 wide fits six times into 640, then gives
    // 40 pixels.
    for (int x = 0; x < kMenuWidth; x += tile.width) std::copy_n(src, std::min(tile.width, kMenuWidth - x), dst + x);
  }
}

void Frontend::blitMenu(const Bitmap& bitmap, int x, int y, bool shadow) {
  blitClipped(menuScreen, bitmap, x, y, shadow, 0, kMenuWidth - 1);
}

void Frontend::drawMenuText(int x, int y, const std::string& text) {
  drawMenuFont(menuScreen, mainData.menuFont, x, y, text, 0, kMenuWidth - 1);
}

void Frontend::drawMenuTextCentered(int y, const std::string& text) {
  // 40 characters of 16 pixels fill all 640; cutting there keeps the left edge from going
  // negative. "Press any key" has 13, so it starts at (640 - 208) / 2 = 216.
  const std::string shown = text.substr(0, 40);
  drawMenuText((kMenuWidth - 16 * static_cast<int>(shown.size())) / 2, y, shown);
}

}  // namespace quib
