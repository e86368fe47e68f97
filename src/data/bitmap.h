// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "data/files.h"

namespace quib {

// 8-bit indexed image, row-major without padding. 255 is transparent/empty;
// other values are palette indices of which the low 4 bits pick the colour.
struct Bitmap {
  int32_t width = 0;
  int32_t height = 0;
  Bytes pixels;

  Bitmap() = default;
  Bitmap(int32_t w, int32_t h, uint8_t fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

  uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  uint8_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

constexpr uint8_t kTransparent = 255;

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

using Palette = std::array<Rgb, 16>;
using ColourSet = std::array<Rgb, 8>;

// 6-bit VGA DAC components to 8 bits (c * 255 / 63).
Rgb vgaToRgb(uint8_t r, uint8_t g, uint8_t b);

// Planar image: `planes` packed bit planes of width*height/8 bytes from `offset`.
Bitmap decodePlanar(const Bytes& data, uint32_t offset, int32_t width, int32_t height, int32_t planes);

// As decodePlanar, then pixels whose one-plane mask bit is 0 become 255.
Bitmap decodePlanarMasked(const Bytes& data, uint32_t offset, uint32_t maskOffset, int32_t width, int32_t height,
                          int32_t planes);

void zeroToTransparent(Bitmap& bitmap);
void remap(Bitmap& bitmap, const std::array<uint8_t, 16>& table);
Bitmap flipVertical(const Bitmap& bitmap);

// Seven fixed colours, then the set's first colour again, then the eight colours.
Palette levelPalette(const ColourSet& colours);
Palette menuPalette();

// The colour as 0x00RRGGBB.
inline uint32_t packRgb(const Rgb& c) { return uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b; }

}  // namespace quib
