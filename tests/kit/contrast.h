// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How far apart two colours are to the eye: the contrast ratio of their
// relative luminances, 1 (the same) to 21 (black and white), as used for
// judging text on a background.

#include <algorithm>
#include <cmath>

#include "data/bitmap.h"

namespace quib::test {

inline double relativeLuminance(const Rgb& c) {
  const auto linear = [](uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

inline double contrastRatio(const Rgb& a, const Rgb& b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace quib::test
