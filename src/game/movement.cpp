// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "game/game.h"
#include "game/rules.h"

namespace quib {

namespace {

using rules::kBottomLimit;
using rules::kLastColumn;
constexpr int kSplatDistance = 61;
constexpr int kFloatOpenDistance = 17;

struct FloatStep {
  int dy;
  int frame;
};

// Opening (rows 0 to 7), then rows 8 to 15 repeat until the floater lands.
constexpr int kFloatRows = 16;  // a power of two: the row is the phase's low bits
constexpr FloatStep kFloat[kFloatRows] = {
    {3, 1}, {3, 2}, {3, 3}, {3, 5}, {-1, 5}, {0, 5}, {1, 5}, {1, 5},
    {2, 5}, {2, 6}, {2, 7}, {2, 7}, {2, 6},  {2, 5}, {2, 4}, {2, 4},
};
constexpr int kFloatLoopRow = 8;

}  // namespace

// Quirk: the done flag is first seen set on the tick after the last frame showed.
void Game::advanceFrame(Trudgel& t) {
  const int count = static_cast<int>(t.anim->frames.size());
  if (t.frame < count - 1) {
    ++t.frame;
    t.animDone = false;
    return;
  }
  t.animDone = true;
  if (t.anim->loops) t.frame = 0;
}

bool Game::handle(Trudgel& t) {
  if (t.action == Action::Digger) return handleDigging(t);
  if (t.action == Action::Floater) return handleFloating(t);
  advanceFrame(t);
  switch (t.action) {
    case Action::Walker:
      return handleWalking(t);
    case Action::Jumper:
      return handleJumping(t);
    case Action::Climber:
      return handleClimbing(t);
    case Action::Drowning:
      return handleDrowning(t);
    case Action::Hoisting:
      return handleHoisting(t);
    case Action::Builder:
      return handleBuilding(t);
    case Action::Basher:
      return handleBashing(t);
    case Action::Miner:
      return handleMining(t);
    case Action::Faller:
      return handleFalling(t);
    case Action::Splatting:
    case Action::Frying:
      if (t.animDone) removeTrudgel(t);
      return false;
    case Action::Exiting:
      if (t.animDone) {
        removeTrudgel(t);
        ++savedCount;
      }
      return false;
    case Action::Blocker:
      return handleBlocking(t);
    case Action::Shrugging:
      if (!t.animDone) return false;
      transition(t, Action::Walker, false);
      return true;
    case Action::OhNo:
      return handleOhNoing(t);
    case Action::Exploding:
      return handleExploding(t);
    default:
      return false;
  }
}

void Game::interactWithObjects(Trudgel& t) {
  if (t.y > 159) return;
  t.cellHere = readMap(t.x, t.y);
  t.cellAhead = readMap(t.x + 8 * t.dir, t.y - 8);
  const uint8_t cell = t.cellHere;
  if (cell < CellNone) {
    if (cell >= objects.size()) return;
    ObjectState& trap = objects[cell];
    if (trap.triggered) return;  // busy: this one walks through
    trap.triggered = true;
    removeTrudgel(t);
    cue(trap.info->sound);
    return;
  }
  switch (cell) {
    case CellExit:  // Quirk: a faller passes through; it exits only once it has landed there
      if (t.action != Action::Faller) transition(t, Action::Exiting, false);
      break;
    case CellTurnLeft:
      if (t.dir > 0) turnAround(t);
      break;
    case CellTurnRight:
      if (t.dir < 0) turnAround(t);
      break;
    case CellWater:
      if (t.action != Action::Drowning) transition(t, Action::Drowning, false);
      cue(CueWater);
      break;
    case CellFire:
      if (t.action != Action::Frying) transition(t, Action::Frying, false);
      cue(CueFire);
      break;
    default:
      break;
  }
}

bool Game::handleWalking(Trudgel& t) {
  t.x += t.dir;
  // Quirk: at the map's edge it turns where it stepped, at x -1 or 1648, and walks back from there.
  if (t.x < 0 || t.x > kLastColumn) {
    turnAround(t);
    return true;
  }
  if (t.x < terrain.width && hasPixelClipY(t.x, t.y, 0)) {
    int solidAbove = 0;
    while (solidAbove < 7 && hasPixel(t.x, t.y - solidAbove - 1)) ++solidAbove;
    if (solidAbove == 7) {
      // Quirk: a non-climber turns round inside the wall's first column and stands there a tick.
      if (t.isClimber)
        transition(t, Action::Climber, false);
      else
        turnAround(t);
      return true;
    }
    if (solidAbove >= 3) {
      transition(t, Action::Jumper, false);
      t.y -= 2;
    } else {
      t.y -= solidAbove;
    }
    checkTopBoundary(t);
    return true;
  }
  int drop = 0;
  if (t.x < terrain.width) {
    for (int step = 1; step <= 3 && drop == 0; ++step)
      if (hasPixelClipY(t.x, t.y + step, step)) drop = step;
  }
  if (drop > 0) {
    t.y += drop;
  } else {
    t.y += 4;
    transition(t, Action::Faller, false);
  }
  if (t.y >= kBottomLimit) {
    removeTrudgel(t);
    return false;
  }
  return true;
}

bool Game::handleJumping(Trudgel& t) {
  if (hasPixel(t.x, t.y - 1)) {
    if (hasPixel(t.x, t.y - 2)) {
      t.y -= 2;
    } else {
      t.y -= 1;
      transition(t, Action::Walker, false);
    }
  } else {
    transition(t, Action::Walker, false);
  }
  checkTopBoundary(t);
  return true;
}

bool Game::handleClimbing(Trudgel& t) {
  const int f = t.frame;
  if (f <= 3) {
    if (!hasPixel(t.x, std::max(t.y - f - 7, 0))) {
      t.y = t.y - f + 2;  // Quirk: at frame 0 or 1 this moves it down
      transition(t, Action::Hoisting, false);
      checkTopBoundary(t);
    }
    return true;
  }
  --t.y;
  if (t.y - t.anim->footY < -5 || hasPixel(t.x - t.dir, t.y - 8)) {
    turnAround(t);
    transition(t, Action::Faller, false);
    t.x += 2 * t.dir;
  }
  return true;
}

bool Game::handleHoisting(Trudgel& t) {
  if (t.frame <= 4) {
    t.y -= 2;
    checkTopBoundary(t);
    return true;
  }
  if (!t.animDone) return false;
  transition(t, Action::Walker, false);
  checkTopBoundary(t);
  return true;
}

bool Game::handleDrowning(Trudgel& t) {
  if (t.animDone) {
    removeTrudgel(t);
  } else if (!hasPixel(t.x + 8 * t.dir, t.y)) {
    t.x += t.dir;
  }
  return false;
}

bool Game::handleFalling(Trudgel& t) {
  if (t.fallDistance >= kFloatOpenDistance && t.isFloater) {
    transition(t, Action::Floater, false);
    return true;
  }
  // Quirk: above the level the three tests read rows 0, 1 and 2; the pixels of a landing tick are not counted.
  for (int step = 0; step < 3; ++step) {
    if (hasPixelClipY(t.x, t.y, step)) {
      transition(t, t.fallDistance < kSplatDistance ? Action::Walker : Action::Splatting, false);
      return true;
    }
    if (++t.y >= kBottomLimit) {
      removeTrudgel(t);
      return false;
    }
  }
  t.fallDistance += 3;
  return true;
}

bool Game::handleFloating(Trudgel& t) {
  const FloatStep step = kFloat[t.floatPhase & (kFloatRows - 1)];
  t.frame = step.frame;
  t.floatPhase = t.floatPhase >= kFloatRows - 1 ? kFloatLoopRow : t.floatPhase + 1;
  // Quirk: rising, hanging, or beyond the terrain's columns, a floater passes through terrain untested.
  if (step.dy <= 0 || t.x < 0 || t.x >= terrain.width) {
    t.y += step.dy;
  } else {
    for (int k = 0; k < step.dy; ++k) {
      if (hasPixel(t.x, t.y)) {
        transition(t, Action::Walker, false);
        return true;
      }
      ++t.y;
    }
  }
  if (t.y >= kBottomLimit) {
    removeTrudgel(t);
    return false;
  }
  return true;
}

}  // namespace quib
