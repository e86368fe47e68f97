// SPDX-License-Identifier: GPL-3.0-or-later
// Special set 1: a sunken ship resting on the sea bed.

#include <cstdlib>

#include "kit/freedata/paint.h"
#include "kit/freedata/special_paint.h"
#include "kit/freedata/special_scenes.h"

namespace quib::special {

namespace {

enum : uint8_t { kWood, kPlank, kSand, kWeed, kBrass };

constexpr uint8_t kColours[8][3] = {
    {48, 30, 14}, {10, 6, 4}, {22, 13, 7}, {32, 20, 9}, {40, 27, 13}, {50, 44, 28}, {8, 32, 18}, {52, 38, 10},
};

}  // namespace

SpecialPicture sunkenShip() {
  Layout l;
  // The hull: a flat deck over a deep curved keel, half buried.
  constexpr int kDeck = 72;
  for (int x = 140; x < 820; ++x) {
    const int64_t dx = x - 480;
    int bottom = kDeck;
    for (int y = kDeck; y < 160; ++y)
      if (dx * dx * 80 * 80 + int64_t{y - kDeck} * (y - kDeck) * 340 * 340 <= int64_t{340} * 340 * 80 * 80) bottom = y;
    l.rect(x, kDeck, 1, bottom - kDeck + 1, kWood);
  }
  for (int y = kDeck + 5; y < 160; y += 7)  // planking seams
    for (int x = 0; x < 960; ++x)
      if (l.materials.at(x, y) == kWood) l.materials.at(x, y) = kPlank;
  l.rect(670, 44, 150, 29, kWood);  // the stern castle
  l.rect(670, 44, 150, 3, kPlank);
  l.triangle(140, kDeck, 100, 54, 200, kDeck, kWood);  // the bow rises forward
  l.rect(100, 52, 12, 4, kBrass);
  for (int x = 230; x < 660; x += 60) {  // portholes
    l.ellipse(x, 98, 6, 6, kBrass);
    l.ellipse(x, 98, 3, 3, kPlank);
  }
  l.clearEllipse(470, 112, 34, 20);  // a breach right through the hull
  l.rect(430, 128, 80, 4, kWood);
  // Masts with their yards.
  l.rect(330, 6, 8, kDeck - 6, kPlank);
  l.rect(296, 24, 76, 5, kWood);
  l.rect(580, 16, 8, kDeck - 16, kPlank);
  l.rect(548, 32, 72, 5, kWood);
  l.rect(690, 30, 6, 14, kPlank);
  // The sea bed, with rocks and weed.
  l.ground(0, 960, 140, 6, kSand, 7);
  for (int k = 0; k < 9; ++k)
    l.ellipse(40 + k * 110 + paint::roll(k, 0, 3, 40), 140, 12 + paint::roll(k, 1, 3, 10), 7, kPlank);
  for (int k = 0; k < 14; ++k) {
    const int x = 20 + k * 68 + paint::roll(k, 2, 3, 30);
    const int h = 16 + paint::roll(k, 3, 3, 24);
    for (int i = 0; i < h; ++i) l.rect(x + (paint::sin256(i * 25 + k * 40) * 2) / 256, 140 - i, 2, 1, kWeed);
  }
  const std::vector<Ramp> ramps = {{12, 11, 10, 9}, {10, 9, 9, 9}, {13, 13, 12, 11}, {14, 14, 14, 9}, {15, 15, 12, 10}};
  return {shade(l, ramps, 202), vgaColours(kColours)};
}

}  // namespace quib::special
