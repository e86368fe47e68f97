// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/freedata/main_art_props.h"

#include <algorithm>

#include "kit/freedata/paint.h"

namespace quib::mainart {

void drawUmbrella(Bitmap& frame, Point top, int spread, int handle) {
  paint::line(frame, top.x, top.y + 1, top.x, top.y + handle, kWood);
  // Canopy: a dome of red and white panels, one row deeper when opened out.
  static constexpr int kProfile[4] = {2, 4, 6, 7};
  const int rows = spread > 3 ? 4 : 3;
  for (int r = 0; r < rows; ++r) {
    const int half = std::min(spread, kProfile[r] * spread / 7 + (r > 0 ? 1 : 0));
    for (int dx = -half; dx <= half; ++dx) {
      const int panel = (dx + 16 + (dx < 0 ? 1 : 0)) / 3;
      paint::put(frame, top.x + dx, top.y + r, (panel & 1) ? kSkin : kFire);
    }
  }
}

void drawPick(Bitmap& frame, Point grip, int degrees) {
  const int c = paint::cos256(degrees), s = paint::sin256(degrees);
  const auto along = [&](int length) {
    return Point{grip.x + (c * length + 128) / 256, grip.y - (s * length + 128) / 256};
  };
  const Point end = along(6);
  paint::line(frame, grip.x, grip.y, end.x, end.y, kWood);
  // The head lies across the shaft's end.
  const int hx = (s * 2 + 128) / 256, hy = (c * 2 + 128) / 256;
  paint::line(frame, end.x - hx, end.y - hy, end.x + hx, end.y + hy, kIron);
}

}  // namespace quib::mainart
