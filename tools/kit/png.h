// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "data/files.h"

namespace quib::kit {

// An image of 8-bit red, green, blue and alpha, row by row.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4
};

// A PNG file of the image, unfiltered, in one IDAT chunk.
Bytes encodePng(const RgbaImage& image);

}  // namespace quib::kit
