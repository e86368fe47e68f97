// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/freedata/scenery.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/terrain.h"
#include "kit/freedata/paint.h"
#include "kit/freedata/piece_outline.h"
#include "kit/freedata/scenery_space.h"

namespace quib {
namespace {

using paint::roll;

// The roof over a column stays above the reach of every column this near, so
// that stairs built out over a gap never meet it.
constexpr int kRoofSpread = 48;
constexpr int kMaxPieces = 400;
constexpr int kMaxObjects = 32;
constexpr int kLeftmostPiece = 16;  // a record holds pieces from column -16 on
constexpr int kDecorationSpacing = 72;
constexpr int kDecorationGap = 12;

// For each column, the first row the roof may not touch.
std::vector<int> roofLimit(const PixelMask& solid, const PixelMask& reach, const std::vector<SceneryRoute>& routes) {
  std::vector<int> open(kLevelWidth, 0);
  for (int x = 0; x < kLevelWidth; ++x) {
    int y = 0;
    while (y < kLevelHeight && !solid.at(x, y) && !reach.at(x, y)) ++y;
    open[static_cast<size_t>(x)] = y;
  }
  constexpr int kBody = 12;
  for (const SceneryRoute& c : routes) {
    for (int x = std::max(0, c.x0); x < std::min(kLevelWidth, c.x1); ++x) {
      int& y = open[static_cast<size_t>(x)];
      y = std::max(0, std::min(y, c.top - kBody - kSceneryMargin));
    }
  }
  std::vector<int> limit(kLevelWidth, 0);
  for (int x = 0; x < kLevelWidth; ++x) {
    int lowest = kLevelHeight;
    for (int dx = -kRoofSpread; dx <= kRoofSpread; ++dx) {
      const int c = std::clamp(x + dx, 0, kLevelWidth - 1);
      lowest = std::min(lowest, open[static_cast<size_t>(c)]);
    }
    limit[static_cast<size_t>(x)] = lowest;
  }
  return limit;
}

struct Roof {
  Level& level;
  const std::vector<int>& limit;
  uint32_t seed;

  // Places the piece if every pixel of it lies above the limit.
  bool hang(int x, int y, int index, bool upsideDown) {
    if (static_cast<int>(level.terrainPieces.size()) >= kMaxPieces) return false;
    const bool clear = forEachPiecePixel(index, x, y, upsideDown, [&](int lx, int ly) {
      return lx < 0 || lx >= kLevelWidth || ly < 0 || ly < limit[static_cast<size_t>(lx)];
    });
    if (!clear) return false;
    level.terrainPieces.push_back({x, y, index, true, upsideDown, false});
    return true;
  }

  // The first candidate that fits; its height, or 0 if none does.
  template <size_t N>
  int hangFirst(int x, int y, const std::array<int, N>& candidates, bool upsideDown) {
    for (int index : candidates)
      if (hang(x, y, index, upsideDown)) return kPieces[index].height;
    return 0;
  }

  // Hanging rock under a stretch of roof whose underside is at `bottom`.
  void ornament(int x, int width, int bottom, int n) {
    const int kind = roll(x, n, seed + 11, 6);
    const int at = x + roll(x, n, seed + 12, std::max(1, width - 32));
    switch (kind) {
      case 0:
      case 1: {  // a fringe of spikes
        const int count = 1 + roll(x, n, seed + 13, 3);
        for (int i = 0; i < count; ++i) hangFirst(at + 16 * i, bottom, std::array{27, 26}, true);
        break;
      }
      case 2:
        hangFirst(at, bottom - 6, std::array{31, 18, 17}, true);
        break;  // a bulge of rock
      case 3:
        hangFirst(at + 8, 0, std::array{12, 11, 10}, false);
        break;  // a stalactite column
      case 4:
        hangFirst(at, bottom - 8, std::array{20, 19}, false);
        break;  // a boulder wedged in
      default:
        hangFirst(at, bottom, std::array{16, 14}, true);
        break;  // a sloping ledge
    }
  }

  void build() {
    int x = -roll(0, 0, seed, kLeftmostPiece + 1);
    for (int n = 0; x < kLevelWidth; ++n) {
      const int width = 64 + 32 * roll(x, n, seed + 1, 3);
      const std::array<int, 3> slabs = width == 128  ? std::array{30, 29, 2}
                                       : width == 96 ? std::array{28, 28, 2}
                                                     : std::array{5, 4, 2};
      const int start = roll(x, n, seed + 2, 2);  // sometimes a thinner band for variety
      int depth = 0;
      for (int i = start; i < 3 && depth == 0; ++i)
        if (hang(x, 0, slabs[static_cast<size_t>(i)], false)) depth = kPieces[slabs[static_cast<size_t>(i)]].height;
      if (depth > 0) {
        for (int k = 0; k < 1 + width / 64; ++k) ornament(x, width, depth, n * 4 + k);
      } else {
        // Too low for a whole slab: a thin ragged edge where it fits.
        for (int c = x; c < x + width; c += 16) hangFirst(c, 0, std::array{3, 1, 0}, false);
      }
      x += width - 8 * roll(x, n, seed + 3, 2);
    }
  }
};

bool overlaps(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh, int gap) {
  return ax < bx + bw + gap && bx < ax + aw + gap && ay < by + bh + gap && by < ay + ah + gap;
}

// Whether [x, x + w) by [y, y + h) keeps `gap` from every object (decorations
// too, when `decorations`) and every steel area of the level.
bool clearOfLevelParts(const Level& level, int x, int y, int w, int h, int gap, bool decorations) {
  for (const LevelObject& o : level.objects) {
    if (o.id < 0 || o.id > kObjectDecorationB) continue;
    if (!decorations && (o.id == kObjectDecorationA || o.id == kObjectDecorationB)) continue;
    const ObjectGeometry& g = kObjectGeometry[o.id];
    if (overlaps(x, y, w, h, o.x, o.y, g.width, g.height, gap)) return false;
  }
  for (const LevelSteel& st : level.steelAreas)
    if (overlaps(x, y, w, h, st.x, st.y, st.width, st.height, gap)) return false;
  return true;
}

int nextSlot(const Level& level, int from) {
  int slot = from;
  for (const LevelObject& o : level.objects) slot = std::max(slot, o.recordSlot + 1);
  return slot;
}

// The row of a flat, open surface under [x, x + w) with room for h above it, or -1.
int flatGround(const PixelMask& solid, int x, int w, int h) {
  int top = 0;
  while (top < kLevelHeight && !solid.at(x, top)) ++top;
  if (top < h || top >= kLevelHeight) return -1;
  for (int c = x; c < x + w; ++c) {
    if (!solid.at(c, top) || c >= kLevelWidth) return -1;
    for (int r = top - h; r < top; ++r)
      if (solid.at(c, r)) return -1;
  }
  return top;
}

void addDecorations(Level& level, const PixelMask& solid, uint32_t seed) {
  int slot = nextSlot(level, 0);
  for (int x = 16 + roll(1, 0, seed, 32); x < kLevelWidth - 32 && slot < kMaxObjects; ++x) {
    const int id = roll(x, 1, seed + 20, 3) == 0 ? kObjectDecorationB : kObjectDecorationA;
    const ObjectGeometry& g = kObjectGeometry[id];
    const int ground = flatGround(solid, x, g.width, g.height);
    if (ground < 0 || !clearOfLevelParts(level, x, ground - g.height, g.width, g.height, kDecorationGap, true))
      continue;
    LevelObject o;
    o.x = x;
    o.y = ground - g.height;
    o.id = id;
    o.recordSlot = slot++;
    level.objects.push_back(o);
    x += kDecorationSpacing + roll(x, 2, seed + 21, 96);
  }
}

}  // namespace

void addScenery(Level& level, int seed, const std::vector<SceneryRoute>& routes) {
  if (level.specialSetNumber != 0) return;  // the special picture is the whole ground
  const PixelMask solid = solidMask(level);
  const std::vector<int> limit = roofLimit(solid, reachMask(level, solid, kSceneryMargin), routes);
  Roof{level, limit, static_cast<uint32_t>(seed)}.build();
  addDecorations(level, solidMask(level), static_cast<uint32_t>(seed));
}

}  // namespace quib
