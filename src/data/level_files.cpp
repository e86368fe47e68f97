// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/level_files.h"

namespace quib {

// Reads the level first, because its record names the sets to load. Special set number n loads set
// n - 1, and 0 leaves the pointer null.
LevelFiles loadLevelFiles(const std::string& dataDir, const LevelPack& pack, int rating, int number) {
  LevelFiles files;
  files.level = pack.level(rating, number);
  files.graphicSet = std::make_unique<GraphicSet>(loadGraphicSet(dataDir, files.level.graphicSetNumber));
  if (files.level.specialSetNumber != 0)
    files.specialSet = std::make_unique<SpecialSet>(loadSpecialSet(dataDir, files.level.specialSetNumber - 1));
  return files;
}

}  // namespace quib
