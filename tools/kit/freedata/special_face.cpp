// SPDX-License-Identifier: GPL-3.0-or-later
// Special set 0: a great stone face rising out of a mossy plain.

#include "kit/freedata/paint.h"
#include "kit/freedata/special_paint.h"
#include "kit/freedata/special_scenes.h"

namespace quib::special {

namespace {

enum : uint8_t { kStone, kMoss, kGold, kDarkStone };

// Colour 0, the bricks' and the minimap's, is the stone's.
constexpr uint8_t kColours[8][3] = {
    {30, 27, 21}, {12, 11, 9}, {20, 18, 14}, {26, 23, 18}, {33, 29, 23}, {54, 50, 42}, {14, 32, 10}, {60, 48, 12},
};

}  // namespace

SpecialPicture stoneFace() {
  Layout l;
  l.ground(0, 960, 144, 5, kStone, 31);
  // The head, with a flat crown to walk on.
  l.ellipse(480, 92, 150, 72, kStone);
  l.rect(368, 14, 224, 20, kStone);
  for (int x = 372; x < 590; x += 24) l.clear(x + 12, 14, 10, 6);  // crenellations
  l.clearEllipse(420, 72, 24, 13);                                 // eyes
  l.clearEllipse(540, 72, 24, 13);
  l.ellipse(420, 76, 8, 7, kGold);
  l.ellipse(540, 76, 8, 7, kGold);
  l.rect(392, 54, 58, 5, kDarkStone);  // brows
  l.rect(510, 54, 58, 5, kDarkStone);
  l.triangle(480, 66, 456, 114, 504, 114, kDarkStone);  // nose
  l.clearEllipse(480, 134, 64, 11);                     // the mouth is a tunnel
  l.rect(416, 134, 129, 12, kStone);
  for (int x = 424; x < 540; x += 12) l.rect(x, 123, 8, 5, kGold);  // teeth
  // Pillars and ledges around it.
  for (int px : {70, 860}) {
    l.rect(px, 70, 34, 76, kStone);
    l.rect(px - 8, 62, 50, 9, kDarkStone);
  }
  l.rect(170, 102, 110, 8, kStone);
  l.rect(210, 56, 70, 8, kDarkStone);
  l.rect(684, 98, 116, 8, kStone);
  l.rect(700, 52, 70, 8, kDarkStone);
  // Moss on every upward face of the stone.
  Bitmap& m = l.materials;
  for (int x = 0; x < m.width; ++x)
    for (int y = 1; y < m.height; ++y)
      if (m.at(x, y) == kStone && m.at(x, y - 1) == kTransparent) {
        const int depth = 1 + paint::roll(x / 2, y, 5, 3);
        for (int d = 0; d < depth && y + d < m.height; ++d)
          if (m.at(x, y + d) == kStone) m.at(x, y + d) = kMoss;
      }
  const std::vector<Ramp> ramps = {{13, 12, 11, 10}, {14, 14, 10, 9}, {15, 15, 12, 11}, {12, 11, 10, 9}};
  return {shade(l, ramps, 101), vgaColours(kColours)};
}

}  // namespace quib::special
