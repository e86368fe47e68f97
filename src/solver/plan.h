// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "game/game.h"

namespace quib {

// One decision of a search: before the tick numbered `tick` (the game's
// tickCount), give `skill` to trudgel `trudgel`. A standing decision gives
// the skill, from that tick on, to every trudgel that can take it and lacks
// it: a climber or floater for the whole crowd is one decision, not forty.
struct PlanStep {
  int tick = 0;
  int trudgel = -1;
  Skill skill = Skill::Climber;
  bool standing = false;
  bool operator==(const PlanStep&) const = default;
};

using Plan = std::vector<PlanStep>;

// Points the cursor at the trudgel and clicks the skill, as a player would;
// true when the game gave it (perhaps to another trudgel under the cursor).
bool clickSkill(Game& game, int index, Skill skill);

// Plays a plan into a game: call beforeTick() before every tick().
class PlanPlayer {
 public:
  explicit PlanPlayer(const Plan& plan, uint8_t standing = 0) : plan_(&plan), standing_(standing) {}

  void beforeTick(Game& game);
  // Makes one more decision now, as beforeTick would have; false when the
  // game took nothing of it.
  bool apply(Game& game, const PlanStep& step);
  uint8_t standing() const { return standing_; }  // a bit per skill

 private:
  bool giveStanding(Game& game);

  const Plan* plan_;
  size_t next_ = 0;
  uint8_t standing_;
};

}  // namespace quib
