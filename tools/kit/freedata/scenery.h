#pragma once

// Dressing for a designed level: a rugged rock roof with stalactites hung
// high over the walk, and decorations standing on the ground. The roof is
// fitted above everything a trudgel could reach, so the dressing never
// changes how the level plays.

#include <cstdint>

#include "data/level.h"

namespace quib {

// How far the roof keeps from any place a trudgel might be.
constexpr int kSceneryMargin = 28;

// Adds the dressing pieces after the level's own and the decorations after
// its own objects; `record` is the level's record number, which also varies
// the look from level to level.
void addScenery(Level& level, int record);

}  // namespace quib
