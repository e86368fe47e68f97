// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drawing of the special sets: shapes are first laid out as materials, then
// every material is shaded as relief lit from the top left.

#include <array>
#include <cstdint>
#include <vector>

#include "data/bitmap.h"

namespace quib::special {

// Four shades of one material, picture values 9..15.
struct Ramp {
  uint8_t highlight, light, base, shadow;
};

// A picture being laid out: 255 empty, otherwise a material index.
struct Layout {
  Bitmap materials{960, 160, kTransparent};

  void rect(int x, int y, int w, int h, uint8_t m);
  void ellipse(int cx, int cy, int rx, int ry, uint8_t m);
  void triangle(int x0, int y0, int x1, int y1, int x2, int y2, uint8_t m);
  void clear(int x, int y, int w, int h) { rect(x, y, w, h, kTransparent); }
  void clearEllipse(int cx, int cy, int rx, int ry) { ellipse(cx, cy, rx, ry, kTransparent); }
  // Ground from x0 to x1 whose top wanders around `top` by up to `rough` pixels.
  void ground(int x0, int x1, int top, int rough, uint8_t m, uint32_t seed);
};

// Shades the layout into the final picture through the materials' ramps.
Bitmap shade(const Layout& layout, const std::vector<Ramp>& ramps, uint32_t seed);

// The eight colours as stored: colour 0 colours builders' bricks only.
std::array<uint8_t, 24> vgaColours(const uint8_t (&colours)[8][3]);

}  // namespace quib::special
