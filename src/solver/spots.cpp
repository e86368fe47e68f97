// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/spots.h"

namespace quib {

namespace {

// Picks the moments at which a search should try skills, and which skills to try there. Each call
// compares every remaining trudgel's action and surroundings with those kept from the call before,
// and what has changed is offered as a spot unless the same place was offered recently. Since it
// works by change, one finder must follow one play in tick order, and a new play needs a new
// finder.
constexpr Skill kWallSkills[] = {Skill::Basher, Skill::Miner, Skill::Builder, Skill::Climber, Skill::Bomber};
constexpr Skill kEdgeSkills[] = {Skill::Builder, Skill::Blocker, Skill::Floater, Skill::Digger};
constexpr Skill kHazardSkills[] = {Skill::Builder, Skill::Blocker, Skill::Digger, Skill::Bomber};
constexpr Skill kLandedSkills[] = {Skill::Digger, Skill::Miner, Skill::Blocker, Skill::Builder, Skill::Basher};
constexpr Skill kFallingSkills[] = {Skill::Floater, Skill::Climber};
constexpr Skill kDoneSkills[] = {Skill::Builder, Skill::Basher, Skill::Miner, Skill::Digger, Skill::Blocker};
// A bomber's fuse runs for a while: it is lit on open floor to go off further on.
constexpr Skill kFloorSkills[] = {Skill::Digger, Skill::Miner, Skill::Blocker, Skill::Builder, Skill::Bomber};
constexpr Skill kBlockingSkills[] = {Skill::Bomber};

// A place offered again only after this many ticks.
constexpr int kReofferTicks = 800;
// Floor spots every so many pixels of walking.
constexpr int kFloorStep = 8;
constexpr int kBlockingPeriod = 64;

// One bit each, so that several can hold at once and new ones can be masked out.
enum Predicate : uint8_t { kWall = 1, kEdge = 2, kHazard = 4 };

// Relies on the order of the cell values: all those before CellNone count as deadly.
bool deadly(uint8_t cell) { return cell < CellNone || cell == CellWater || cell == CellFire; }

uint8_t predicates(const Game& game, const Trudgel& t) {
  if (t.action != Action::Walker) return 0;
  uint8_t found = 0;
  const int ahead = t.x + 2 * t.dir;
  // Both heights must be solid, so a low step is not taken for a wall.
  if (game.hasPixel(ahead, t.y - 6) && game.hasPixel(ahead, t.y - 3)) found |= kWall;
  bool ground = false;
  // A drop of up to three pixels still counts as ground; an edge needs all four rows empty.
  for (int dy = 0; dy <= 3 && !ground; ++dy) ground = game.hasPixel(t.x + t.dir, t.y + dy);
  if (!ground) found |= kEdge;
  for (int k = 4; k <= 8; ++k)
    if (deadly(game.readMap(t.x + k * t.dir, t.y))) found |= kHazard;
  return found;
}

uint64_t placeKey(SpotKind kind, const Trudgel& t) {
  const bool floor = kind == SpotKind::Floor;
  // Nearby pixels share a key: x 37 falls in column 4 for floor spots and column 9 for the others.
  // The mask keeps a negative coordinate from spilling into the fields above.
  const auto x = static_cast<uint64_t>(static_cast<uint32_t>(floor ? t.x / kFloorStep : t.x >> 2) & 0xFFFF);
  const auto y = static_cast<uint64_t>(static_cast<uint32_t>(t.y >> 2) & 0xFFFF);
  return static_cast<uint64_t>(kind) << 56 | static_cast<uint64_t>(t.action) << 48 | uint64_t{t.dir > 0} << 40 |
         x << 16 | y;
}

}  // namespace

std::span<const Skill> spotSkills(SpotKind kind) {
  switch (kind) {
    case SpotKind::Wall:
      return kWallSkills;
    case SpotKind::Edge:
      return kEdgeSkills;
    case SpotKind::Hazard:
      return kHazardSkills;
    case SpotKind::Landed:
      return kLandedSkills;
    case SpotKind::Falling:
      return kFallingSkills;
    case SpotKind::Done:
      return kDoneSkills;
    case SpotKind::Floor:
      return kFloorSkills;
    case SpotKind::Blocking:
      return kBlockingSkills;
  }
  return {};
}

void SpotFinder::offer(const Game& game, SpotKind kind, int index, std::vector<Spot>& out) {
  // The key holds no trudgel index, so the first to reach a place takes the offer and those behind
  // it are dropped.
  const uint64_t key = placeKey(kind, game.trudgels[static_cast<size_t>(index)]);
  const auto [at, fresh] = offered_.try_emplace(key, game.tickCount);
  if (!fresh) {
    // Offered at tick 100, a place is refused at 899 and offered again at 900. A refusal does not
    // restart the wait.
    if (game.tickCount - at->second < kReofferTicks) return;
    at->second = game.tickCount;
  }
  out.push_back({kind, index});
}

void SpotFinder::find(const Game& game, std::vector<Spot>& out) {
  const size_t count = game.trudgels.size();
  seen_.resize(count, 0);
  // New trudgels start as fallers with nothing seen, so one that comes out falling makes no
  // Falling spot.
  actions_.resize(count, Action::Faller);
  for (size_t i = 0; i < count; ++i) {
    const Trudgel& t = game.trudgels[i];
    if (t.removed) continue;
    const int index = static_cast<int>(i);
    const Action before = actions_[i];
    actions_[i] = t.action;
    if (t.action != before) {
      // Walking after a fall is a landing; walking after anything else means a task has ended.
      if (t.action == Action::Walker && (before == Action::Faller || before == Action::Floater))
        offer(game, SpotKind::Landed, index, out);
      else if (t.action == Action::Walker || t.action == Action::Shrugging)
        offer(game, SpotKind::Done, index, out);
      else if (t.action == Action::Faller)
        offer(game, SpotKind::Falling, index, out);
    }
    const uint8_t now = predicates(game, t);
    // Only what was not there at the last call: now 3 and before 1 leaves 2, the edge alone.
    // Anyone not walking has no bits, so a wall counts as new once walking resumes.
    const uint8_t fresh = static_cast<uint8_t>(now & ~seen_[i]);
    seen_[i] = now;
    if (fresh & kWall) offer(game, SpotKind::Wall, index, out);
    if (fresh & kEdge) offer(game, SpotKind::Edge, index, out);
    if (fresh & kHazard) offer(game, SpotKind::Hazard, index, out);
    if (t.action == Action::Walker && t.x % kFloorStep == 0) offer(game, SpotKind::Floor, index, out);
    // A blocker stays put, so its place would never be offered again: it is offered by the clock.
    if (t.action == Action::Blocker && game.tickCount % kBlockingPeriod == 0)
      out.push_back({SpotKind::Blocking, index});
  }
}

}  // namespace quib
