// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/freedata/main_art_symbols.h"

#include <string_view>

#include "kit/freedata/main_art_board.h"
#include "kit/freedata/paint.h"

namespace quib::mainart {

namespace {

using namespace menu;

// The cone is two triangles that share the corner (x + 22, y + 15). Nothing is painted right of
// column x + 22, which leaves that side free for the waves, the notes or the cross.
void drawSpeaker(Bitmap& picture, int x, int y) {
  paint::fillRect(picture, x + 4, y + 10, 8, 11, kGrey);
  paint::fillTriangle(picture, x + 11, y + 10, x + 22, y + 2, x + 22, y + 15, kGrey);
  paint::fillTriangle(picture, x + 11, y + 20, x + 22, y + 28, x + 22, y + 15, kGrey);
  paint::fillRect(picture, x + 6, y + 12, 4, 7, kGreen0);
}

void drawWaves(Bitmap& picture, int x, int y) {
  for (int k = 0; k < 3; ++k) {
    // Arcs of radius 5, 10 and 15 about (x + 24, y + 15); the widest reaches column x + 39. The
    // sine is subtracted because rows count downwards.
    const int r = 5 + 5 * k;
    for (int a = -50; a <= 50; a += 5)
      paint::put(picture, x + 24 + paint::cos256(a) * r / 256, y + 15 - paint::sin256(a) * r / 256, kYellow);
  }
}

// Two beamed quavers.
void drawNotes(Bitmap& picture, int x, int y) {
  for (int k = 0; k < 2; ++k) {
    // Stems stand at x + 40 and x + 54, the second two rows higher, so the beam lines must slope
    // from y + 5 to y + 3 to meet both tops.
    const int nx = x + 40 + 14 * k;
    paint::fillEllipse(picture, nx - 3, y + 24 - 2 * k, 4, 3, kYellow);
    paint::fillRect(picture, nx, y + 5 - 2 * k, 2, 19, kYellow);
  }
  paint::line(picture, x + 40, y + 5, x + 55, y + 3, kYellow);
  paint::line(picture, x + 40, y + 6, x + 55, y + 4, kYellow);
  paint::line(picture, x + 40, y + 7, x + 55, y + 5, kYellow);
}

// Opaque and as large as the area drawSoundOff fills, so a symbol laid there hides the muted
// picture completely.
Bitmap symbol() { return Bitmap(64, 31, kBlue); }

Bitmap ratingSign(std::string_view word, uint8_t face) {
  Bitmap picture(72, 27, kBlue);
  drawLetteringCentred(picture, word, 36, 6, {.gap = 1, .face = face, .outline = kBlack});
  return picture;
}

}  // namespace

void drawSoundOff(Bitmap& sign, int x, int y) {
  drawSpeaker(sign, x, y);
  // Each stroke is drawn twice, one column apart, to make it two pixels thick.
  paint::line(sign, x + 28, y + 8, x + 42, y + 22, kPink);
  paint::line(sign, x + 29, y + 8, x + 43, y + 22, kPink);
  paint::line(sign, x + 42, y + 8, x + 28, y + 22, kPink);
  paint::line(sign, x + 43, y + 8, x + 29, y + 22, kPink);
}

void drawSymbols(MainData& data) {
  data.musicSymbol = symbol();
  drawSpeaker(data.musicSymbol, 0, 0);
  drawNotes(data.musicSymbol, 0, 0);
  data.effectsSymbol = symbol();
  drawSpeaker(data.effectsSymbol, 0, 0);
  drawWaves(data.effectsSymbol, 0, 0);
  // The menu shows sign 3 - rating.
  data.ratingSigns[0] = ratingSign("MAYHEM", kPink);
  data.ratingSigns[1] = ratingSign("TAXING", kYellow);
  data.ratingSigns[2] = ratingSign("TRICKY", kGrey);
  // Rating 0 shows sign 3 - 0 = 3, this one.
  data.ratingSigns[3] = ratingSign("FUN", kGreen3);
}

}  // namespace quib::mainart
