// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/terrain.h"

#include <algorithm>
#include <cstddef>

namespace quib {
namespace {

// Calls write(source, target pixel, terrain x, terrain y) for every opaque
// source pixel that lands inside dst and the clip, rows reversed when upsideDown.
template <class Write>
void forEachPlacedPixel(Bitmap& dst, const Bitmap& src, int x, int y, bool upsideDown, const TerrainArea& clip,
                        Write write) {
  // The clip may reach past the bitmap, so it is first cut to the part that lies inside dst.
  const int left = std::max(0, clip.x);
  const int top = std::max(0, clip.y);
  const int right = std::min(dst.width, clip.x + clip.width);
  const int bottom = std::min(dst.height, clip.y + clip.height);
  // Limits the columns up front, so the inner loop needs no bounds check. With left 0, a source at
  // x = -5 starts at its column 5; with right 100, one at x = 90 stops before column 10. If
  // nothing overlaps, the range is empty.
  const int firstColumn = std::max(0, left - x);
  const int lastColumn = std::min(src.width, right - x);  // exclusive
  for (int i = 0; i < src.height; ++i) {
    // Only the target row is mirrored: for a height of 10 at y = 20, source row 0 lands on row 29
    // when upside down and on row 20 otherwise.
    const int ty = upsideDown ? y + (src.height - 1 - i) : y + i;
    if (ty < top || ty >= bottom) continue;
    const uint8_t* row = src.pixels.data() + static_cast<size_t>(i) * static_cast<size_t>(src.width);
    for (int j = firstColumn; j < lastColumn; ++j) {
      if (row[j] != kTransparent) write(row[j], dst.at(x + j, ty), x + j, ty);
    }
  }
}

// Tests only the upper bounds, so x and y must not be negative. The coordinates handed out by
// forEachPlacedPixel meet this, and a point past the terrain counts as empty.
bool solidAt(const Bitmap& terrain, int x, int y) {
  return x < terrain.width && y < terrain.height && terrain.at(x, y) != kTransparent;
}

bool drawable(const LevelObject& object, const GraphicSet& set) {
  // The id range is tested before the id is used as an index.
  return !object.inert && object.id >= 0 && object.id <= 15 && set.objectInfo[static_cast<size_t>(object.id)].present;
}

void drawPreviewObjects(Bitmap& preview, const Bitmap& terrain, const Level& level, const GraphicSet& set,
                        bool doNotOverwritePass) {
  for (const LevelObject& object : level.objects) {
    // Each call draws just the objects whose flag matches the pass, so the two passes together
    // draw each drawable object once.
    if (!drawable(object, set) || object.doNotOverwrite != doNotOverwritePass) continue;
    const ObjectInfo& info = set.objectInfo[static_cast<size_t>(object.id)];
    const Bitmap& frame = info.frames[static_cast<size_t>(info.previewFrameIndex())];
    forEachPlacedPixel(preview, frame, object.x, object.y, object.upsideDown, kWholeLevel,
                       [&](uint8_t v, uint8_t& t, int tx, int ty) {
                         // Looks at the terrain and not at the preview, so objects drawn earlier
                         // do not count as ground.
                         if (!object.onlyOnTerrain || solidAt(terrain, tx, ty)) t = v;
                       });
  }
}

}  // namespace

// A special set replaces the terrain pieces altogether: when one is given, the level's pieces are
// not drawn.
Bitmap buildTerrain(const Level& level, const GraphicSet& graphicSet, const SpecialSet* specialSet) {
  Bitmap terrain(kLevelWidth, kLevelHeight, kTransparent);
  if (specialSet != nullptr) {
    const Bitmap& picture = specialSet->bitmap;
    if (picture.width <= 0 || picture.height <= 0) return terrain;
    // A picture of another size is clipped rather than trusted.
    const int width = std::min(picture.width, kLevelWidth - kSpecialSetX);
    // The source advances by the picture's full width and the target by the level's width, while
    // the copied width is capped so that a row cannot run on into the next one.
    for (int r = 0; r < std::min(picture.height, kLevelHeight); ++r) {
      const auto from = picture.pixels.begin() + static_cast<std::ptrdiff_t>(r) * picture.width;
      std::copy(from, from + width,
                terrain.pixels.begin() + static_cast<std::ptrdiff_t>(r) * kLevelWidth + kSpecialSetX);
    }
    return terrain;
  }
  drawTerrainPieces(terrain, level, graphicSet, kWholeLevel);
  return terrain;
}

void drawTerrainPieces(Bitmap& terrain, const Level& level, const GraphicSet& graphicSet, const TerrainArea& area) {
  // List order matters, since later pieces draw over or erase what earlier ones left.
  for (const LevelTerrain& placement : level.terrainPieces) {
    if (placement.piece < 0 || placement.piece > 63) continue;
    const TerrainInfo& info = graphicSet.terrainInfo[static_cast<size_t>(placement.piece)];
    if (!info.present) continue;
    // Skips pieces that lie wholly outside the area. The edges are exclusive: a piece at x = 10
    // and 16 wide ends at 26, so it misses an area that starts at 26.
    if (placement.x >= area.x + area.width || placement.x + info.bitmap.width <= area.x ||
        placement.y >= area.y + area.height || placement.y + info.bitmap.height <= area.y)
      continue;
    forEachPlacedPixel(terrain, info.bitmap, placement.x, placement.y, placement.upsideDown, area,
                       [&](uint8_t v, uint8_t& t, int, int) {
                         // Erasing wins over doNotOverwrite, and only the opaque pixels of the
                         // piece cut the terrain.
                         if (placement.erase) {
                           t = kTransparent;
                         } else if (!placement.doNotOverwrite || t == kTransparent) {
                           t = v;
                         }
                       });
  }
}

void blitObject(Bitmap& dst, const Bitmap& terrain, const Bitmap& frame, int x, int y, bool doNotOverwrite,
                bool onlyOnTerrain, bool upsideDown) {
  forEachPlacedPixel(dst, frame, x, y, upsideDown, kWholeLevel, [&](uint8_t v, uint8_t& t, int tx, int ty) {
    const bool solid = solidAt(terrain, tx, ty);
    // With both flags set the two conditions exclude each other, so nothing is drawn.
    if ((!onlyOnTerrain || solid) && (!doNotOverwrite || !solid)) t = v;
  });
}

Bitmap renderLevelPreview(const Level& level, const GraphicSet& graphicSet, const SpecialSet* specialSet) {
  const Bitmap terrain = buildTerrain(level, graphicSet, specialSet);
  Bitmap preview(kLevelWidth, kLevelHeight, 0);
  // The order makes the layers: doNotOverwrite objects go first so that the terrain covers them,
  // and the others are drawn last, on top of it.
  drawPreviewObjects(preview, terrain, level, graphicSet, true);
  // Both bitmaps have the level's size, so one index serves both. Transparent terrain leaves the
  // objects and the 0 background showing.
  for (size_t i = 0; i < terrain.pixels.size(); ++i) {
    if (terrain.pixels[i] != kTransparent) preview.pixels[i] = terrain.pixels[i];
  }
  drawPreviewObjects(preview, terrain, level, graphicSet, false);
  return preview;
}

}  // namespace quib
