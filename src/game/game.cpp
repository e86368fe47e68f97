// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game.h"

#include <algorithm>

#include "data/terrain.h"
#include "game/rules.h"

namespace quib {

namespace {

constexpr int kTicksPerSecond = 17;

// What a trudgel becomes when its fuse runs out.
// Quirk: one in the air, in water or in fire explodes at once, with no oh-no first.
Action fuseAction(Action action) {
  switch (action) {
    case Action::Drowning:
    case Action::Faller:
    case Action::Floater:
    case Action::Frying:
      return Action::Exploding;
    default:
      return Action::OhNo;
  }
}

// The order in which releases visit the entrances seen in the level.
// Quirk: two entrances go first, second, second, first; three go first, second, third, second.
std::array<int, 4> entranceCycle(const std::vector<int>& seen) {
  switch (seen.size()) {
    case 0:
      return {-1, -1, -1, -1};
    case 1:
      return {seen[0], seen[0], seen[0], seen[0]};
    case 2:
      return {seen[0], seen[1], seen[1], seen[0]};
    case 3:
      return {seen[0], seen[1], seen[2], seen[1]};
    default:
      return {seen[0], seen[1], seen[2], seen[3]};
  }
}

}  // namespace

std::vector<ObjectState> startObjects(const Level& level, const GraphicSet& graphicSet) {
  std::vector<ObjectState> objects;
  for (const LevelObject& placement : level.objects) {
    if (placement.id < 0 || placement.id > 15) continue;
    const ObjectInfo& info = graphicSet.objectInfo[placement.id];
    if (!info.present) continue;
    ObjectState state{placement, &info, info.startFrame, false};
    if (info.animationType == 2 && !placement.inert) {
      const int n = static_cast<int>(info.frames.size());
      state.frame = n < 2 ? 0 : (info.startFrame + 1) % n;
    }
    objects.push_back(state);
  }
  return objects;
}

Game::Game(const Level& level_, const GraphicSet& graphicSet_, const SpecialSet* specialSet, const AnimSet& animSet_,
           const MainData& mainData_)
    : level(level_),
      graphicSet(&graphicSet_),
      animSet(&animSet_),
      mainData(&mainData_),
      terrain(buildTerrain(level_, graphicSet_, specialSet)),
      skills(level_.skills),
      releaseRate(level_.releaseRate),
      totalTrudgels(level_.trudgelCount),
      minutes(level_.timeLimit) {
  objects = startObjects(level, *graphicSet);
  std::vector<int> seenEntrances;
  for (size_t i = 0; i < objects.size() && seenEntrances.size() < 4; ++i) {
    if (objects[i].placement.id == 1) seenEntrances.push_back(static_cast<int>(i));
  }
  entrances = entranceCycle(seenEntrances);
  initObjectMap();
}

void Game::tick() {
  if (finished) return;
  if (checkFinished()) return;
  ++tickCount;
  updateReleaseRate();
  advanceIntro();
  // Quirk: the clock runs from the first tick, while the hatches are still closed.
  if (finishCountdown < 0 && ++clockTicks == kTicksPerSecond) {
    clockTicks = 0;
    if (seconds <= 0) {
      --minutes;
      seconds = 59;
    } else {
      --seconds;
    }
  }
  releaseTrudgel();
  updateTrudgels();
  updateNuke();
  updateObjects();
  const Selection selection = findSelection();
  applySelection(selection);
  // Quirk: out of time, the level runs two more ticks and ends at the start of the third.
  if (finishCountdown < 0 && minutes <= 0 && seconds <= 0) finishCountdown = 2;
}

void Game::tickPaused() {
  if (finished) return;
  record('P', 0, 0, 0);
  ++tickCount;
  // Quirk: the rate buttons work while paused, and so does the intro until the hatches open.
  updateReleaseRate();
  if (!hatchesOpen) advanceIntro();
}

std::vector<int> Game::takeSounds() {
  std::vector<int> taken;
  taken.swap(sounds);
  return taken;
}

GameResult Game::result() const {
  GameResult r;
  r.total = totalTrudgels;
  r.saved = savedCount;
  r.neededPercent = level.trudgelCount == 0 ? 0 : level.saveCount * 100 / level.trudgelCount;
  r.savedPercent = totalTrudgels == 0 ? 0 : savedCount * 100 / totalTrudgels;
  r.passed = r.savedPercent >= r.neededPercent;
  r.timeUp = timeUp;
  return r;
}

bool Game::checkFinished() {
  if (finishCountdown < 0) {
    if (savedCount >= totalTrudgels || removedCount >= totalTrudgels || (nuking && outCount == 0)) {
      finished = true;
      return true;
    }
    return false;
  }
  // Quirk: once the time is out only the countdown ends the level, with timeUp even if all got home.
  if (finishCountdown-- == 0) {
    timeUp = true;
    finished = true;
    return true;
  }
  return false;
}

void Game::updateReleaseRate() {
  if (rateStepPhase > 0) {
    rateStepPhase = (rateStepPhase + 1) % 3;
    return;
  }
  if (releaseRateChange == 0) return;
  const int wanted = releaseRate + 5 * releaseRateChange;
  const int rate = wanted < level.releaseRate ? level.releaseRate : std::min(wanted, 99);
  if (rate != releaseRate) {
    releaseRate = rate;
    rateStepPhase = 1;
  }
}

void Game::advanceIntro() {
  const int step = introTicks++;
  if (step == 15) {
    cue(CueReady);
  } else if (step == 35) {
    cue(CueHatchesOpen);
    hatchesOpen = true;
    for (ObjectState& object : objects) {
      if (object.placement.id != 1) continue;
      object.triggered = true;
      object.frame = 1;
    }
  }
}

void Game::releaseTrudgel() {
  if (!hatchesOpen || nuking || finishCountdown >= 0) return;
  if (--releaseCountdown != 0) return;
  // Quirk: a rate above 99 (only a level record can hold one) gives a slower release, not a faster one.
  releaseCountdown = (releaseRate < 100 ? 99 - releaseRate : 355 - releaseRate) / 2 + 4;
  if (releasedCount >= totalTrudgels) return;
  const int entrance = entrances[releasedCount % 4];
  if (entrance == -1) return;
  Trudgel t;
  t.x = objects[entrance].placement.x + 24;
  t.y = objects[entrance].placement.y + 14;
  setAnim(t);
  transition(t, Action::Faller, false);
  trudgels.push_back(t);
  ++releasedCount;
  ++outCount;
}

void Game::updateTrudgels() {
  for (Trudgel& t : trudgels) {
    if (t.removed) continue;
    if (updateExplosionTimer(t)) continue;
    if (handle(t)) interactWithObjects(t);
  }
}

bool Game::updateExplosionTimer(Trudgel& t) {
  if (t.explosionTimer == 0) return false;
  if (t.explosionTimer-- != 1) return false;
  transition(t, fuseAction(t.action), false);
  return true;
}

void Game::updateNuke() {
  if (!nuking || !nukeArming) return;
  // Quirk: a removed trudgel with a running fuse is not skipped: it uses up a tick without being armed.
  while (nukeIndex < releasedCount && trudgels[nukeIndex].removed && trudgels[nukeIndex].explosionTimer == 0)
    ++nukeIndex;
  if (nukeIndex >= releasedCount) {
    nukeArming = false;
    return;
  }
  Trudgel& t = trudgels[nukeIndex++];
  if (!t.removed && t.explosionTimer == 0 && t.action != Action::Splatting && t.action != Action::Exploding)
    t.explosionTimer = rules::kFuseTicks;
}

void Game::updateObjects() {
  for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
    if (object->placement.inert) continue;
    const int n = static_cast<int>(object->info->frames.size());
    if (object->triggered || object->info->animationType == 2) ++object->frame;
    // A start frame past the end would otherwise never come back.
    if (object->frame >= n) {
      object->frame = 0;
      object->triggered = false;
    }
  }
}

void Game::transition(Trudgel& t, Action action, bool turn) {
  if (action == t.action && !turn) return;
  if (turn) t.dir = -t.dir;
  const Action old = t.action;
  t.action = action;
  setAnim(t);
  if (old == action) return;

  // Quirk: only these changes keep the history; every other change clears it.
  const bool keepsHistory = action == Action::OhNo || action == Action::Exploding ||
                            (action == Action::Faller && (old == Action::Digger || old == Action::Climber ||
                                                          old == Action::Basher || old == Action::Miner));
  t.priorActions = keepsHistory ? static_cast<uint16_t>(t.priorActions | rules::priorBit(old)) : 0;
  t.frame = 0;
  t.animDone = false;
  t.fallDistance = 0;
  t.bricks = 0;

  switch (action) {
    case Action::Digger:
      t.digStarting = true;
      break;
    case Action::Builder:
      t.bricks = 12;
      break;
    case Action::Miner:
      ++t.y;
      break;
    case Action::Faller:
      t.fallDistance = 3;
      break;
    case Action::Floater:
      t.floatPhase = 0;
      break;
    case Action::Splatting:
      t.explosionTimer = 0;
      t.dir = 0;  // Quirk: a splat faces nowhere, and is drawn as facing right
      setAnim(t);
      cue(CueSplat);
      break;
    case Action::Exiting:
      cue(CueExit);
      break;
    case Action::Blocker:
      t.blocking = true;
      saveMap(t);
      setBlockerField(t);
      break;
    case Action::OhNo:
      cue(CueOhNo);
      break;
    case Action::Exploding:
      cue(CueExplosion);
      break;
    default:
      break;
  }
}

void Game::setAnim(Trudgel& t) { t.anim = &animSet->get(t.action, t.dir); }

void Game::turnAround(Trudgel& t) {
  t.dir = -t.dir;
  setAnim(t);
}

bool Game::checkTopBoundary(Trudgel& t) {
  const int height = t.anim->footY;
  if (t.y - height >= -5) return false;
  // Quirk: its head goes to 7 pixels above the level, still past the limit, and it turns round.
  t.y = height - 7;
  turnAround(t);
  if (t.action == Action::Jumper) transition(t, Action::Walker, false);
  return true;
}

void Game::removeTrudgel(Trudgel& t) {
  t.removed = true;
  --outCount;
  ++removedCount;
}

void Game::cue(int effect) {
  if (effect > 0) sounds.push_back(effect);
}

}  // namespace quib
