// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/editor_palette.h"

namespace quib {
namespace {

// 13 columns of 48 take 624 pixels, which leaves 8 on each side of the 640 frame, and 8 rows of 40
// fill the view's 320.
constexpr int kColumns = 13;
constexpr int kCellWidth = 48;
constexpr int kCellHeight = 40;
constexpr int kRows = 8;

}  // namespace

std::vector<PaletteItem> paletteItems(const GraphicSet& set) {
  std::vector<PaletteItem> items;
  for (size_t i = 0; i < set.terrainInfo.size(); ++i) {
    // The item keeps the index in the set, not its place in the list: with shapes 0 and 2 present,
    // cell 1 holds shape 2.
    if (set.terrainInfo[i].present) items.push_back({ElementKind::Terrain, static_cast<int>(i)});
  }
  for (size_t i = 0; i < set.objectInfo.size(); ++i) {
    // An object without frames is left out because paletteImage takes the first one.
    if (set.objectInfo[i].present && !set.objectInfo[i].frames.empty())
      items.push_back({ElementKind::Object, static_cast<int>(i)});
  }
  items.push_back({ElementKind::Steel, 0});
  return items;
}

Rect paletteCell(int index) {
  // Index 15 is column 2 of row 1, at x 104 and y 40.
  return {8 + index % kColumns * kCellWidth, index / kColumns * kCellHeight, kCellWidth, kCellHeight};
}

int paletteCellAt(int x, int y, int count) {
  // Cells past the 104th would lie below the view, over the panel, so they are not searched.
  for (int i = 0; i < count && i < kColumns * kRows; ++i) {
    if (paletteCell(i).contains(x, y)) return i;
  }
  return -1;
}

const Bitmap* paletteImage(const GraphicSet& set, const PaletteItem& item) {
  switch (item.kind) {
    case ElementKind::Terrain:
      return &set.terrainInfo[static_cast<size_t>(item.shape)].bitmap;
    case ElementKind::Object:
      return &set.objectInfo[static_cast<size_t>(item.shape)].frames.front();
    case ElementKind::Steel:
      break;
  }
  return nullptr;
}

}  // namespace quib
