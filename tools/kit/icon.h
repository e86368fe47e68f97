// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "kit/png.h"

namespace quib::kit {

// The program's icon: one list of shapes, drawn into square pictures of any
// size and written as SVG, so every size and the scalable one agree.
RgbaImage drawIcon(int size);
std::string iconSvg();

// A Windows icon file holding the pictures as PNG entries (sizes up to 256).
Bytes encodeIco(const std::vector<Bytes>& pngs, const std::vector<int>& sizes);

}  // namespace quib::kit
