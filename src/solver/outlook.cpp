// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/outlook.h"

#include <algorithm>

namespace quib {

namespace {

// Measures a game against a win, using a distance map, a needed count and hatch distances that the
// constructor takes once from the start game. Later games passed in must therefore be plays of
// that same level. The standing is summed over a scratch buffer that each call overwrites, so
// threads cannot share one Outlook.
constexpr int kSplatDistance = 61;

// The fewest saved trudgels whose share reaches the level's percentage.
int neededCount(const Game& game) {
  const GameResult result = game.result();
  // Avoids a division by zero; with nobody needed, won() holds from the start.
  if (game.totalTrudgels <= 0) return 0;
  // The division truncates: 1 of 3 counts as 33, so 33 percent needs one trudgel and 34 percent
  // needs two.
  for (int s = 0; s <= game.totalTrudgels; ++s)
    if (s * 100 / game.totalTrudgels >= result.neededPercent) return s;
  // Reached when more than 100 percent is asked: one more than the level holds.
  return game.totalTrudgels + 1;
}

// An upper bound: the saved, the living who are not doomed, and those not yet released.
int hopefulCount(const Game& game) {
  int alive = 0;
  for (const Trudgel& t : game.trudgels) alive += !t.removed && !doomed(t, game.skills) ? 1 : 0;
  return game.savedCount + alive + std::max(0, game.totalTrudgels - game.releasedCount);
}

}  // namespace

bool doomed(const Trudgel& t, const std::array<int, 8>& skills) {
  switch (t.action) {
    case Action::Splatting:
    case Action::Drowning:
    case Action::Frying:
    case Action::Exploding:
    case Action::OhNo:
      return true;
    case Action::Faller:
      // A floater given in time still opens its umbrella.
      return t.explosionTimer > 0 ||
             (!t.isFloater && t.fallDistance >= kSplatDistance && skills[static_cast<size_t>(Skill::Floater)] <= 0);
    default:
      return t.explosionTimer > 0;
  }
}

Outlook::Outlook(const Game& start) : map_(start), needed_(neededCount(start)) {
  for (size_t e = 0; e < start.entrances.size(); ++e) {
    const int index = start.entrances[e];
    if (index < 0) {
      hatchDistance_[e] = DistanceMap::kFar;
      continue;
    }
    const LevelObject& at = start.objects[static_cast<size_t>(index)].placement;
    hatchDistance_[e] = map_.at(at.x + 24, at.y + 14);
  }
}

bool Outlook::lost(const Game& game) const {
  if (won(game)) return false;
  return !map_.hasExit() || hopefulCount(game) < needed_;
}

Standing Outlook::standing(const Game& game) {
  const int missing = needed_ - game.savedCount;
  if (missing <= 0) return {};
  scratch_.clear();
  for (const Trudgel& t : game.trudgels)
    if (!t.removed && !doomed(t, game.skills)) scratch_.push_back(t.action == Action::Exiting ? 0 : map_.of(t));
  // Those still to come out count from their hatch, the four slots taking turns.
  for (int k = game.releasedCount; k < game.totalTrudgels && static_cast<int>(scratch_.size()) < 4 * missing; ++k)
    scratch_.push_back(hatchDistance_[static_cast<size_t>(k % 4)]);
  constexpr int64_t kFar = DistanceMap::kFar;
  // Too few candidates rank as far away as possible; the 64-bit kFar keeps the product from
  // overflowing int.
  if (static_cast<int>(scratch_.size()) < missing) return {kFar * missing, kFar};
  // Brings the nearest to the front without a full sort: 90, 10, 40 with two missing gives crowd
  // 50 and lead 10.
  std::nth_element(scratch_.begin(), scratch_.begin() + (missing - 1), scratch_.end());
  Standing s{0, kFar};
  for (int k = 0; k < missing; ++k) {
    s.crowd += scratch_[static_cast<size_t>(k)];
    s.lead = std::min(s.lead, int64_t{scratch_[static_cast<size_t>(k)]});
  }
  return s;
}

}  // namespace quib
