// SPDX-License-Identifier: GPL-3.0-or-later
// The five materials of the ground styles, drawn pixel by pixel from texture
// noise and each pixel's place in its shape.

#include <algorithm>
#include <vector>

#include "kit/freedata/ground_style.h"
#include "kit/freedata/paint.h"

namespace quib::ground {

namespace {

using paint::hash;
using paint::roll;
using paint::smoothNoise;

// Where a pixel lies in its shape: solid pixels above it (0 at the surface)
// and below it, each counted up to the first gap, and whether the shape's top
// is dressed. Sides are never shaded, so that pieces laid side by side join
// without a seam; plain shapes ignore top and bottom too (see Top).
struct Place {
  int x, y;
  int top, bottom;
  bool dressed;
  int depth() const { return dressed ? top : kCourse; }  // rows below a dressed top, else "deep"
  int height() const { return dressed ? bottom : kCourse; }
};

constexpr uint8_t kRamp[4] = {kDark, kMid, kLight, kBright};

// 0..3 from a noise value 0..255 plus a brightness offset, clamped.
uint8_t shade(int value, int offset) { return kRamp[std::clamp(value / 64 + offset, 0, 3)]; }

// Soil with pebbles; a dressed top grows turf.
uint8_t earth(const Place& p, uint32_t seed) {
  const int grassDepth = 2 + roll(p.x, 0, seed + 1, 3);
  if (p.depth() == 0) return roll(p.x, p.y, seed + 2, 4) == 0 ? kAccent : kGreen;
  if (p.depth() < grassDepth) return roll(p.x, p.y, seed + 3, 3) == 0 ? kGreen : kAccent;
  if (p.depth() == grassDepth) return kDark;  // shadow under the turf
  // Pebbles: small blobs on a 4-pixel grid, each inside its cell, so none is
  // cut where pieces meet; tan with a dark rim.
  const int gx = p.x / 4, gy = p.y / 4;
  if (roll(gx, gy, seed + 4, 6) == 0) {
    const int cx = gx * 4 + 2, cy = gy * 4 + 2;
    const int d = (p.x - cx) * (p.x - cx) + 2 * (p.y - cy) * (p.y - cy);
    if (d <= 1) return kBrick;
    if (d <= 3) return p.y > cy ? kDark : kBright;
  }
  const int n = (smoothNoise(p.x, p.y * 2, 8, seed) + roll(p.x, p.y, seed + 5, 256) * 3) / 4;
  int offset = p.depth() < grassDepth + 3 ? -1 : 0;
  if (p.height() < 2) offset -= 1;
  return shade(n, offset);
}

// Courses of 8 rows and bricks of 16, so a piece's top edge is a course's
// top edge at every multiple of 8 rows.
uint8_t bricks(const Place& p, uint32_t seed) {
  constexpr int kRows = 8, kLength = 16;
  const int course = p.y / kRows;
  const int row = p.y % kRows;
  const int shifted = p.x + (course % 2) * (kLength / 2);
  const int brick = shifted / kLength;
  const int column = shifted % kLength;
  if (row == kRows - 1 || column == kLength - 1) return kAccent;  // mortar
  const int tone = roll(brick, course, seed, 5);                  // each brick its own colour
  if (row == 0 || column == 0) return tone == 0 ? kBright : kBrick;
  if (row == kRows - 2 || column == kLength - 2) return kDark;
  if (roll(p.x, p.y, seed + 1, 11) == 0) return kDark;  // pits in the clay
  if (tone == 0) return kLight;
  if (tone == 1) return kBrick;
  return p.height() < 2 ? kDark : kMid;
}

// Facets: the nearest of jittered points, one in each 8 by 8 cell of the
// pixel's course, so no facet runs across a course's top edge; edges where
// two points are about equally near. Lit from the top left, mostly in the
// darker half of the ramp so the cursor shows on it.
uint8_t crystal(const Place& p, uint32_t seed) {
  constexpr int kCell = 8;
  const int gx = p.x / kCell;
  const int firstRow = p.y / kCourse * (kCourse / kCell);
  int best = 1 << 30, second = 1 << 30, bestId = 0, bestDy = 0, bestDx = 0;
  for (int j = firstRow; j < firstRow + kCourse / kCell; ++j)
    for (int i = gx - 1; i <= gx + 1; ++i) {
      const int sx = i * kCell + roll(i, j, seed, kCell);
      const int sy = j * kCell + roll(i, j, seed + 1, kCell);
      const int d = (p.x - sx) * (p.x - sx) + (p.y - sy) * (p.y - sy);
      if (d < best) {
        second = best;
        best = d;
        bestId = static_cast<int>(hash(i, j, seed + 2) & 0xFFFF);
        bestDx = p.x - sx;
        bestDy = p.y - sy;
      } else if (d < second) {
        second = d;
      }
    }
  if (p.depth() == 0) return roll(p.x, 0, seed + 3, 3) == 0 ? kBright : kLight;
  if (p.y % kCourse == kCourse - 1 || second - best < 10) return (bestId & 7) == 0 ? kLight : kDark;
  // Each facet tilts to the light by its own amount.
  const int tilt = bestId % 3 - 1;
  const int gradient = (-bestDx - bestDy) * 5 + 96;
  int offset = tilt;
  if (p.height() < 2) offset -= 1;
  const uint8_t c = shade(std::clamp(gradient, 0, 255), offset);
  if (c == kBright && roll(p.x, p.y, seed + 4, 5) == 0) return kAccent;
  return c;
}

// Ribbed plates 8 rows high, as high as the lowest block, with a light seam
// along the top of each; a dressed top carries hazard paint.
uint8_t metal(const Place& p, uint32_t seed) {
  if (p.depth() < 3) {
    if (p.depth() == 2) return kDark;
    return ((p.x + p.y) / 4) % 2 == 0 ? kAccent : kSteelDark;
  }
  constexpr int kPlate = 8;
  if (p.y % kPlate == 0) return kLight;
  // Corrugated ribs, with rust creeping in from the noise.
  if (smoothNoise(p.x, p.y, 6, seed) > 190 && roll(p.x, p.y, seed + 1, 3) != 0) return kBrick;
  if (p.height() < 1) return kDark;
  constexpr uint8_t kRib[4] = {kMid, kLight, kBright, kLight};
  return kRib[p.x % 4];
}

// Deep blue ice with streaks running down to the right and the odd bright
// crack; a dressed top is rimed with one row of frost.
uint8_t ice(const Place& p, uint32_t seed) {
  if (p.depth() == 0) return roll(p.x, p.y, seed + 1, 3) == 0 ? kBright : kLight;
  const int n = smoothNoise(p.x * 2 - p.y, p.y / 2, 7, seed + 2);
  if ((p.x + 2 * p.y + n / 16) % 23 == 0) return kAccent;
  int offset = -1;
  if (p.depth() < 3) offset -= 1;
  if (p.height() < 2) offset -= 1;
  return shade(n, offset);
}

uint8_t materialPixel(int style, const Place& p, uint32_t seed) {
  switch (style) {
    case kEarth:
      return earth(p, seed);
    case kBricks:
      return bricks(p, seed);
    case kCrystal:
      return crystal(p, seed);
    case kMetal:
      return metal(p, seed);
    default:
      return ice(p, seed);
  }
}

}  // namespace

void texture(Bitmap& shape, int style, uint32_t seed, Top finish) {
  const int w = shape.width, h = shape.height;
  // Run lengths up and down, counted in one pass each way.
  std::vector<int> top(static_cast<size_t>(w) * h), bottom(top.size());
  const auto solid = [&](int x, int y) { return shape.at(x, y) != kTransparent; };
  const auto at = [w](int x, int y) { return static_cast<size_t>(y) * w + x; };
  for (int x = 0; x < w; ++x) {
    for (int y = 0, run = 0; y < h; ++y) run = solid(x, y) ? (top[at(x, y)] = run) + 1 : 0;
    for (int y = h - 1, run = 0; y >= 0; --y) run = solid(x, y) ? (bottom[at(x, y)] = run) + 1 : 0;
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (solid(x, y)) {
        const size_t i = at(x, y);
        shape.at(x, y) = materialPixel(style, Place{x, y, top[i], bottom[i], finish == Top::Dressed}, seed);
      }
}

Bitmap steelPlate(int width, int height) {
  constexpr int kTile = 16;
  Bitmap plate(width, height, kGrey);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int tx = x % kTile, ty = y % kTile;
      const int tw = std::min(kTile, width - (x - tx)), th = std::min(kTile, height - (y - ty));
      uint8_t c = kGrey;
      if (tx == 0 || ty == 0)
        c = kSteelLight;
      else if (tx == tw - 1 || ty == th - 1)
        c = kSteelDark;
      else if ((tx + ty) % 11 == 0)
        c = kSteelLight;  // a faint sheen across each plate
      // Rivets three pixels in from each corner of the plate.
      const bool rivetX = tx == 3 || tx == tw - 4, rivetY = ty == 3 || ty == th - 4;
      const bool shadowX = tx == 4 || tx == tw - 3, shadowY = ty == 4 || ty == th - 3;
      if (th >= 8 && tw >= 8) {
        if (rivetX && rivetY)
          c = kSteelLight;
        else if ((shadowX && (rivetY || shadowY)) || (shadowY && rivetX))
          c = kSteelDark;
      }
      plate.at(x, y) = c;
    }
  return plate;
}

}  // namespace quib::ground
