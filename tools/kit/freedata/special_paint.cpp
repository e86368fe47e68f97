// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/freedata/special_paint.h"

#include <algorithm>

#include "kit/freedata/paint.h"

namespace quib::special {

// Draws scenes as material indices and turns them into shaded pixels. The Layout methods paint
// straight into the shared materials bitmap, so shapes must be drawn in order, later ones over
// earlier ones. Once the layout is finished, shade picks a ramp entry for each filled pixel from
// its neighbours, or from noise inside a shape.
void Layout::rect(int x, int y, int w, int h, uint8_t m) { paint::fillRect(materials, x, y, w, h, m); }
void Layout::ellipse(int cx, int cy, int rx, int ry, uint8_t m) { paint::fillEllipse(materials, cx, cy, rx, ry, m); }
void Layout::triangle(int x0, int y0, int x1, int y1, int x2, int y2, uint8_t m) {
  paint::fillTriangle(materials, x0, y0, x1, y1, x2, y2, m);
}

void Layout::ground(int x0, int x1, int top, int rough, uint8_t m, uint32_t seed) {
  for (int x = x0; x < x1; ++x) {
    // Noise of 128 leaves the top unchanged; 192 with rough 8 moves it 4 pixels down.
    const int y = top + (paint::smoothNoise(x, 0, 24, seed) - 128) * rough / 128;
    paint::fillRect(materials, x, y, 1, materials.height - y, m);
  }
}

Bitmap shade(const Layout& layout, const std::vector<Ramp>& ramps, uint32_t seed) {
  const Bitmap& m = layout.materials;
  Bitmap out(m.width, m.height, kTransparent);
  const auto empty = [&m](int x, int y) {
    return x < 0 || y < 0 || x >= m.width || y >= m.height || m.at(x, y) == kTransparent;
  };
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x) {
      const uint8_t material = m.at(x, y);
      if (material == kTransparent) continue;
      // The material value is the index, so ramps must follow the caller's material order and
      // cover each one used.
      const Ramp& ramp = ramps[material];
      // Edges facing the light are bright, the others dark; a boundary
      // between two materials counts as an edge too.
      const auto other = [&](int dx, int dy) { return empty(x + dx, y + dy) || m.at(x + dx, y + dy) != material; };
      uint8_t c;
      if (empty(x, y - 1))
        c = ramp.highlight;
      else if (other(0, -1) || other(-1, 0) || empty(x, y - 2))
        c = ramp.light;
      else if (other(0, 1) || other(1, 0) || other(1, 1))
        c = ramp.shadow;
      else {
        // Smooth noise outweighs per-pixel grain three to one: 200 and 100 give 175, which is
        // base.
        const int n = (paint::smoothNoise(x, y, 12, seed + material) * 3 + paint::roll(x, y, seed, 256)) / 4;
        c = n > 180 ? ramp.light : n < 64 ? ramp.shadow : ramp.base;
      }
      out.at(x, y) = c;
    }
  return out;
}

std::array<uint8_t, 24> vgaColours(const uint8_t (&colours)[8][3]) {
  std::array<uint8_t, 24> vga{};
  for (int c = 0; c < 8; ++c)
    for (int i = 0; i < 3; ++i) vga[3 * c + i] = colours[c][i];
  return vga;
}

}  // namespace quib::special
