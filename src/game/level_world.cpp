// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/level_world.h"

#include "data/levelpack.h"

namespace quib {

// Members initialise in declaration order, so mainData_ must stay declared before animSet_, which
// is built from it.
LevelWorld::LevelWorld(const std::string& dataDir, int rating, int number)
    : files_(loadLevelFiles(dataDir, LevelPack(dataDir), rating, number)),
      mainData_(loadMainData(dataDir)),
      animSet_(std::make_unique<AnimSet>(mainData_)) {}

// The world keeps ownership of what the game points at, so it must outlive every game made here.
std::unique_ptr<Game> LevelWorld::makeGame() const {
  return std::make_unique<Game>(files_.level, *files_.graphicSet, files_.specialSet.get(), *animSet_, mainData_);
}

}  // namespace quib
