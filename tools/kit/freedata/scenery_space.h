// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a level's terrain is, and where its trudgels could ever be: the two
// maps that scenery is fitted between.

#include <cstdint>
#include <vector>

#include "data/level.h"

namespace quib {

// One flag per pixel of the 1600 by 160 play field; reads outside it are clear.
struct PixelMask {
  PixelMask();
  bool at(int x, int y) const;
  void set(int x, int y);
  std::vector<uint8_t> bits;
};

// The solid pixels that the level's pieces leave, from the catalogue outlines.
PixelMask solidMask(const Level& level);

// A generous envelope around every place a trudgel might reach: above every
// surface, beside every wall face, around every object that acts, down the
// fall under each hatch, widened on all sides by `margin`.
PixelMask reachMask(const Level& level, const PixelMask& solid, int margin);

}  // namespace quib
