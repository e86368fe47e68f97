// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/bitmap.h"
#include "data/graphicset.h"
#include "data/level.h"
#include "data/whole_ground.h"

namespace quib {

constexpr int kLevelWidth = 1600;
constexpr int kLevelHeight = 160;
constexpr int kSpecialSetX = 304;

// A rectangle of level pixels.
struct TerrainArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Larger than any bitmap: nothing is clipped but by the bitmap's own edges.
constexpr TerrainArea kWholeLevel{-(1 << 20), -(1 << 20), 1 << 21, 1 << 21};

// The level's 1600 by 160 terrain, 255 where there is none.
Bitmap buildTerrain(const Level& level, const GraphicSet& graphicSet, const SpecialSet* specialSet);

// Draws the level's terrain placements over `terrain` as buildTerrain does,
// touching only the pixels inside `area`: with the area first cleared to
// 255 this rebuilds that part of the terrain alone (the editor's redraw).
void drawTerrainPieces(Bitmap& terrain, const Level& level, const GraphicSet& graphicSet, const TerrainArea& area);

// Draws one object frame, consulting `terrain` for the two terrain flags.
void blitObject(Bitmap& dst, const Bitmap& terrain, const Bitmap& frame, int x, int y, bool doNotOverwrite,
                bool onlyOnTerrain, bool upsideDown);

// Terrain and objects composed on background 0, as the preview screen shows them.
Bitmap renderLevelPreview(const Level& level, const GraphicSet& graphicSet, const SpecialSet* specialSet);

}  // namespace quib
