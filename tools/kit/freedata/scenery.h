// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Dressing for a designed level: a rugged rock roof with stalactites hung
// high over the walk, and decorations standing on the ground. The roof is
// fitted above everything a trudgel could reach, so the dressing never
// changes how the level plays.

#include <cstdint>
#include <vector>

#include "data/level.h"

namespace quib {

// How far the roof keeps from any place a trudgel might be.
constexpr int kSceneryMargin = 28;

// Where a level's solution takes trudgels that its ground does not show
// (builders' stairs climbing into open air): over columns [x0, x1) the
// roof keeps clear of foot row `top`.
struct SceneryRoute {
  int x0 = 0;
  int x1 = 0;
  int top = 0;
};

// Adds the dressing pieces after the level's own and the decorations after
// its own objects; `seed` varies the look from level to level.
void addScenery(Level& level, int seed, const std::vector<SceneryRoute>& routes = {});

}  // namespace quib
