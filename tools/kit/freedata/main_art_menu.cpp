// SPDX-License-Identifier: GPL-3.0-or-later
// The menu screen's still art: the background tile, the logo and the six
// command signs.

#include <algorithm>
#include <array>
#include <string_view>

#include "kit/freedata/main_art_board.h"
#include "kit/freedata/main_art_font.h"
#include "kit/freedata/main_art_parts.h"
#include "kit/freedata/main_art_symbols.h"
#include "kit/freedata/paint.h"

namespace quib::mainart {

namespace {

using namespace menu;

// Dark brickwork behind every menu screen, in black and the darkest red only,
// so that the menu font's pale lavender reads on any part of it: 10 by 8
// bricks of 32 by 13, every other course shifted by half a brick, so the tile
// repeats without a seam. Flat bricks with a few pits, black mortar.
Bitmap background() {
  Bitmap tile(320, 104, kBlack);
  for (int y = 0; y < tile.height; ++y)
    for (int x = 0; x < tile.width; ++x) {
      const int course = y / 13, row = y % 13;
      const int col = (x + (course % 2) * 16) % 32;
      const bool mortar = row == 12 || col == 31;
      const bool pit = paint::roll(x, y, 52, 29) == 0;
      tile.at(x, y) = mortar || pit ? kBlack : kDarkRed;
    }
  return tile;
}

// "QUIBRANT" in bevelled green capitals, ringed in yellow, casting a shadow
// on its board.
Bitmap logo() {
  Bitmap picture(632, 94, 0);
  drawBoard(picture);
  constexpr std::string_view kTitle = "QUIBRANT";
  constexpr int sx = 12, sy = 10, bevel = 3;
  const Bitmap mask = textMask(kTitle, sx, sy, sx);
  const int left = (picture.width - mask.width) / 2, top = (picture.height - 7 * sy) / 2;
  const auto inked = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < mask.width && y < mask.height && mask.at(x, y) != 0;
  };
  const auto near = [&](int x, int y, int d) {
    for (int dy = -d; dy <= d; ++dy)
      for (int dx = -d; dx <= d; ++dx)
        if (dx * dx + dy * dy <= d * d && inked(x + dx, y + dy)) return true;
    return false;
  };
  static constexpr uint8_t kFace[4] = {kGreen3, kGreen3, kGreen2, kGreen1};
  for (int y = -4; y < mask.height + 8; ++y)
    for (int x = -4; x < mask.width + 8; ++x) {
      uint8_t v = 0;
      if (inked(x, y)) {
        if (!inked(x, y - bevel) || !inked(x - bevel, y))
          v = kGrey;
        else if (!inked(x, y + bevel) || !inked(x + bevel, y))
          v = kGreen0;
        else
          v = kFace[std::min(3, y * 4 / (7 * sy))];
      } else if (near(x, y, 2)) {
        v = kYellow;
      } else if (inked(x - 6, y - 5) || near(x - 5, y - 4, 2)) {
        v = kGreen0;
      }
      if (v != 0) paint::put(picture, left + x, top + y, v);
    }
  return picture;
}

void drawPlayIcon(Bitmap& sign) {
  paint::fillTriangle(sign, 46, 24, 46, 56, 78, 40, kGreen0);
  paint::fillTriangle(sign, 49, 30, 49, 50, 70, 40, kGreen3);
  paint::line(sign, 49, 30, 68, 40, kGrey);
}

// A key: ring, shaft and bit.
void drawCodeIcon(Bitmap& sign) {
  paint::fillEllipse(sign, 38, 40, 10, 10, kYellow);
  paint::fillEllipse(sign, 38, 40, 5, 5, kBlue);
  paint::fillRect(sign, 47, 38, 38, 5, kYellow);
  paint::fillRect(sign, 74, 43, 4, 8, kYellow);
  paint::fillRect(sign, 81, 43, 4, 6, kYellow);
  paint::line(sign, 47, 38, 84, 38, kGrey);
}

void drawRatingIcon(Bitmap& sign) {
  const int cx = 18, cy = 38;
  for (int k = 0; k < 5; ++k) {  // five-pointed star from its points
    const int a = 90 + 72 * k;
    paint::fillTriangle(sign, cx + paint::cos256(a) * 11 / 256, cy - paint::sin256(a) * 11 / 256,
                        cx + paint::cos256(a + 144) * 4 / 256, cy - paint::sin256(a + 144) * 4 / 256,
                        cx + paint::cos256(a - 144) * 4 / 256, cy - paint::sin256(a - 144) * 4 / 256, kYellow);
  }
  paint::fillEllipse(sign, cx, cy, 4, 4, kYellow);
}

// An open door with an arrow leaving through it.
void drawQuitIcon(Bitmap& sign) {
  paint::fillRect(sign, 40, 24, 26, 33, kGrey);
  paint::fillRect(sign, 43, 27, 20, 30, kGreen0);
  paint::fillTriangle(sign, 43, 27, 52, 31, 52, 57, kGreen2);
  paint::fillTriangle(sign, 43, 27, 43, 57, 52, 57, kGreen2);
  paint::fillRect(sign, 60, 38, 16, 5, kPink);
  paint::fillTriangle(sign, 76, 33, 76, 47, 84, 40, kPink);
}

Bitmap sign(std::string_view word, void (*icon)(Bitmap&)) {
  Bitmap picture(120, 61, 0);
  drawBoard(picture);
  drawLetteringCentred(picture, word, 60, 6, {.face = kYellow, .outline = kGreen0});
  if (icon) icon(picture);
  return picture;
}

}  // namespace

void drawMenuArt(MainData& data) {
  data.background = background();
  data.logo = logo();
  data.menuSigns[0] = sign("PLAY", drawPlayIcon);
  data.menuSigns[1] = sign("CODE", drawCodeIcon);
  data.menuSigns[2] = sign("SOUND", nullptr);
  drawSoundOff(data.menuSigns[2], kSoundSymbolX, kSoundSymbolY);
  data.menuSigns[3] = sign("RATING", drawRatingIcon);
  data.menuSigns[4] = sign("QUIT", drawQuitIcon);
  data.menuSigns[5] = sign("HELP", nullptr);
  drawLetteringCentred(data.menuSigns[5], "?", 60, 24, {.sx = 5, .sy = 4, .gap = 0, .face = kPink, .outline = kGreen0});
  drawSymbols(data);
}

}  // namespace quib::mainart
