#pragma once

// The designs of the four ratings, 30 levels each in play order. A level
// whose code in the play order is even exists only as counters, skills and
// title (see `variant`) and plays on the ground of its partner record.

#include <vector>

#include "data/level.h"

namespace quib {

std::vector<Level> funLevels();
std::vector<Level> trickyLevels();
std::vector<Level> taxingLevels();
std::vector<Level> mayhemLevels();

}  // namespace quib
