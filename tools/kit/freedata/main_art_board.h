// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Menu art's common parts: the menu palette's entries, the boards that carry
// the logo and the command signs, and outlined lettering in the typeface.

#include <string_view>

#include "data/bitmap.h"

namespace quib::mainart {

// Menu palette entries. Signs and logo only show 8..15.
namespace menu {
constexpr uint8_t kBlack = 0, kBrown = 1, kDarkBrown = 2, kDarkRed = 3;
constexpr uint8_t kDeepBlue = 4, kViolet = 5, kLavender = 6, kPaleLavender = 7;
constexpr uint8_t kGreen0 = 8, kGreen1 = 9, kGreen2 = 10, kGreen3 = 11;
constexpr uint8_t kGrey = 12, kYellow = 13, kBlue = 14, kPink = 15;
}  // namespace menu

// Where the menu screen lays pictures over a sign: the sound symbols and the
// rating signs, relative to their command sign's top-left corner.
constexpr int kSoundSymbolX = 27, kSoundSymbolY = 26;
constexpr int kRatingSignX = 34, kRatingSignY = 25;

// A blue board with rounded corners and a grey and yellow rim over the whole
// picture; outside the corners stays 0.
void drawBoard(Bitmap& picture);

// How a text is set: typeface scale, space between letters, colours.
struct Lettering {
  int sx = 2, sy = 2;
  int gap = 2;
  uint8_t face = 0;
  uint8_t outline = 0;  // a one-pixel ring around the letters
};

// `text` with its top-left corner at (x, y).
void drawLettering(Bitmap& picture, std::string_view text, int x, int y, const Lettering& style);

// The same, centred on column `centreX`.
void drawLetteringCentred(Bitmap& picture, std::string_view text, int centreX, int y, const Lettering& style);

}  // namespace quib::mainart
