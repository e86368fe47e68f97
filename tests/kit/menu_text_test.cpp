// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the menu screens' texts can be read: the font's colours against the
// pictures behind it, and the room its glyphs leave around a line.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "data/bitmap.h"
#include "kit/contrast.h"
#include "kit/freedata/main_art.h"

namespace quib {
namespace {

const MainData& art() {
  static const MainData data = drawMainData();
  return data;
}

// The rows of the 16-row cell that any glyph of the menu font inks.
std::pair<int, int> inkedRows(const Frames& font) {
  int top = 16, bottom = -1;
  for (const Bitmap& glyph : font)
    for (int y = 0; y < glyph.height; ++y)
      for (int x = 0; x < glyph.width; ++x)
        if (glyph.at(x, y) != kTransparent) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
  return {top, bottom};
}

// The colour that most of the font's ink is drawn in.
uint8_t faceColour(const Frames& font) {
  std::map<uint8_t, int> count;
  for (const Bitmap& glyph : font)
    for (uint8_t v : glyph.pixels)
      if (v != kTransparent) ++count[v];
  return std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

// The result screen sets lines 16 rows apart, as tall as a glyph's cell.
TEST(MenuText, LinesSixteenRowsApartLeaveBlankRowsBetweenThem) {
  const auto [top, bottom] = inkedRows(art().menuFont);
  ASSERT_LE(top, bottom) << "the font has no ink";
  const int blankBetweenLines = 16 - (bottom - top + 1);
  EXPECT_GE(blankBetweenLines, 3) << "ink on rows " << top << ".." << bottom;
}

// The credits run over the scroller's tile, rows 334..349, the same 16 rows as
// a glyph: its rails are the rows that are not all band colour, and the ink
// keeps a band row between itself and each rail.
TEST(MenuText, ScrollerTextKeepsClearOfTheStripsRails) {
  const Bitmap& tile = art().scrollerTile;
  const uint8_t band = tile.at(0, tile.height / 2);
  std::set<int> rails;
  for (int y = 0; y < tile.height; ++y)
    for (int x = 0; x < tile.width; ++x)
      if (tile.at(x, y) != band) rails.insert(y);
  ASSERT_TRUE(rails.count(0) && rails.count(tile.height - 1)) << "the strip has a rail at its top and bottom";
  const auto [top, bottom] = inkedRows(art().menuFont);
  for (int y = top - 1; y <= bottom + 1; ++y) EXPECT_FALSE(rails.count(y)) << "ink next to the rail on row " << y;
}

// The text screens draw the font straight onto the tiled background; the
// scroller onto its band. Each colour there must set the font's face off at
// least as well as the usual rule for body text asks (4.5 to 1).
TEST(MenuText, FontFaceStandsOutFromEveryColourBehindIt) {
  const Palette palette = menuPalette();
  const Rgb face = palette[faceColour(art().menuFont) & 15];
  std::set<uint8_t> behind(art().background.pixels.begin(), art().background.pixels.end());
  behind.insert(art().scrollerTile.at(0, 8));
  for (uint8_t v : behind) EXPECT_GE(test::contrastRatio(face, palette[v & 15]), 4.5) << "background colour " << int{v};
}

}  // namespace
}  // namespace quib
