// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/freedata/paint.h"

#include <algorithm>
#include <cstdlib>

namespace quib::paint {

namespace {

// sin(d) * 256 for d = 0..90, rounded.
constexpr int16_t kQuarterSine[91] = {
    0,   4,   9,   13,  18,  22,  27,  31,  36,  40,  44,  49,  53,  58,  62,  66,  71,  75,  79,  83,  88,  92,  96,
    100, 104, 108, 112, 116, 120, 124, 128, 132, 136, 139, 143, 147, 150, 154, 158, 161, 165, 168, 171, 175, 178, 181,
    184, 187, 190, 193, 196, 199, 202, 204, 207, 210, 212, 215, 217, 219, 222, 224, 226, 228, 230, 232, 234, 236, 237,
    239, 241, 242, 243, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254, 254, 255, 255, 255, 256, 256, 256, 256};

int lattice(int x, int y, uint32_t seed) { return static_cast<int>(hash(x, y, seed) & 255u); }

// Rounds towards minus infinity for positive b, where plain division rounds towards zero: -1 by 8
// gives -1, not 0. Without this the offsets in smoothNoise would turn negative left of or above
// the origin.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

int smoothNoise(int x, int y, int cell, uint32_t seed) {
  const int gx = floorDiv(x, cell);
  const int gy = floorDiv(y, cell);
  const int fx = x - gx * cell;
  const int fy = y - gy * cell;
  // The two weights add up to cell: at x = 10 with cell 8, node 1 weighs 6 and node 2 weighs 2.
  // The division by cell * cell waits until the end, so rounding happens once.
  const int top = lattice(gx, gy, seed) * (cell - fx) + lattice(gx + 1, gy, seed) * fx;
  const int bottom = lattice(gx, gy + 1, seed) * (cell - fx) + lattice(gx + 1, gy + 1, seed) * fx;
  return (top * (cell - fy) + bottom * fy) / (cell * cell);
}

int sin256(int degrees) {
  int d = degrees % 360;
  // The remainder keeps the sign of degrees: -50 becomes 310, which reads entry 50 negated, -196.
  if (d < 0) d += 360;
  if (d <= 90) return kQuarterSine[d];
  if (d <= 180) return kQuarterSine[180 - d];
  if (d <= 270) return -kQuarterSine[d - 180];
  return -kQuarterSine[360 - d];
}

void put(Bitmap& b, int x, int y, uint8_t v) {
  if (x >= 0 && y >= 0 && x < b.width && y < b.height) b.at(x, y) = v;
}

void fillRect(Bitmap& b, int x, int y, int w, int h, uint8_t v) {
  // Clamping first keeps at() within the bitmap without a test per pixel; a zero or negative size
  // leaves the loops empty.
  const int x0 = std::max(x, 0), x1 = std::min(x + w, b.width);
  const int y0 = std::max(y, 0), y1 = std::min(y + h, b.height);
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx) b.at(xx, yy) = v;
}

void fillEllipse(Bitmap& b, int cx, int cy, int rx, int ry, uint8_t v) {
  if (rx <= 0 || ry <= 0) return;
  // The ellipse equation is multiplied out to avoid division, and 64 bits give its products room.
  const int64_t rx2 = int64_t{rx} * rx, ry2 = int64_t{ry} * ry;
  for (int dy = -ry; dy <= ry; ++dy)
    for (int dx = -rx; dx <= rx; ++dx)
      if (dx * dx * ry2 + dy * dy * rx2 <= rx2 * ry2) put(b, cx + dx, cy + dy, v);
}

// Bresenham's line in any direction, both ends included. From (0, 0) to (4, 2) it paints (0, 0),
// (1, 1), (2, 1), (3, 2), (4, 2).
void line(Bitmap& b, int x0, int y0, int x1, int y1, uint8_t v) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    put(b, x0, y0, v);
    if (x0 == x1 && y0 == y1) return;
    // Both tests use this value, taken before err changes, so one pass can step in x and y
    // together.
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void fillTriangle(Bitmap& b, int x0, int y0, int x1, int y1, int x2, int y2, uint8_t v) {
  const int minX = std::min({x0, x1, x2}), maxX = std::max({x0, x1, x2});
  const int minY = std::min({y0, y1, y2}), maxY = std::max({y0, y1, y2});
  const auto edge = [](int ax, int ay, int bx, int by, int px, int py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  };
  for (int y = minY; y <= maxY; ++y)
    for (int x = minX; x <= maxX; ++x) {
      // Each value's sign tells on which side of an edge the pixel lies. Accepting all of either
      // sign lets corners come in either turning order, as drawSpeaker's two triangles do; zero
      // keeps the border pixels.
      const int a = edge(x0, y0, x1, y1, x, y), c = edge(x1, y1, x2, y2, x, y), d = edge(x2, y2, x0, y0, x, y);
      if ((a >= 0 && c >= 0 && d >= 0) || (a <= 0 && c <= 0 && d <= 0)) put(b, x, y, v);
    }
}

// Goes through put, so a source may hang over any edge of dst.
void stamp(Bitmap& dst, const Bitmap& src, int x, int y) {
  for (int yy = 0; yy < src.height; ++yy)
    for (int xx = 0; xx < src.width; ++xx)
      if (src.at(xx, yy) != kTransparent) put(dst, x + xx, y + yy, src.at(xx, yy));
}

}  // namespace quib::paint
