// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/freedata/level_builder.h"

#include <algorithm>
#include <stdexcept>

#include "data/terrain.h"
#include "kit/freedata/pieces.h"

namespace quib {
namespace {

constexpr int kTitleLength = 32;
constexpr int kMaxSteelSide = 64;

// Object pictures snap to the object map's 4-pixel cells; rounding the top
// up keeps the trigger rows over the surface the object stands on.
int snapDown4(int v) { return v & ~3; }
int snapUp4(int v) { return (v + 3) & ~3; }

// The catalogue block of exactly this size, or -1.
int blockPiece(int w, int h) {
  for (int i = 0; i < kPieceCount; ++i) {
    if (kPieces[i].shape == PieceShape::Block && kPieces[i].width == w && kPieces[i].height == h) return i;
  }
  return -1;
}

int steelPiece(int w) {
  switch (w) {
    case 64:
      return 24;
    case 32:
      return 23;
    default:
      return 22;
  }
}

int widestFitting(int remaining) {
  for (int w : {128, 64, 32}) {
    if (remaining >= w) return w;
  }
  return 16;
}

}  // namespace

LevelBuilder::LevelBuilder(const std::string& title, int style) {
  level_.title = title;
  level_.graphicSetNumber = style;
  // Applies the defaults of Counters, so a level that never calls counters still has them.
  counters({});
}

LevelBuilder& LevelBuilder::counters(Counters c) {
  level_.releaseRate = c.releaseRate;
  level_.trudgelCount = c.trudgels;
  level_.saveCount = c.save;
  level_.timeLimit = c.minutes;
  return *this;
}

LevelBuilder& LevelBuilder::skills(Skills s) {
  level_.skills = {s.climber, s.floater, s.bomber, s.blocker, s.builder, s.basher, s.miner, s.digger};
  return *this;
}

LevelBuilder& LevelBuilder::startX(int x) {
  // The clamp keeps the 320 columns from the start inside the level. Setting startSet_ stops a
  // later entrance from moving the view.
  level_.startX = std::clamp(x, 0, kLevelWidth - 320);
  startSet_ = true;
  return *this;
}

LevelBuilder& LevelBuilder::specialSet(int number) {
  level_.specialSetNumber = number;
  return *this;
}

// Splits a size the catalogue lacks, height first down to 8 and then width, until each part
// matches a block. The halving ends only at a catalogue size, so the blocks must reach down to the
// 16 by 8 that fill can ask for.
void LevelBuilder::tile(int x, int y, int w, int h, bool erase) {
  int piece = blockPiece(w, h);
  if (piece >= 0) {
    level_.terrainPieces.push_back({x, y, piece, false, false, erase});
  } else if (h > 8) {
    tile(x, y, w, h / 2, erase);
    tile(x, y + h / 2, w, h / 2, erase);
  } else {
    tile(x, y, w / 2, h, erase);
    tile(x + w / 2, y, w / 2, h, erase);
  }
}

void LevelBuilder::fill(int x0, int x1, int top, int bottom, bool erase) {
  // Pieces come in steps of 16 by 8; the last column and row are pulled back
  // to overlap their neighbours so the rectangle ends exactly at x1 and bottom.
  const int width = std::max(16, x1 - x0);
  const int height = std::max(8, bottom - top);
  for (int dy = 0; dy < height;) {
    const int left = height - dy;
    const int band = left >= 32 ? 32 : left >= 16 ? 16 : 8;
    // For a height of 20, a band of 16 leaves 4 rows; the next band of 8 then starts at row 12
    // instead of 16 and ends exactly at 20.
    const int y = top + std::min(dy, height - band);
    for (int dx = 0; dx < width;) {
      // A width of 100 becomes 64, 32 and 16, the last one pulled back from column 96 to 84.
      const int w = widestFitting(width - dx);
      tile(x0 + std::min(dx, width - w), y, w, band, erase);
      dx += w;
    }
    dy += band;
  }
}

LevelBuilder& LevelBuilder::block(int x0, int x1, int top, int bottom) {
  fill(x0, x1, top, bottom, false);
  return *this;
}

LevelBuilder& LevelBuilder::carve(int x0, int x1, int top, int bottom) {
  fill(x0, x1, top, bottom, true);
  return *this;
}

LevelBuilder& LevelBuilder::floor(int x0, int x1, int top) { return block(x0, x1, top, kLevelHeight); }

LevelBuilder& LevelBuilder::shelf(int x0, int x1, int top, int room) {
  // The room's floor spans the whole level, not just [x0, x1). The wall is 16 wide, starts 48 rows
  // above the shelf and reaches down to the room's floor.
  return block(x0, x1, top, top + 16).floor(0, kLevelWidth, room).block(x1, x1 + 16, top - 48, room);
}

LevelBuilder& LevelBuilder::steel(int x0, int x1, int top, int bottom) {
  for (int y = top; y < bottom; y += 16) {
    for (int x = x0; x < x1;) {
      const int w = x1 - x >= 64 ? 64 : x1 - x >= 32 ? 32 : 16;
      level_.terrainPieces.push_back({x, y, steelPiece(w), false, false, false});
      x += w;
    }
  }
  // The plates above are only terrain; these areas carry the steel marking. They are clipped to x1
  // and bottom while the plates are not, so the two agree only for multiples of 16.
  for (int y = top; y < bottom; y += kMaxSteelSide) {
    for (int x = x0; x < x1; x += kMaxSteelSide) {
      level_.steelAreas.push_back({x, y, std::min(kMaxSteelSide, x1 - x), std::min(kMaxSteelSide, bottom - y)});
    }
  }
  return *this;
}

LevelBuilder& LevelBuilder::ramp(int x, int bottom, bool up, bool wide) {
  const int index = wide ? (up ? 15 : 16) : (up ? 13 : 14);
  return piece(x, bottom - kPieces[index].height, index);
}

LevelBuilder& LevelBuilder::piece(int x, int y, int index, bool upsideDown) {
  level_.terrainPieces.push_back({x, y, index, false, upsideDown, false});
  return *this;
}

LevelBuilder& LevelBuilder::erase(int x, int y, int index) {
  level_.terrainPieces.push_back({x, y, index, false, false, true});
  return *this;
}

LevelBuilder& LevelBuilder::decorate(int x, int y, int index) {
  level_.terrainPieces.push_back({x, y, index, true, false, false});
  return *this;
}

void LevelBuilder::object(int id, int x, int y, bool doNotOverwrite, bool onlyOnTerrain) {
  LevelObject o;
  o.x = x;
  o.y = y;
  o.id = id;
  o.recordSlot = static_cast<int>(level_.objects.size());
  o.doNotOverwrite = doNotOverwrite;
  o.onlyOnTerrain = onlyOnTerrain;
  level_.objects.push_back(o);
}

LevelBuilder& LevelBuilder::entrance(int cx, int dropY) {
  object(kObjectEntrance, cx - 24, dropY - 14, false, false);
  // Only the first entrance sets the view, and only if startX was not called before it: cx = 500
  // gives a start of 340.
  if (!startSet_) {
    level_.startX = std::clamp(cx - 160, 0, kLevelWidth - 320);
    startSet_ = true;
  }
  return *this;
}

LevelBuilder& LevelBuilder::exit(int cx, int top) {
  // Row 30 of the picture is the sill, so it belongs on the surface. Rounding up can sink it by up
  // to three rows: top = 100 gives 70, snapped to 72, and the sill lands on row 102.
  object(kObjectExit, snapDown4(cx - 24), snapUp4(top - 30), false, false);
  return *this;
}

LevelBuilder& LevelBuilder::water(int x0, int x1, int surface) {
  // The last piece may run past x1: [0, 100) places pieces at 0 and 64, which reach column 128.
  for (int x = x0; x < x1; x += 64) object(kObjectWater, x, snapUp4(surface - 8), true, false);
  return *this;
}

LevelBuilder& LevelBuilder::fire(int cx, int top) {
  object(kObjectFire, snapDown4(cx - 16), snapUp4(top - 28), false, false);
  return *this;
}

LevelBuilder& LevelBuilder::trap(int cx, int top, bool second) {
  object(second ? kObjectTrapB : kObjectTrapA, snapDown4(cx - 16), snapUp4(top - 30), false, false);
  return *this;
}

LevelBuilder& LevelBuilder::oneWay(int x, int y, bool rightwards) {
  object(rightwards ? kObjectOneWayRight : kObjectOneWayLeft, x, y, false, true);
  return *this;
}

Level LevelBuilder::build() const {
  // The length is checked only here, so a level read through level() may still have a longer
  // title. Exactly 32 characters pass.
  if (level_.title.size() > kTitleLength) throw std::logic_error("level title too long: " + level_.title);
  return level_;
}

}  // namespace quib
