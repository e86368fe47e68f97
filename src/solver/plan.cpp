// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/plan.h"

#include <algorithm>

namespace quib {

namespace {

// Carries decisions into a game as cursor moves and skill clicks. Before each tick the player
// first renews its standing skills, then applies the steps due at that tick. It only moves forward
// through the plan, so steps must be sorted by tick, and it keeps a pointer, so the plan must
// outlive it.
constexpr uint16_t kNoAbility = 0x0103;  // splatting, exploding, blocker behind it

// Any skill but the climber is tested as the floater.
bool lacks(const Trudgel& t, Skill skill) {
  if (t.removed || (t.priorActions & kNoAbility) != 0) return false;
  if (t.action == Action::Blocker || t.action == Action::Splatting || t.action == Action::Exploding) return false;
  return skill == Skill::Climber ? !t.isClimber : !t.isFloater;
}

}  // namespace

bool clickSkill(Game& game, int index, Skill skill) {
  if (index < 0 || index >= static_cast<int>(game.trudgels.size())) return false;
  const Trudgel& t = game.trudgels[static_cast<size_t>(index)];
  // Clamped before the inset: x 3 with footX 8 gives 6, not 1.
  const int left = std::max(t.x - t.anim->footX, 0) + 6;
  const int top = std::max(t.y - t.anim->footY, 0) + 6;
  // The modifier picks free trudgels; without it the busy one is picked.
  game.setCursor(left, top, true);
  if (game.hovered != index) game.setCursor(left, top, false);
  return game.assignSkill(skill);
}

bool PlanPlayer::giveStanding(Game& game) {
  bool gave = false;
  for (const Skill skill : {Skill::Climber, Skill::Floater}) {
    if ((standing_ & 1u << static_cast<int>(skill)) == 0) continue;
    // The stock is read again for each trudgel, so giving stops when it runs out. The click comes
    // before the "or", or the first success would skip the rest.
    for (size_t i = 0; i < game.trudgels.size() && game.skills[static_cast<size_t>(skill)] > 0; ++i)
      if (lacks(game.trudgels[i], skill)) gave = clickSkill(game, static_cast<int>(i), skill) || gave;
  }
  return gave;
}

void PlanPlayer::beforeTick(Game& game) {
  if (standing_ != 0) giveStanding(game);
  while (next_ < plan_->size() && (*plan_)[next_].tick <= game.tickCount) {
    const PlanStep& step = (*plan_)[next_++];
    // A step whose tick has already passed is dropped, not played late.
    if (step.tick == game.tickCount) apply(game, step);
  }
}

bool PlanPlayer::apply(Game& game, const PlanStep& step) {
  if (!step.standing) return clickSkill(game, step.trudgel, step.skill);
  // The bit stays set even if nobody can take the skill now, so later arrivals still get it.
  standing_ = static_cast<uint8_t>(standing_ | 1u << static_cast<int>(step.skill));
  return giveStanding(game);
}

}  // namespace quib
