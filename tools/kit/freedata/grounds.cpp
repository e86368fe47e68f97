// SPDX-License-Identifier: GPL-3.0-or-later
// The five ground styles: colours, pieces and objects put together.

#include "kit/freedata/grounds.h"

#include <stdexcept>

#include "kit/freedata/ground_style.h"
#include "kit/freedata/piece_outline.h"

namespace quib {

namespace {

using namespace ground;

// Eight 6-bit VGA colours per style, in the order of the colour roles:
// brick, dark, mid, light, bright, accent, steel light, steel dark. The
// brick colour is also the minimap's ground (the level palette repeats it
// as entry 7), so it is one of the style's own ground colours.
constexpr uint8_t kColours[kGroundStyleCount][8][3] = {
    {{46, 30, 14}, {12, 7, 3}, {22, 13, 6}, {32, 20, 9}, {40, 26, 12}, {8, 30, 6}, {50, 50, 54}, {16, 16, 20}},
    {{47, 20, 11}, {18, 6, 5}, {32, 10, 8}, {42, 16, 10}, {54, 30, 20}, {30, 26, 23}, {50, 50, 54}, {16, 16, 20}},
    {{34, 24, 56}, {10, 4, 22}, {20, 10, 38}, {30, 20, 52}, {40, 36, 62}, {52, 56, 63}, {50, 50, 54}, {16, 16, 20}},
    {{44, 24, 6}, {4, 10, 12}, {10, 20, 24}, {14, 26, 30}, {19, 32, 36}, {54, 46, 6}, {50, 50, 54}, {16, 16, 20}},
    {{16, 28, 46}, {6, 14, 30}, {12, 23, 40}, {18, 30, 48}, {40, 52, 62}, {58, 62, 63}, {50, 50, 54}, {16, 16, 20}},
};

// The nearest EGA code: two bits per component, high bits 5..3 and low bits 2..0.
uint8_t egaCode(const uint8_t* vga) {
  uint8_t code = 0;
  for (int c = 0; c < 3; ++c) {
    const int level = (vga[c] * 3 + 31) / 63;
    code |= static_cast<uint8_t>(((level >> 1) << (5 - c)) | ((level & 1) << (2 - c)));
  }
  return code;
}

// The shapes that levels stack into solid ground.
bool stacked(PieceShape shape) {
  return shape == PieceShape::Block || shape == PieceShape::Column || shape == PieceShape::Boulder;
}

Bitmap drawPiece(const PieceSpec& shape, int style, uint32_t seed) {
  if (shape.shape == PieceShape::Steel) return steelPlate(shape.width, shape.height);
  Bitmap piece(shape.width, shape.height, kTransparent);
  for (int y = 0; y < shape.height; ++y)
    for (int x = 0; x < shape.width; ++x)
      if (pieceSolid(shape, x, y)) piece.at(x, y) = 0;
  texture(piece, style, seed, stacked(shape.shape) ? Top::Plain : Top::Dressed);
  return piece;
}

}  // namespace

GroundStyle drawGroundStyle(int n) {
  if (n < 0 || n >= kGroundStyleCount) throw std::out_of_range("no ground style " + std::to_string(n));
  GroundStyle style;
  for (int k = 0; k < kPieceCount; ++k)
    style.pieces[k] = drawPiece(kPieces[k], n, static_cast<uint32_t>(n * 977 + k * 131 + 7));
  drawObjects(style.objects, n);
  for (int set = 0; set < 3; ++set)
    for (int c = 0; c < 8; ++c) {
      for (int i = 0; i < 3; ++i) style.vga[set][3 * c + i] = kColours[n][c][i];
      style.ega[set][c] = egaCode(kColours[n][c]);
    }
  return style;
}

}  // namespace quib
