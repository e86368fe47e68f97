// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "game/game.h"

namespace quib {

// The moments at which a skill given to a trudgel can matter: it is about to
// meet a wall, to step off an edge or into a trap, water or fire; it has just
// landed, started to fall or finished a job; it passes another stretch of
// floor; it has been blocking for a while. Between these nothing new can be
// done to it that a moment later would not do as well.
enum class SpotKind : uint8_t { Wall, Edge, Hazard, Landed, Falling, Done, Floor, Blocking };

struct Spot {
  SpotKind kind;
  int trudgel;
};

// The skills worth trying at a spot of that kind.
std::span<const Skill> spotSkills(SpotKind kind);

// Finds the spots of a game as it goes, one call per tick. A place already
// offered a little earlier (the same kind, about the same pixel, the same
// way) is not offered again for a while: the crowd's later members find the
// spot the first one found.
class SpotFinder {
 public:
  void find(const Game& game, std::vector<Spot>& out);

 private:
  void offer(const Game& game, SpotKind kind, int index, std::vector<Spot>& out);

  std::vector<uint8_t> seen_;  // by trudgel: its predicates as of the last call
  std::vector<Action> actions_;
  std::unordered_map<uint64_t, int> offered_;  // place: tick last offered
};

}  // namespace quib
