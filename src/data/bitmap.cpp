// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/bitmap.h"

#include <stdexcept>

namespace quib {

// Unpacks planar pictures into one byte per pixel, each a palette index or kTransparent, and
// builds the 16-colour palettes. Masked decoding runs the plain decoder twice, for picture and
// mask. zeroToTransparent and remap then change a bitmap in place, and their order matters: remap
// skips transparent pixels, while zeroToTransparent tests whatever indices it finds.
Rgb vgaToRgb(uint8_t r, uint8_t g, uint8_t b) {
  // Widens 6 bits to 8, rounding down: 63 gives 255 and 16 gives 64. Higher bits are masked off
  // first.
  auto scale = [](uint8_t c) { return static_cast<uint8_t>((c & 63) * 255 / 63); };
  return {scale(r), scale(g), scale(b)};
}

Bitmap decodePlanar(const Bytes& data, uint32_t offset, int32_t width, int32_t height, int32_t planes) {
  const int64_t count = static_cast<int64_t>(width) * height;
  const int64_t planeSize = count / 8;
  const int64_t end = static_cast<int64_t>(offset) + static_cast<int64_t>(planes) * planeSize;
  const int64_t size = static_cast<int64_t>(data.size());
  // A count that is not a multiple of 8 reads one byte at `end` itself, so that byte must exist
  // too: 10 pixels in 4 planes need 5 bytes from the offset. The 64-bit sums keep large sizes from
  // wrapping.
  if (width < 0 || height < 0 || planes < 0 || end > size || (count % 8 != 0 && end >= size)) {
    throw std::runtime_error("planar bitmap out of range");
  }
  Bitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  bitmap.pixels.assign(static_cast<size_t>(count), 0);
  // A pixel byte has room for eight planes; further ones count in the range check but are not
  // read.
  const int usedPlanes = planes < 8 ? planes : 8;
  uint8_t* out = bitmap.pixels.data();
  for (int plane = 0; plane < usedPlanes; ++plane) {
    const uint8_t* bits = data.data() + offset + plane * planeSize;
    const int64_t wholeBytes = count / 8;
    for (int64_t k = 0; k < wholeBytes; ++k) {
      const unsigned byte = bits[k];
      uint8_t* eight = out + k * 8;
      // The top bit is the leftmost pixel, and each plane supplies one bit of the index: 0x80 in
      // plane 2 adds 4 to the first pixel.
      for (int j = 0; j < 8; ++j) eight[j] |= static_cast<uint8_t>((byte >> (7 - j) & 1u) << plane);
    }
    // A pixel count that is not a multiple of 8 takes its last bits from the next byte.
    for (int64_t p = wholeBytes * 8; p < count; ++p) {
      out[p] |= static_cast<uint8_t>((bits[p >> 3] >> (7 - (p & 7)) & 1u) << plane);
    }
  }
  return bitmap;
}

Bitmap decodePlanarMasked(const Bytes& data, uint32_t offset, uint32_t maskOffset, int32_t width, int32_t height,
                          int32_t planes) {
  Bitmap image = decodePlanar(data, offset, width, height, planes);
  const Bitmap mask = decodePlanar(data, maskOffset, width, height, 1);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    // A clear mask bit hides the pixel, whatever its colour; both bitmaps have the same size, so
    // one index serves.
    if (mask.pixels[i] == 0) image.pixels[i] = kTransparent;
  }
  return image;
}

void zeroToTransparent(Bitmap& bitmap) {
  for (uint8_t& p : bitmap.pixels) {
    if (p == 0) p = kTransparent;
  }
}

void remap(Bitmap& bitmap, const std::array<uint8_t, 16>& table) {
  for (uint8_t& p : bitmap.pixels) {
    // The low four bits keep the lookup inside the 16 entries.
    if (p != kTransparent) p = table[p & 15];
  }
}

Bitmap flipVertical(const Bitmap& bitmap) {
  Bitmap flipped = bitmap;
  if (bitmap.width <= 0 || bitmap.height <= 0) return flipped;
  const size_t row = static_cast<size_t>(bitmap.width);
  for (int32_t y = 0; y < bitmap.height; ++y) {
    // Reads from the untouched source: with 3 rows, row 0 comes from row 2.
    const auto source = bitmap.pixels.begin() + static_cast<ptrdiff_t>((bitmap.height - 1 - y) * row);
    std::copy(source, source + static_cast<ptrdiff_t>(row), flipped.pixels.begin() + static_cast<ptrdiff_t>(y * row));
  }
  return flipped;
}

Palette levelPalette(const ColourSet& colours) {
  Palette palette{vgaToRgb(0, 0, 0),   vgaToRgb(16, 16, 56), vgaToRgb(0, 44, 0),   vgaToRgb(60, 52, 52),
                  vgaToRgb(44, 44, 0), vgaToRgb(60, 8, 8),   vgaToRgb(32, 32, 32), colours[0]};
  // The set's first colour lands at both 7 and 8.
  for (int i = 0; i < 8; ++i) palette[8 + i] = colours[i];
  return palette;
}

Palette menuPalette() {
  // These are full 8-bit values and must not go through vgaToRgb, which would mask 208 down to 16.
  return {{{0, 0, 0},
           {128, 64, 32},
           {96, 48, 32},
           {48, 0, 16},
           {32, 8, 124},
           {64, 44, 144},
           {104, 88, 164},
           {152, 140, 188},
           {0, 80, 0},
           {0, 96, 16},
           {0, 112, 32},
           {0, 128, 64},
           {208, 208, 208},
           {176, 176, 0},
           {64, 80, 176},
           {224, 128, 144}}};
}

}  // namespace quib
