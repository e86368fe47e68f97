// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/game.h"
#include "solver/distance_map.h"

namespace quib {

// How near a game stands to a win, in two views; lower is better in both.
struct Standing {
  // The summed distances from an exit of the trudgels that would have to be
  // saved, the nearest first; 0 once the level is won.
  int64_t crowd = 0;
  // The distance of the one nearest an exit: the pioneer who opens the way
  // for the rest.
  int64_t lead = 0;
  Standing nearer(const Standing& other) const {
    return {crowd < other.crowd ? crowd : other.crowd, lead < other.lead ? lead : other.lead};
  }
};

// How a game stands towards a win: how many trudgels must still be saved,
// whether enough of them can still live to be saved, and how far the nearest
// of those are from an exit.
class Outlook {
 public:
  explicit Outlook(const Game& start);

  // Trudgels the level must have saved to be passed.
  int needed() const { return needed_; }
  bool won(const Game& game) const { return game.savedCount >= needed_; }
  // Too few left alive and unharmed, or no exit at all: no later decision
  // can pass the level.
  bool lost(const Game& game) const;
  Standing standing(const Game& game);

 private:
  DistanceMap map_;
  int needed_;
  std::array<int, 4> hatchDistance_{};
  std::vector<int> scratch_;
};

// A trudgel that will die whatever is done now, with these skills left.
bool doomed(const Trudgel& t, const std::array<int, 8>& skills);

}  // namespace quib
