// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "data/bitmap.h"

namespace quib {

// A 960 by 160 ground picture with its own eight colours.
struct SpecialSet {
  ColourSet colours{};
  Bitmap bitmap;
};

// Reads vgaspecN.dat of the data folder.
SpecialSet loadSpecialSet(const std::string& dataDir, int number);

// The same from the container's bytes.
SpecialSet loadSpecialSet(const Bytes& container);

// Splits the run-length stream starting at `start` into its parts.
std::vector<Bytes> decodeSpecialRle(const Bytes& data, size_t start);

}  // namespace quib
