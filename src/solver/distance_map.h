// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "game/game.h"

namespace quib {

// How far a trudgel stands from the nearest exit, in rough ticks: walking
// and falling over the terrain as it is, and, where the level gives the
// skill, climbing walls, building across air and digging or bashing through
// ground that is not steel, each of those far dearer than walking. Built once
// from a game; a guide for a search, not a rule of the game.
class DistanceMap {
 public:
  explicit DistanceMap(const Game& game);

  // kFar where no exit can be reached, or the level has none.
  int at(int x, int y) const;
  // A trudgel's distance from where it stands.
  int of(const Trudgel& t) const;
  bool hasExit() const { return hasExit_; }

  static constexpr int kFar = 1 << 24;
  static constexpr int kCell = 4;
  static constexpr int kColumns = 400;
  static constexpr int kRows = 40;

 private:
  std::vector<int> distance_;
  bool hasExit_ = false;
};

}  // namespace quib
