// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "data/graphicset.h"
#include "data/level.h"
#include "data/levelpack.h"
#include "data/whole_ground.h"

namespace quib {

// A level's record with the sets it is drawn from: its graphic set and, if it
// names one, its special set.
struct LevelFiles {
  Level level;
  std::unique_ptr<GraphicSet> graphicSet;
  std::unique_ptr<SpecialSet> specialSet;  // null for ordinary levels
};

// Loads level `number` (0..29) of `rating` (0..3) with its sets; throws the
// loaders' errors and "level out of range".
LevelFiles loadLevelFiles(const std::string& dataDir, const LevelPack& pack, int rating, int number);

}  // namespace quib
