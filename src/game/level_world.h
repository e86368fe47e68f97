// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "data/level_files.h"
#include "data/maindata.h"
#include "game/anims.h"
#include "game/game.h"

namespace quib {

// One level of a data folder with everything its Game points at, loaded as the
// frontend loads it: the level pack's level, its graphic set, its special set
// if it names one, main.dat and the animation set.
class LevelWorld {
 public:
  // Throws the loaders' errors, and "level out of range".
  LevelWorld(const std::string& dataDir, int rating, int number);
  LevelWorld(const LevelWorld&) = delete;
  LevelWorld& operator=(const LevelWorld&) = delete;

  // A new game of the level, pointing into this world.
  std::unique_ptr<Game> makeGame() const;
  const Level& level() const { return files_.level; }

 private:
  LevelFiles files_;
  MainData mainData_;
  std::unique_ptr<AnimSet> animSet_;
};

}  // namespace quib
