// SPDX-License-Identifier: GPL-3.0-or-later
// Planar pictures.

#include <cstring>

#include "kit/writers/writers.h"

namespace quib {

// Rows are not padded: bits run on from one row to the next, so 10 pixels take 2 bytes a plane.
Bytes encodePlanar(const Bitmap& bitmap, int planes) {
  const size_t count = bitmap.pixels.size();
  const size_t planeSize = (count + 7) / 8;
  Bytes out(planeSize * static_cast<size_t>(planes > 0 ? planes : 0), 0);
  // A pixel has only 8 bits, so planes past the eighth keep their zero fill.
  for (int plane = 0; plane < planes && plane < 8; ++plane) {
    uint8_t* bits = out.data() + static_cast<size_t>(plane) * planeSize;
    for (size_t p = 0; p < count; ++p) {
      const uint8_t value = bitmap.pixels[p] == kTransparent ? 0 : bitmap.pixels[p];
      if (value >> plane & 1) bits[p / 8] |= static_cast<uint8_t>(0x80u >> (p % 8));
    }
  }
  return out;
}

Bytes encodeMask(const Bitmap& bitmap) {
  const size_t count = bitmap.pixels.size();
  Bytes out((count + 7) / 8, 0);
  for (size_t p = 0; p < count; ++p) {
    // Colour 0 sets its bit here, which tells it from transparent pixels; encodePlanar writes both
    // as 0.
    if (bitmap.pixels[p] != kTransparent) out[p / 8] |= static_cast<uint8_t>(0x80u >> (p % 8));
  }
  return out;
}

}  // namespace quib
