// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/game.h"
#include "solver/distance_map.h"

namespace quib {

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
  // The summed distances of the trudgels that would have to be saved, the
  // nearest first; 0 once the level is won. Lower is better.
  int64_t distance(const Game& game);

 private:
  DistanceMap map_;
  int needed_;
  std::array<int, 4> hatchDistance_{};
  std::vector<int> scratch_;
};

// A trudgel that will die whatever is done now, with these skills left.
bool doomed(const Trudgel& t, const std::array<int, 8>& skills);

}  // namespace quib
