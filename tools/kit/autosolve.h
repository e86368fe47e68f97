// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The search for a win run on one level of a data folder, its win played
// back on a fresh game before it counts.

#include <array>
#include <string>

#include "game/game.h"
#include "game/level_world.h"
#include "solver/search.h"
#include "solver/skill_words.h"

namespace quib::kit {

struct AutosolveOutcome {
  SearchResult search;  // its replay names the level
  GameResult result;    // of the win played back; zero when none was found
};

// Throws when a win found does not play back as one (a fault of the search).
AutosolveOutcome autosolve(const LevelWorld& world, int rating, int number, const SearchOptions& options);

}  // namespace quib::kit
