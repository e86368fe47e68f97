// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The editor's palette: every terrain piece and object the graphic set has,
// and steel, as cells over the level view, each showing what it places.

#include <vector>

#include "data/graphicset.h"
#include "frontend/editor_document.h"
#include "frontend/menu_draw.h"

namespace quib {

// What a cell places: a terrain piece or an object by its index, or steel.
struct PaletteItem {
  ElementKind kind = ElementKind::Terrain;
  int shape = 0;
  bool operator==(const PaletteItem&) const = default;
};

// The set's pieces in index order, then its objects, then steel.
std::vector<PaletteItem> paletteItems(const GraphicSet& set);

// Cell `index` in the 640 by 320 view area: 13 columns of 48 by 40.
Rect paletteCell(int index);
// The cell under the point, or -1.
int paletteCellAt(int x, int y, int count);

// The picture of an item (none for steel): the piece, or the object's first frame.
const Bitmap* paletteImage(const GraphicSet& set, const PaletteItem& item);

}  // namespace quib
