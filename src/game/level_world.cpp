#include "game/level_world.h"

#include "data/levelpack.h"

namespace quib {

LevelWorld::LevelWorld(const std::string& dataDir, int rating, int number)
    : level_(LevelPack(dataDir).level(rating, number)),
      graphicSet_(loadGraphicSet(dataDir, level_.graphicSetNumber)),
      mainData_(loadMainData(dataDir)),
      animSet_(std::make_unique<AnimSet>(mainData_)) {
  if (level_.specialSetNumber != 0) specialSet_ = loadSpecialSet(dataDir, level_.specialSetNumber - 1);
}

std::unique_ptr<Game> LevelWorld::makeGame() const {
  return std::make_unique<Game>(level_, graphicSet_, specialSet_ ? &*specialSet_ : nullptr, *animSet_, mainData_);
}

}  // namespace quib
