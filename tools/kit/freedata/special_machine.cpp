// SPDX-License-Identifier: GPL-3.0-or-later
// Special set 3: the inside of a great machine, gears, girders and pipes.

#include "kit/freedata/paint.h"
#include "kit/freedata/special_paint.h"
#include "kit/freedata/special_scenes.h"

namespace quib::special {

namespace {

enum : uint8_t { kIron, kGirder, kPipe, kCopper, kHazard };

// Colour 0, the bricks' and the minimap's, is the iron's.
constexpr uint8_t kColours[8][3] = {
    {26, 28, 32}, {8, 9, 12}, {14, 15, 18}, {21, 23, 27}, {28, 30, 34}, {46, 22, 3}, {58, 52, 10}, {40, 20, 8},
};

void gear(Layout& l, int cx, int cy, int radius, int teeth) {
  l.ellipse(cx, cy, radius, radius, kIron);
  for (int t = 0; t < teeth; ++t) {
    const int angle = t * 360 / teeth;
    const int tx = cx + (radius + 3) * paint::cos256(angle) / 256, ty = cy + (radius + 3) * paint::sin256(angle) / 256;
    l.ellipse(tx, ty, 4, 4, kIron);
  }
  l.clearEllipse(cx, cy, radius * 2 / 3, radius * 2 / 3);
  l.ellipse(cx, cy, radius / 4, radius / 4, kCopper);
  for (int s = 0; s < 4; ++s) {  // spokes
    const int angle = s * 45;
    for (int r = -radius * 2 / 3; r <= radius * 2 / 3; ++r)
      l.rect(cx + r * paint::cos256(angle) / 256 - 1, cy + r * paint::sin256(angle) / 256 - 1, 3, 3, kIron);
  }
}

// A girder: a flat top to walk on over a lattice.
void girder(Layout& l, int x, int y, int w) {
  l.rect(x, y, w, 4, kHazard);
  l.rect(x, y + 4, w, 10, kGirder);
  for (int k = x; k + 10 <= x + w; k += 10) {
    l.triangle(k + 2, y + 6, k + 8, y + 6, k + 5, y + 11, kTransparent);
  }
}

}  // namespace

SpecialPicture machine() {
  Layout l;
  l.rect(0, 146, 960, 14, kGirder);
  l.rect(0, 142, 960, 4, kIron);
  gear(l, 230, 96, 40, 14);
  gear(l, 330, 56, 26, 10);
  gear(l, 690, 92, 50, 18);
  gear(l, 130, 40, 18, 8);
  girder(l, 40, 100, 150);
  girder(l, 400, 110, 150);
  girder(l, 560, 34, 120);
  girder(l, 780, 70, 100);
  // Pipes along the roof and down to the boiler.
  l.rect(380, 14, 400, 10, kPipe);
  l.rect(770, 14, 10, 60, kPipe);
  l.rect(440, 24, 8, 86, kPipe);
  for (int x = 400; x < 780; x += 50) l.rect(x, 12, 4, 14, kCopper);  // pipe flanges
  // The boiler, round topped.
  l.ellipse(900, 86, 44, 20, kCopper);
  l.rect(856, 86, 89, 60, kCopper);
  for (int y = 96; y < 146; y += 12) l.rect(856, y, 89, 2, kIron);
  l.clear(880, 120, 40, 22);  // the fire door, walk-through
  const std::vector<Ramp> ramps = {
      {12, 11, 10, 9}, {11, 10, 10, 9}, {12, 12, 11, 10}, {14, 13, 15, 9}, {14, 14, 13, 13},
  };
  return {shade(l, ramps, 404), vgaColours(kColours)};
}

}  // namespace quib::special
