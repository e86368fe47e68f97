// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The outline of every catalogue shape: which pixels of a piece are solid.
// Every ground style draws its pieces inside exactly this outline, so level
// designs can rely on it (for example to find the walkable top of a ramp).

#include <cstdint>

#include "kit/freedata/pieces.h"

namespace quib {

constexpr bool pieceSolid(const PieceSpec& piece, int x, int y) {
  const int w = piece.width;
  const int h = piece.height;
  if (x < 0 || y < 0 || x >= w || y >= h) return false;
  switch (piece.shape) {
    case PieceShape::RampUp:  // column x is (x + 1) * h / w pixels high, rounded up
      return y >= h - ((x + 1) * h + w - 1) / w;
    case PieceShape::RampDown:
      return y >= h - ((w - x) * h + w - 1) / w;
    case PieceShape::Mound: {  // upper half of an ellipse of half-axes w/2, h
      const int64_t dx = 2 * x + 1 - w;
      const int64_t dy = 2 * (h - y) - 1;
      return dx * dx * (4 * int64_t{h} * h) + dy * dy * (int64_t{w} * w) <= int64_t{w} * w * 4 * h * h;
    }
    case PieceShape::Boulder: {
      const int64_t dx = 2 * x + 1 - w;
      const int64_t dy = 2 * y + 1 - h;
      return dx * dx * (int64_t{h} * h) + dy * dy * (int64_t{w} * w) <= int64_t{w} * w * h * h;
    }
    case PieceShape::Arch: {  // opening: half ellipse at the bottom, 5/8 of the width and height
      const int64_t rx = w * 5 / 16;
      const int64_t ry = h * 5 / 8;
      const int64_t dx = 2 * x + 1 - w;
      const int64_t dy = 2 * (h - y) - 1;
      return dx * dx * (ry * ry) + dy * dy * (rx * rx) > 4 * rx * rx * ry * ry;
    }
    case PieceShape::Decoration: {  // a row of spikes on a solid base row
      if (y >= h - 2) return true;
      const int period = w >= 24 ? 6 : 4;
      const int phase = x % period;
      const int spike = (x / period) % 2 == 0 ? h : h * 2 / 3;  // alternate tall and short spikes
      const int half = period / 2;
      const int dist = phase < half ? half - 1 - phase : phase - half;  // 0 at the spike's centre
      const int top = h - spike + dist * spike / half;
      return y >= top;
    }
    default:
      return true;
  }
}

// Calls visit(x, y) for every level pixel that catalogue piece `index` placed at
// (x0, y0) covers (rows reversed when upside down), stopping when visit returns false.
template <class Visit>
bool forEachPiecePixel(int index, int x0, int y0, bool upsideDown, Visit visit) {
  const PieceSpec& piece = kPieces[index];
  for (int py = 0; py < piece.height; ++py) {
    const int y = y0 + (upsideDown ? piece.height - 1 - py : py);
    for (int px = 0; px < piece.width; ++px) {
      if (pieceSolid(piece, px, py) && !visit(x0 + px, y)) return false;
    }
  }
  return true;
}

}  // namespace quib
