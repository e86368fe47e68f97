// SPDX-License-Identifier: GPL-3.0-or-later
// Special set 2: a cavern of giant crystals.

#include "kit/freedata/paint.h"
#include "kit/freedata/special_paint.h"
#include "kit/freedata/special_scenes.h"

namespace quib::special {

namespace {

enum : uint8_t { kRock, kCrystalLeft, kCrystalRight, kPinkLeft, kPinkRight };

// Colour 0, the bricks' and the minimap's, is the rock's.
constexpr uint8_t kColours[8][3] = {
    {30, 30, 46}, {6, 6, 16}, {14, 14, 28}, {26, 26, 42}, {16, 30, 52}, {28, 46, 60}, {48, 60, 63}, {60, 30, 52},
};

// A prism standing on (x, base), leaning by `lean` pixels, two faces lit differently.
void prism(Layout& l, int x, int base, int halfWidth, int height, int lean, uint8_t left, uint8_t right) {
  const int tipX = x + lean, tipY = base - height;
  const int shoulder = tipY + halfWidth;
  l.triangle(x - halfWidth, base, x, base, tipX - halfWidth, shoulder, left);
  l.triangle(x, base, tipX - halfWidth, shoulder, tipX, tipY, left);
  l.triangle(x, base, x + halfWidth, base, tipX + halfWidth, shoulder, right);
  l.triangle(x, base, tipX + halfWidth, shoulder, tipX, tipY, right);
}

}  // namespace

SpecialPicture crystalCavern() {
  Layout l;
  l.ground(0, 960, 138, 8, kRock, 12);
  // The ceiling and its stalactites.
  for (int x = 0; x < 960; ++x) l.rect(x, 0, 1, 6 + paint::smoothNoise(x, 0, 16, 5) / 24, kRock);
  for (int k = 0; k < 24; ++k) {
    const int x = 10 + k * 40 + paint::roll(k, 0, 9, 20);
    l.triangle(x - 6, 6, x + 6, 6, x, 20 + paint::roll(k, 1, 9, 24), kRock);
  }
  // Rock shelves to climb on, with crystals growing from them.
  l.ellipse(250, 96, 70, 9, kRock);
  l.rect(180, 88, 141, 8, kRock);
  l.ellipse(700, 84, 80, 10, kRock);
  l.rect(620, 76, 161, 8, kRock);
  l.rect(430, 112, 90, 8, kRock);
  // Crystal clusters.
  constexpr int kPrisms[][6] = {
      // x, base, half width, height, lean, pink
      {90, 140, 10, 60, -10, 0}, {112, 140, 7, 38, 8, 1},  {70, 140, 6, 30, -14, 0},  {250, 88, 8, 40, -6, 1},
      {270, 88, 5, 26, 8, 0},    {380, 140, 14, 84, 4, 0}, {408, 140, 8, 46, 16, 1},  {356, 140, 7, 34, -18, 1},
      {560, 140, 9, 52, -8, 0},  {700, 76, 9, 50, 4, 0},   {722, 76, 6, 30, 14, 1},   {680, 76, 5, 22, -10, 1},
      {860, 140, 15, 96, -6, 0}, {890, 140, 8, 50, 12, 1}, {835, 140, 7, 40, -16, 0}, {470, 112, 6, 24, 4, 1},
  };
  for (const auto& p : kPrisms)
    prism(l, p[0], p[1], p[2], p[3], p[4], p[5] ? kPinkLeft : kCrystalLeft, p[5] ? kPinkRight : kCrystalRight);
  const std::vector<Ramp> ramps = {
      {11, 11, 10, 9}, {14, 14, 13, 12}, {13, 12, 12, 9}, {15, 15, 15, 11}, {15, 14, 11, 9},
  };
  return {shade(l, ramps, 303), vgaColours(kColours)};
}

}  // namespace quib::special
