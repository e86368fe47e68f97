// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How precisely a person must click to play a level's solution: each skill
// the solution gives is an action (a tick, a skill and the trudgel that got
// it); an action's window is the span of ticks over which it alone can move
// and the level is still won. The solution is then played again with every
// action aimed at the middle of its window and shifted by a random offset,
// the cursor following its trudgel to wherever that one is at the shifted
// tick, and the share of plays that still pass is the level's figure.

#include <array>
#include <string>
#include <vector>

#include "game/anims.h"
#include "game/game.h"
#include "game/level_world.h"
#include "game/replay.h"

namespace quib::kit {

// One successful skill assignment of a replay.
struct Placement {
  int tick = 0;
  Skill skill = Skill::Climber;
  int trudgel = 0;  // the one that received it
};

struct Window {
  int low = 0;  // ticks relative to the solution's own; low > high when the solution itself fails
  int high = -1;
  int width() const { return high >= low ? high - low + 1 : 0; }
};

// Offsets tried: up to 2 and up to 4 ticks either way.
constexpr std::array<int, 2> kPrecisionOffsets{2, 4};

struct PrecisionOptions {
  int tries = 200;
  unsigned seed = 0;
  int reach = 32;  // farthest a window is searched either way
};

struct PrecisionFigures {
  std::vector<Placement> placements;
  std::vector<Window> windows;  // by placement
  std::vector<bool> needed;     // by placement: the solution without that one click fails
  bool aimedPassed = false;     // every action at the middle of its window, no offset
  int tries = 0;
  std::array<int, kPrecisionOffsets.size()> passes{};

  // Share of tries that passed at offset k, in percent.
  double passRate(size_t k) const { return tries == 0 ? 0 : 100.0 * passes[k] / tries; }
  // The placement with the narrowest window, or -1 when there are none.
  int narrowest() const;
  // The skill clicks the solution cannot do without.
  int clicksThatMatter() const;
};

// The tries' seed of a level: its title's, so that its figures follow it to
// wherever the order puts it.
unsigned precisionSeed(const std::string& title);

// The pass rate in percent at the widest offset a level of the rating must reach.
int precisionGate(int rating);

// The replay's successful skill assignments, in the order they were made.
std::vector<Placement> placementsOf(const LevelWorld& world, const Replay& replay);

PrecisionFigures measurePrecision(const LevelWorld& world, const Replay& replay, const PrecisionOptions& options);

}  // namespace quib::kit
