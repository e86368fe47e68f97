// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kit/writers/writers.h"

namespace quib {

constexpr int kGroundStyleCount = 5;

// Ground style n (0 earth and grass, 1 brick, 2 crystal, 3 metal, 4 ice):
// every catalogue piece in the style's materials, its objects and colours.
GroundStyle drawGroundStyle(int n);

}  // namespace quib
