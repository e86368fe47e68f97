// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/freedata/main_art_board.h"

#include "kit/freedata/main_art_font.h"
#include "kit/freedata/paint.h"

namespace quib::mainart {

namespace {

// Paints rounded boards and sets outlined text over a picture. The board test clamps a pixel to
// the nearest corner centre, so only the corners are cut by the radius. Lettering becomes a mask
// first and is then stamped pixel by pixel; centring only shifts its start column.
bool insideRounded(const Bitmap& b, int x, int y, int inset, int radius) {
  const int left = inset, right = b.width - 1 - inset, top = inset, bottom = b.height - 1 - inset;
  if (x < left || x > right || y < top || y > bottom) return false;
  const int cx = x < left + radius ? left + radius : (x > right - radius ? right - radius : x);
  const int cy = y < top + radius ? top + radius : (y > bottom - radius ? bottom - radius : y);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

}  // namespace

void drawBoard(Bitmap& picture) {
  const int radius = picture.height / 6;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      uint8_t v = 0;
      // Tested from the inside out, since the larger shapes contain the smaller. Radius shrinks
      // with inset, so all three share corner centres and the rim stays even: two pixels grey, one
      // yellow.
      if (insideRounded(picture, x, y, 3, radius - 3))
        v = menu::kBlue;
      else if (insideRounded(picture, x, y, 2, radius - 2))
        v = menu::kYellow;
      else if (insideRounded(picture, x, y, 0, radius))
        v = menu::kGrey;
      picture.at(x, y) = v;
    }
}

void drawLettering(Bitmap& picture, std::string_view text, int x, int y, const Lettering& style) {
  const Bitmap mask = textMask(text, style.sx, style.sy, style.gap);
  // Runs one pixel past the mask on each side, where the outline of edge letters falls.
  for (int my = -1; my <= mask.height; ++my)
    for (int mx = -1; mx <= mask.width; ++mx) {
      const auto inked = [&](int ax, int ay) {
        return ax >= 0 && ay >= 0 && ax < mask.width && ay < mask.height && mask.at(ax, ay) != 0;
      };
      if (inked(mx, my)) {
        paint::put(picture, x + mx, y + my, style.face);
        continue;
      }
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) near = inked(mx + dx, my + dy);
      // Pixels away from any ink stay untouched, so the background shows between letters.
      if (near) paint::put(picture, x + mx, y + my, style.outline);
    }
}

void drawLetteringCentred(Bitmap& picture, std::string_view text, int centreX, int y, const Lettering& style) {
  // The outline is not counted: a width of 21 centred on 50 starts at 40.
  const int width = textWidth(text, style.sx, style.gap);
  drawLettering(picture, text, centreX - width / 2, y, style);
}

}  // namespace quib::mainart
