// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small levels made for the search, each with a known answer.

#include <memory>

#include "game/game.h"
#include "support/game_fixture.h"

namespace quib::test {

enum class SearchLevel {
  OneDigger,          // a floor to dig through, the exit below it
  BuilderThenBasher,  // a pit to bridge, then a wall to bash
  NoExit,             // nowhere to go
  TooFewTrudgels,     // more to save than there are
};

// The level's world; make() gives a fresh game of it, its terrain drawn.
struct SearchLevelWorld {
  explicit SearchLevelWorld(SearchLevel which);
  std::unique_ptr<Game> make() const;

  SearchLevel level;
  GameWorld world;
};

}  // namespace quib::test
