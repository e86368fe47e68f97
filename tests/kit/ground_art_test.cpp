// SPDX-License-Identifier: GPL-3.0-or-later
// The ground the levels are made of: blocks stacked into solid ground, and
// the top of every ground and special picture where the cursor picks trudgels.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "data/bitmap.h"
#include "kit/contrast.h"
#include "kit/freedata/grounds.h"
#include "kit/freedata/pieces.h"
#include "kit/freedata/special_sets.h"

namespace quib {
namespace {

const GroundStyle& style(int n) {
  static const std::array<GroundStyle, kGroundStyleCount> styles = [] {
    std::array<GroundStyle, kGroundStyleCount> all;
    for (int k = 0; k < kGroundStyleCount; ++k) all[static_cast<size_t>(k)] = drawGroundStyle(k);
    return all;
  }();
  return styles[static_cast<size_t>(n)];
}

// Share of each colour among a row's pixels; two rows' distance is 0 when they
// mix their colours alike and 2 when they have none in common.
std::array<double, 16> rowColours(const Bitmap& b, int y) {
  std::array<double, 16> share{};
  for (int x = 0; x < b.width; ++x) share[b.at(x, y) & 15] += 1.0 / b.width;
  return share;
}

double distance(const std::array<double, 16>& a, const std::array<double, 16>& b) {
  double d = 0;
  for (size_t i = 0; i < 16; ++i) d += std::abs(a[i] - b[i]);
  return d;
}

Bitmap stacked(const Bitmap& upper, const Bitmap& lower) {
  Bitmap b(upper.width, upper.height + lower.height, kTransparent);
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) b.at(x, y) = y < upper.height ? upper.at(x, y) : lower.at(x, y - upper.height);
  return b;
}

// Levels build solid ground from blocks a course (16 rows) apart. Stacked,
// two blocks must read as the one block of their joint size: no row of the
// stack, above all the rows where they meet, may mix its colours much
// differently from the same row of the whole block. A dressed top or a shaded
// foot shows as a stripe with nearly no colour in common.
TEST(GroundArt, StackedBlocksShowNoSeam) {
  struct Stack {
    int piece, whole;  // two of `piece`, one above the other, against `whole`
  };
  constexpr Stack kStacks[] = {{4, 5}, {29, 30}};
  for (int n = 0; n < kGroundStyleCount; ++n)
    for (const Stack& s : kStacks) {
      const Bitmap& piece = style(n).pieces[static_cast<size_t>(s.piece)];
      const Bitmap two = stacked(piece, piece);
      const Bitmap& one = style(n).pieces[static_cast<size_t>(s.whole)];
      ASSERT_EQ(two.height, one.height);
      for (int y = 0; y < one.height; ++y)
        EXPECT_LT(distance(rowColours(two, y), rowColours(one, y)), 1.2)
            << "style " << n << ", piece " << s.piece << " stacked, row " << y;
    }
}

// Counts the ground within 8 rows below open space, where trudgels walk,
// and how much of it sets the cursor off: the cursor is drawn in the level
// palette's fixed pale pink (entry 3), and thin lines need 3 to 1.
struct CursorCount {
  int near = 0, shows = 0;
  void add(const Bitmap& ground, const Palette& palette) {
    for (int x = 0; x < ground.width; ++x)
      for (int y = 0, depth = 0; y < ground.height; ++y) {
        depth = ground.at(x, y) == kTransparent ? 0 : depth + 1;
        if (depth < 1 || depth > 8) continue;
        ++near;
        shows += test::contrastRatio(palette[ground.at(x, y) & 15], palette[3]) >= 3.0;
      }
  }
  int percent() const { return near ? shows * 100 / near : 100; }
};

Palette levelPaletteOf(const uint8_t* vga) {
  ColourSet colours;
  for (size_t c = 0; c < 8; ++c) colours[c] = vgaToRgb(vga[3 * c], vga[3 * c + 1], vga[3 * c + 2]);
  return levelPalette(colours);
}

TEST(GroundArt, CursorShowsOnTheGroundNearWalkways) {
  for (int n = 0; n < kGroundStyleCount; ++n) {
    const Palette palette = levelPaletteOf(style(n).vga[0].data());
    CursorCount count;
    for (int k = 0; k < kPieceCount; ++k)
      if (kPieces[k].shape != PieceShape::Steel)  // steel is the same grey in every style
        count.add(style(n).pieces[static_cast<size_t>(k)], palette);
    EXPECT_GE(count.percent(), 85) << "ground style " << n;
  }
  for (int n = 0; n < kSpecialSetCount; ++n) {
    const SpecialPicture special = drawSpecialSet(n);
    CursorCount count;
    count.add(special.picture, levelPaletteOf(special.vga.data()));
    EXPECT_GE(count.percent(), 85) << "special set " << n;
  }
}

}  // namespace
}  // namespace quib
