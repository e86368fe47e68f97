// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/screen_unit.h"

#include <algorithm>
#include <array>

#include "frontend/frontend.h"

namespace quib {

namespace {

// The cursor of the banded screens: the play screen's cross at the same size,
// light with a black edge, so that it stands out on any picture the menu
// palette can draw (the play cursor's colour 3 is a dark red that vanishes on
// the menu's brick).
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

bool ScreenUnit::shown() const { return &frontend.unit() == this; }

void BandedScreen::draw(uint32_t* pixels, int stride) {
  Bitmap& canvas = frontend.menuScreen;
  std::fill(canvas.pixels.begin(), canvas.pixels.end(), 0);
  frontend.drawMenuBackground();
  drawScreen();
  std::vector<uint32_t>& image = frontend.menuImage;
  const std::array<uint32_t, 16> colours = packPalette(frontend.menuColors);
  for (size_t i = 0; i < image.size(); ++i) image[i] = colours[canvas.pixels[i] & 15];
  drawOverImage(image.data());
  for (int y = 0; y < kFrameHeight; ++y) {
    uint32_t* dst = pixels + static_cast<ptrdiff_t>(y) * stride;
    const int row = y - kMenuBand;
    if (row >= 0 && row < kMenuHeight) {
      std::copy_n(&image[static_cast<size_t>(row) * kMenuWidth], kFrameWidth, dst);
    } else {
      std::fill_n(dst, kFrameWidth, 0u);
    }
  }
  if (!frontend.touchInput && frontend.pointerInWindow) drawCursor(pixels, stride);
}

void BandedScreen::drawCursor(uint32_t* pixels, int stride) const {
  const uint32_t cross = packRgb(frontend.menuColors[kCrossColour]);
  const uint32_t edge = packRgb(frontend.menuColors[kEdgeColour]);
  // The play cross in its doubled pixels: arms of 2 to 6 low pixels each
  // way; the large cursor doubles them again.
  const int unit = frontend.options.largeCursor ? 4 : 2;
  const int cx = frontend.mouseX / 2 * 2;
  const int cy = frontend.mouseY / 2 * 2;
  for (const bool edgePass : {true, false}) {
    for (int k = 2; k <= 6; ++k) {
      for (const auto [dx, dy] : std::array<std::array<int, 2>, 4>{{{-k, 0}, {k, 0}, {0, -k}, {0, k}}}) {
        const int x = cx + unit * dx;
        const int y = cy + unit * dy;
        if (edgePass) {
          fillBlock(pixels, stride, x - 1, y - 1, unit + 2, edge);
        } else {
          fillBlock(pixels, stride, x, y, unit, cross);
        }
      }
    }
  }
}

void BandedScreen::pointerMoved(const InputEvent&) { pointerAt(frontend.mouseX, frontend.mouseY - kMenuBand); }

void BandedScreen::buttonDown(const InputEvent& button) {
  clickAt(frontend.mouseX, frontend.mouseY - kMenuBand, button.button);
}

void BandedScreen::fingerAdded(int) { frontend.goToMenu(); }

}  // namespace quib
