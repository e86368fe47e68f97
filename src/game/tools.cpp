// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "game/game.h"
#include "game/rules.h"

namespace quib {

namespace {

// Carries out the actions that change the terrain or end in an explosion: digging, building,
// bashing, mining, blocking and blowing up. The handlers move the trudgel, cut or add pixels, and
// then let terrain pixels decide footing while cells of the object map decide steel and one-way
// walls. A change of action goes through transition, and a handler that does this or removes the
// trudgel returns without further work on it. Order matters within a step, since the tests read
// the position and terrain that the earlier lines have just changed.
constexpr uint8_t kBrickColour = 8;
// The brick goes one row above the trudgel's y, so the lowest row that can get one is 159.
constexpr int kBrickMaxY = 160;
using rules::kBottomLimit;
using rules::kLastColumn;
using rules::oneWayBlocks;

}  // namespace

// Gives null for a frame outside the set, and callers then skip the cut. The pointer refers into
// mainData and is not the caller's to free.
const Bitmap* Game::mask(MaskId id, int frame) const {
  const Frames& frames = mainData->masks[static_cast<int>(id)];
  if (frame < 0 || frame >= static_cast<int>(frames.size())) return nullptr;
  return &frames[frame];
}

// Does not undo the last move. Every other transition in these handlers passes false.
void Game::stopAndWalkBack(Trudgel& t) {
  transition(t, Action::Walker, true);
  checkTopBoundary(t);
}

bool Game::digRow(Trudgel& t, int row) {
  bool any = false;
  for (int x = t.x - 4; x <= t.x + 4; ++x) {
    // Look before clearing: the result says whether the row held anything, and handleDigging takes
    // false as open air.
    any = any || hasPixel(x, row);
    removePixel(x, row);
  }
  return any;
}

bool Game::handleDigging(Trudgel& t) {
  if (t.digStarting) {
    // The first step clears two rows above the feet. From y 50 it clears 48 and 49; the regular
    // dig below then clears 50 and leaves y at 51. The minimum of 2 keeps both rows from being
    // negative.
    const int r = std::max(t.y, 2);
    digRow(t, r - 2);
    digRow(t, r - 1);
    t.digStarting = false;
    if (t.frame != 0 && t.frame != 8) return false;
  } else {
    // Frames run 0 to 15 and wrap; a row is dug only at 0 and 8, so twice a cycle.
    t.frame = t.frame >= 15 ? 0 : t.frame + 1;
    if (t.frame != 0 && t.frame != 8) return false;
  }
  const int oldY = t.y++;
  if (oldY >= kBottomLimit - 1) {
    removeTrudgel(t);
    return false;
  }
  if (!digRow(t, std::max(oldY, 0))) {
    transition(t, Action::Faller, false);
    return true;
  }
  // Quirk: a digger finds steel only after it has dug a row and stepped down; it ignores one-way cells.
  if (readMap(t.x, t.y) == CellSteel) {
    cue(CueSteel);
    transition(t, Action::Walker, false);
  }
  return true;
}

bool Game::handleBuilding(Trudgel& t) {
  const int f = t.frame;
  if (f == 10 && t.bricks <= 3) cue(CueWarning);
  if (f == 0) {
    const int oldY = t.y;
    t.x += t.dir;
    --t.y;
    // Quirk: column 0 already stops a builder; one that stops keeps the place it moved to.
    if (t.x <= 0 || t.x > kLastColumn) {
      stopAndWalkBack(t);
      return true;
    }
    // With oldY 50 the trudgel now stands at 49 and this is row 48. Both single-pixel moves are
    // tested against it, so a wall is met at the first column it fills. One brick takes the
    // builder two columns across and one row up.
    const int headRow = std::max(oldY, 1) - 2;
    if (hasPixel(t.x, headRow)) {
      stopAndWalkBack(t);
      return true;
    }
    t.x += t.dir;
    if (hasPixel(t.x, headRow)) {
      stopAndWalkBack(t);
      return true;
    }
    // A brick is counted only after both moves were clear.
    if (--t.bricks == 0) {
      transition(t, Action::Shrugging, false);
      checkTopBoundary(t);
      return true;
    }
    if (t.x < 1 || t.x > kLastColumn || hasPixel(t.x + 2 * t.dir, std::max(oldY, 1) - 10)) {
      stopAndWalkBack(t);
    } else if (t.y - t.anim->footY < -5) {
      transition(t, Action::Walker, false);
      checkTopBoundary(t);
    }
    return true;
  }
  // Quirk: with 9 bricks left the brick is laid again at frame 10, over the one of frame 9.
  if (f == 9 || (f == 10 && t.bricks == 9)) {
    layBrick(t);
    return false;
  }
  return true;
}

void Game::layBrick(Trudgel& t) {
  if (t.y <= 0 || t.y > kBrickMaxY) return;
  const int row = t.y - 1;
  // Six columns: from x 50 a brick covers 50 to 55 facing right, 46 to 51 facing left.
  const int left = t.dir == 1 ? t.x : t.x - 4;
  for (int x = left; x < left + 6; ++x) {
    if (x < 0 || x >= terrain.width || row >= terrain.height) continue;
    uint8_t& pixel = terrain.at(x, row);
    // Existing terrain keeps its colour, and the revision rises only for pixels really added,
    // which tells Tracer to hash again.
    if (pixel != kTransparent) continue;
    pixel = kBrickColour;
    ++terrainRevision;
  }
}

bool Game::handleBashing(Trudgel& t) {
  const int f = t.frame;
  // Both 16-frame halves share one schedule: g 2 to 5 cuts with mask frames 0 to 3, g 11 to 15
  // moves one column a frame.
  const int g = f < 16 ? f : f - 16;
  if (g >= 11 && g <= 15) {
    t.x += t.dir;
    if (t.x < 0 || t.x > kLastColumn) {
      stopAndWalkBack(t);
      return true;
    }
    // Follows ground up to two rows down: first pixel at y + 1 gives drop 1. A drop still at 3
    // means no footing, and the basher falls from three rows lower.
    int drop = 3;
    if (t.x < terrain.width) {
      for (int step = 0; step < 3 && drop == 3; ++step)
        if (hasPixelClipY(t.x, t.y + step, step)) drop = step;
    }
    t.y += drop;
    if (drop == 3) {
      transition(t, Action::Faller, false);
      return true;
    }
    const uint8_t ahead = readMap(t.x + 8 * t.dir, t.y - 8);
    if (ahead == CellSteel) {
      cue(CueSteel);
      stopAndWalkBack(t);
    } else if (oneWayBlocks(ahead, t.dir)) {
      stopAndWalkBack(t);
    }
    return true;
  }
  if (g >= 2 && g <= 5) {
    if (const Bitmap* m = mask(t.dir >= 0 ? MaskId::BashRight : MaskId::BashLeft, g - 2))
      applyMask(*m, t.x - 8, t.y - 10);
    // Quirk: only the first half's frame 5 looks for more to bash; the second half's (21) does not.
    if (f == 5) {
      bool left = false;
      // Runs after this frame's cut, so it sees only what remains. From x 100 facing right it
      // tests columns 108 to 111.
      for (int k = 8; k <= 11; ++k) left = left || hasPixel(t.x + k * t.dir, t.y - 6);
      if (!left) transition(t, Action::Walker, false);
    }
    return false;
  }
  return false;
}

bool Game::handleMining(Trudgel& t) {
  const int f = t.frame;
  const MaskId maskId = t.dir >= 0 ? MaskId::MineRight : MaskId::MineLeft;
  switch (f) {
    case 0: {
      const int oldY = t.y++;
      if (oldY >= kBottomLimit - 1) {
        removeTrudgel(t);
        return false;
      }
      return true;
    }
    case 1:
      if (const Bitmap* m = mask(maskId, 0)) applyMask(*m, t.x - 8, t.y - 13);
      return false;
    case 2:
      if (const Bitmap* m = mask(maskId, 1)) applyMask(*m, t.x + t.dir - 8, t.y - 12);
      return false;
    case 3:
    case 15: {
      // Tested after each column, so the miner stops at the first one outside the level. Only
      // frame 3 also steps down.
      for (int step = 0; step < 2; ++step) {
        t.x += t.dir;
        if (t.x < 0 || t.x > kLastColumn) {
          stopAndWalkBack(t);
          return true;
        }
      }
      if (f == 3) {
        const int oldY = t.y++;
        if (oldY >= kBottomLimit - 1) {
          removeTrudgel(t);
          return false;
        }
      }
      if (!hasPixelClipY(t.x, t.y, 0)) {
        transition(t, Action::Faller, false);
        return true;
      }
      // Quirk: a miner tests steel and one-way walls at its own position, not ahead as the basher does.
      const uint8_t here = readMap(t.x, t.y);
      if (here == CellSteel) {
        cue(CueSteel);
        stopAndWalkBack(t);
      } else if (oneWayBlocks(here, t.dir)) {
        stopAndWalkBack(t);
      }
      return true;
    }
    default:
      return false;
  }
}

bool Game::handleBlocking(Trudgel& t) {
  if (hasPixelClipY(t.x, t.y, 0)) return false;
  transition(t, Action::Walker, false);
  t.blocking = false;
  restoreMap(t);
  return false;
}

bool Game::handleOhNoing(Trudgel& t) {
  if (t.animDone) {
    transition(t, Action::Exploding, false);
    return false;
  }
  int drop = 3;
  // Sinks at most three rows a step without becoming a faller, so the countdown animation goes on
  // in the air.
  for (int step = 0; step < 3 && drop == 3; ++step)
    if (hasPixel(t.x, t.y + step)) drop = step;
  t.y += drop;
  if (t.y >= kBottomLimit) {
    removeTrudgel(t);
    return false;
  }
  return true;
}

bool Game::handleExploding(Trudgel& t) {
  if (t.exploded) {
    // The first call sets the age to 1, so the second reads 1 and the 52nd reads 51 and removes
    // the trudgel.
    const int age = t.explosionAge++;
    ++t.particleFrame;
    if (age >= 51) removeTrudgel(t);
    return false;
  }
  if (t.blocking) {
    t.blocking = false;
    restoreMap(t);
  }
  // Quirk: on a water or steel cell the explosion leaves the terrain whole.
  const uint8_t cell = readMap(t.x, t.y);
  if (cell != CellWater && cell != CellSteel) {
    if (const Bitmap* m = mask(MaskId::Explosion, 0)) applyMask(*m, t.x - 8, t.y - 14);
  }
  t.exploded = true;
  t.explosionAge = 1;
  t.particleFrame = 0;
  return false;
}

}  // namespace quib
