#pragma once

#include "data/bitmap.h"
#include "data/graphicset.h"
#include "data/level.h"
#include "data/specialset.h"

namespace quib {

constexpr int kLevelWidth = 1600;
constexpr int kLevelHeight = 160;
constexpr int kSpecialSetX = 304;

// The level's 1600 by 160 terrain, 255 where there is none.
Bitmap buildTerrain(const Level& level, const GraphicSet& graphicSet, const SpecialSet* specialSet);

// Draws one object frame, consulting `terrain` for the two terrain flags.
void blitObject(Bitmap& dst, const Bitmap& terrain, const Bitmap& frame, int x, int y, bool doNotOverwrite,
                bool onlyOnTerrain, bool upsideDown);

// Terrain and objects composed on background 0, as the preview screen shows them.
Bitmap renderLevelPreview(const Level& level, const GraphicSet& graphicSet, const SpecialSet* specialSet);

}  // namespace quib
