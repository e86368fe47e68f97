// The cursor of the screens other than play: the play screen's cross at the
// same size, light with a black edge, so that it stands out on any picture
// the menu palette can draw (the play cursor's colour 3 is a dark red that
// vanishes on the menu's brick).

#include <array>

#include "frontend/frontend.h"

namespace quib {

namespace {

constexpr uint8_t kCrossColour = 12;  // the palette's light grey
constexpr uint8_t kEdgeColour = 0;    // black

void fillBlock(uint32_t* pixels, int stride, int left, int top, int size, uint32_t colour) {
  for (int y = top; y < top + size; ++y) {
    if (y < 0 || y >= kFrameHeight) continue;
    for (int x = left; x < left + size; ++x) {
      if (x >= 0 && x < kFrameWidth) pixels[static_cast<ptrdiff_t>(y) * stride + x] = colour;
    }
  }
}

}  // namespace

void Frontend::drawMenuCursor(uint32_t* pixels, int stride) {
  const uint32_t cross = packRgb(menuColors[kCrossColour]);
  const uint32_t edge = packRgb(menuColors[kEdgeColour]);
  // The play cross in its doubled pixels: arms of 2 to 6 low pixels each way.
  const int cx = mouseX / 2 * 2;
  const int cy = mouseY / 2 * 2;
  for (const bool edgePass : {true, false}) {
    for (int k = 2; k <= 6; ++k) {
      for (const auto [dx, dy] : std::array<std::array<int, 2>, 4>{{{-k, 0}, {k, 0}, {0, -k}, {0, k}}}) {
        const int x = cx + 2 * dx;
        const int y = cy + 2 * dy;
        if (edgePass) {
          fillBlock(pixels, stride, x - 1, y - 1, 4, edge);
        } else {
          fillBlock(pixels, stride, x, y, 2, cross);
        }
      }
    }
  }
}

}  // namespace quib
