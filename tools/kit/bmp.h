// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/bitmap.h"

namespace quib::kit {

// A 24-bit BMP file of the bitmap, pixel v drawn as palette entry v & 15.
Bytes encodeBmp(const Bitmap& bitmap, const Palette& palette);

}  // namespace quib::kit
