// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "data/bitmap.h"

namespace quib {

constexpr int kSpecialSetCount = 4;
constexpr int kSpecialWidth = 960;
constexpr int kSpecialHeight = 160;

// A special set as drawn: the 960 by 160 picture (255 empty, else 9..15) and
// its eight colours as 6-bit VGA values (colour 0 colours only builders'
// bricks and the minimap's ground).
struct SpecialPicture {
  Bitmap picture;
  std::array<uint8_t, 24> vga{};
};

// 0 a great stone face, 1 a sunken ship, 2 a crystal cavern, 3 a machine.
SpecialPicture drawSpecialSet(int n);

}  // namespace quib
