// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/freedata/scenery_space.h"

#include <algorithm>

#include "data/terrain.h"
#include "kit/freedata/piece_outline.h"

namespace quib {
namespace {

// Air this far above a surface is where walkers' bodies and builders' first steps are.
constexpr int kBodyHeight = 40;
constexpr int kFallHalfWidth = 8;

size_t indexOf(int x, int y) { return static_cast<size_t>(y) * kLevelWidth + static_cast<size_t>(x); }

void markRect(PixelMask& mask, int x0, int y0, int w, int h) {
  for (int y = std::max(0, y0); y < std::min(kLevelHeight, y0 + h); ++y)
    for (int x = std::max(0, x0); x < std::min(kLevelWidth, x0 + w); ++x) mask.set(x, y);
}

// Flags every pixel within `reach` of a flagged one along one axis (a run of
// `count` pixels `stride` apart starting at `first`).
void widenRun(std::vector<uint8_t>& bits, size_t first, size_t stride, int count, int reach) {
  // Starting past the reach keeps pixels before the first flag from counting as near one.
  int since = reach + 1;
  // A separate buffer lets both passes read the original flags. With reach 2 and a flag at 5, the
  // forward pass marks 5 to 7 and the backward one 3 to 5.
  std::vector<uint8_t> near(static_cast<size_t>(count), 0);
  for (int i = 0; i < count; ++i) {
    since = bits[first + stride * static_cast<size_t>(i)] ? 0 : since + 1;
    if (since <= reach) near[static_cast<size_t>(i)] = 1;
  }
  since = reach + 1;
  for (int i = count - 1; i >= 0; --i) {
    since = bits[first + stride * static_cast<size_t>(i)] ? 0 : since + 1;
    if (since <= reach) near[static_cast<size_t>(i)] = 1;
  }
  for (int i = 0; i < count; ++i) bits[first + stride * static_cast<size_t>(i)] = near[static_cast<size_t>(i)];
}

// Columns run over the already widened rows, so a single pixel grows into a square: reach 28 gives
// 57 by 57, cut off at the field's edges.
void widen(PixelMask& mask, int reach) {
  for (int y = 0; y < kLevelHeight; ++y) widenRun(mask.bits, indexOf(0, y), 1, kLevelWidth, reach);
  for (int x = 0; x < kLevelWidth; ++x) widenRun(mask.bits, indexOf(x, 0), kLevelWidth, kLevelHeight, reach);
}

}  // namespace

PixelMask::PixelMask() : bits(static_cast<size_t>(kLevelWidth) * kLevelHeight, 0) {}

bool PixelMask::at(int x, int y) const {
  return x >= 0 && y >= 0 && x < kLevelWidth && y < kLevelHeight && bits[indexOf(x, y)] != 0;
}

void PixelMask::set(int x, int y) {
  if (x >= 0 && y >= 0 && x < kLevelWidth && y < kLevelHeight) bits[indexOf(x, y)] = 1;
}

PixelMask solidMask(const Level& level) {
  PixelMask mask;
  for (const LevelTerrain& t : level.terrainPieces) {
    if (t.piece < 0 || t.piece >= kPieceCount) continue;
    forEachPiecePixel(t.piece, t.x, t.y, t.upsideDown, [&](int x, int y) {
      // Pieces apply in list order: an erasing piece cuts only what came before it, and a later
      // piece can fill the hole again. Written directly because set() cannot clear a flag.
      if (x >= 0 && y >= 0 && x < kLevelWidth && y < kLevelHeight) mask.bits[indexOf(x, y)] = t.erase ? 0 : 1;
      return true;
    });
  }
  return mask;
}

PixelMask reachMask(const Level& level, const PixelMask& solid, int margin) {
  PixelMask reach;
  for (int y = 0; y < kLevelHeight; ++y) {
    for (int x = 0; x < kLevelWidth; ++x) {
      if (!solid.at(x, y)) {
        if (solid.at(x - 1, y) || solid.at(x + 1, y)) reach.set(x, y);  // a wall face: climbers, turns
        continue;
      }
      // A surface at row 100 marks rows 60 to 99, even where other solid pixels lie in them.
      if (y > 0 && !solid.at(x, y - 1)) markRect(reach, x, y - kBodyHeight, 1, kBodyHeight);
    }
  }
  for (const LevelObject& o : level.objects) {
    // Ids outside the range must be dropped before they index kObjectGeometry below.
    if (o.id == kObjectDecorationA || o.id == kObjectDecorationB || o.id < 0 || o.id > kObjectDecorationB) continue;
    const ObjectGeometry& g = kObjectGeometry[o.id];
    markRect(reach, o.x, o.y, g.width, g.height);
    if (o.id != kObjectEntrance) continue;
    const int cx = o.x + 24;
    int bottom = o.y + 14;
    // The drop ends at the first row where its centre or either edge meets solid, or at the
    // field's bottom. With o.y 20 and ground at row 100, rows 20 to 99 are marked.
    while (bottom < kLevelHeight && !solid.at(cx - kFallHalfWidth, bottom) && !solid.at(cx, bottom) &&
           !solid.at(cx + kFallHalfWidth, bottom))
      ++bottom;
    markRect(reach, cx - kFallHalfWidth, o.y, 2 * kFallHalfWidth + 1, bottom - o.y);
  }
  // Done last so that the margin surrounds everything marked above.
  widen(reach, margin);
  return reach;
}

}  // namespace quib
