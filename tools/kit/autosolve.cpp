// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/autosolve.h"

#include <memory>
#include <stdexcept>

#include "kit/solver.h"

namespace quib::kit {

// Searches one game made from the world, stamps a found replay with the level's rating and number,
// and plays it on a second game the search never touched. Without a win it returns early, the
// result still at its defaults.
AutosolveOutcome autosolve(const LevelWorld& world, int rating, int number, const SearchOptions& options) {
  AutosolveOutcome outcome;
  Search search(*world.makeGame(), options.seed);
  outcome.search = search.run(options);
  if (!outcome.search.found) return outcome;
  Replay& replay = outcome.search.replay;
  replay.rating = rating;
  replay.number = number;
  const std::unique_ptr<Game> check = world.makeGame();
  check->playToEnd(replay);
  outcome.result = check->result();
  if (!outcome.result.passed) throw std::runtime_error("the win found does not play back as a win");
  return outcome;
}

}  // namespace quib::kit
