// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/editor_canvas.h"

#include <algorithm>

namespace quib {
namespace {

// Keeps a drawn copy of the level being edited and finds the element at a point. reset builds
// everything from the document and has to come first. update then compares the document's record
// with shown_, repaints the one rectangle around the changed pieces, and returns false with
// nothing changed when the set numbers differ. compose lays the objects over the terrain, while
// bounds and elementAt read shown_ and so answer for the last reset or update.
TerrainArea unite(const std::optional<TerrainArea>& a, const TerrainArea& b) {
  if (!a) return b;
  const int x0 = std::min(a->x, b.x);
  const int y0 = std::min(a->y, b.y);
  const int x1 = std::max(a->x + a->width, b.x + b.width);
  const int y1 = std::max(a->y + a->height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

// The right and bottom edges are outside: x 10 with width 4 holds 10 to 13.
bool holds(const TerrainArea& a, int x, int y) {
  return x >= a.x && x < a.x + a.width && y >= a.y && y < a.y + a.height;
}

}  // namespace

void EditorCanvas::reset(const EditorDocument& doc, const GraphicSet& graphicSet, const SpecialSet* specialSet) {
  graphicSet_ = &graphicSet;
  specialSet_ = specialSet;
  shown_ = doc.model();
  level_ = doc.level();
  terrain_ = buildTerrain(level_, graphicSet, specialSet);
  objects_ = startObjects(level_, graphicSet);
}

bool EditorCanvas::update(const EditorDocument& doc) {
  const LevelRecord& now = doc.model();
  if (now.graphicSet != shown_.graphicSet || now.specialSet != shown_.specialSet) return false;
  std::optional<TerrainArea> dirty;
  // With a special set, changed pieces repaint nothing; shown_ and level_ still follow the
  // document below.
  if (specialSet_ == nullptr) {
    for (size_t i = 0; i < now.pieces.size(); ++i) {
      if (now.pieces[i] == shown_.pieces[i]) continue;
      // The old place must be cleared and the new one drawn. A piece 16 wide moved from x 100 to
      // 120 gives an area from 100 to 135. An added or removed piece has only one of the two.
      for (const auto& piece : {shown_.pieces[i], now.pieces[i]}) {
        if (!piece) continue;
        if (const auto area = pieceBounds(*piece)) dirty = unite(dirty, *area);
      }
    }
  }
  shown_ = now;
  level_ = doc.level();
  if (dirty) {
    // Pieces may reach past the level's edges, so the area is clipped before it is used to index
    // pixels.
    const int x0 = std::max(0, dirty->x);
    const int y0 = std::max(0, dirty->y);
    const int x1 = std::min(terrain_.width, dirty->x + dirty->width);
    const int y1 = std::min(terrain_.height, dirty->y + dirty->height);
    for (int y = y0; y < y1; ++y) {
      std::fill_n(terrain_.pixels.begin() + static_cast<std::ptrdiff_t>(y) * terrain_.width + x0, std::max(0, x1 - x0),
                  kTransparent);
    }
    // Clearing also wiped unchanged pieces that overlap the area, so all placements are drawn
    // again inside it. They come from level_, which therefore has to be refreshed first.
    drawTerrainPieces(terrain_, level_, *graphicSet_, *dirty);
  }
  objects_ = startObjects(level_, *graphicSet_);
  return true;
}

void EditorCanvas::compose(Bitmap& out) const {
  if (out.width != terrain_.width || out.height != terrain_.height) out = Bitmap(terrain_.width, terrain_.height, 0);
  for (size_t i = 0; i < terrain_.pixels.size(); ++i) {
    out.pixels[i] = terrain_.pixels[i] == kTransparent ? uint8_t{0} : terrain_.pixels[i];
  }
  // terrain_ is passed as well because `out` no longer tells an empty pixel from colour 0.
  drawObjects(out, terrain_, objects_);
}

std::optional<TerrainArea> EditorCanvas::pieceBounds(const RecordPiece& piece) const {
  const TerrainInfo& info = graphicSet_->terrainInfo[static_cast<size_t>(piece.piece)];
  if (!info.present) return std::nullopt;
  return TerrainArea{piece.x, piece.y, info.bitmap.width, info.bitmap.height};
}

std::optional<TerrainArea> EditorCanvas::bounds(ElementRef ref) const {
  const size_t slot = static_cast<size_t>(ref.slot);
  switch (ref.kind) {
    case ElementKind::Terrain:
      if (slot >= shown_.pieces.size() || !shown_.pieces[slot]) return std::nullopt;
      return pieceBounds(*shown_.pieces[slot]);
    case ElementKind::Object: {
      if (slot >= shown_.objects.size() || !shown_.objects[slot]) return std::nullopt;
      const RecordObject& o = *shown_.objects[slot];
      const ObjectInfo& info = graphicSet_->objectInfo[static_cast<size_t>(o.id)];
      if (!info.present) return std::nullopt;
      return TerrainArea{o.x, o.y, info.width, info.height};
    }
    case ElementKind::Steel:
      if (slot >= shown_.steel.size() || !shown_.steel[slot]) return std::nullopt;
      return TerrainArea{shown_.steel[slot]->x, shown_.steel[slot]->y, shown_.steel[slot]->width,
                         shown_.steel[slot]->height};
  }
  return std::nullopt;
}

std::optional<ElementRef> EditorCanvas::elementAt(int x, int y) const {
  for (const ElementKind kind : {ElementKind::Object, ElementKind::Steel, ElementKind::Terrain}) {
    // The first hit ends the search, so the order of the kinds and the downward slot loop decide
    // what counts as topmost. Rectangles are tested, not pixels: a transparent corner is a hit
    // too.
    for (int slot = slotCount(kind) - 1; slot >= 0; --slot) {
      const auto area = bounds({kind, slot});
      if (area && holds(*area, x, y)) return ElementRef{kind, slot};
    }
  }
  return std::nullopt;
}

}  // namespace quib
