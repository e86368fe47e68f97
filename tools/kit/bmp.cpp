// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/bmp.h"

namespace quib::kit {
namespace {

// Builds the whole file in one zero-filled buffer of its final size, writing each header field at
// its fixed offset, low byte first, and leaving zero fields untouched.
void putLe32(Bytes& out, size_t at, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

Bytes encodeBmp(const Bitmap& bitmap, const Palette& palette) {
  constexpr size_t kHeaders = 14 + 40;
  const size_t width = static_cast<size_t>(bitmap.width);
  const size_t height = static_cast<size_t>(bitmap.height);
  // Rows are padded to a multiple of four bytes: a width of 5 needs 15 and takes 16. The padding
  // stays zero.
  const size_t rowSize = (width * 3 + 3) / 4 * 4;
  Bytes out(kHeaders + rowSize * height, 0);
  out[0] = 'B';
  out[1] = 'M';
  putLe32(out, 2, static_cast<uint32_t>(out.size()));
  putLe32(out, 10, kHeaders);
  putLe32(out, 14, 40);
  putLe32(out, 18, static_cast<uint32_t>(width));
  // A positive height declares the rows bottom-up, so the loop below must store them that way.
  putLe32(out, 22, static_cast<uint32_t>(height));
  out[26] = 1;   // planes
  out[28] = 24;  // bits per pixel
  putLe32(out, 34, static_cast<uint32_t>(rowSize * height));
  putLe32(out, 38, 2835);  // 72 dpi
  putLe32(out, 42, 2835);
  // Rows bottom-up, each pixel blue, green, red.
  for (size_t y = 0; y < height; ++y) {
    uint8_t* row = out.data() + kHeaders + (height - 1 - y) * rowSize;
    for (size_t x = 0; x < width; ++x) {
      const Rgb& c = palette[bitmap.pixels[y * width + x] & 15];
      row[3 * x] = c.b;
      row[3 * x + 1] = c.g;
      row[3 * x + 2] = c.r;
    }
  }
  return out;
}

}  // namespace quib::kit
