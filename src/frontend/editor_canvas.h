// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The level being edited drawn as play draws it at its start (the same
// terrain building and object drawing), kept up to date after each edit by
// rebuilding only the part of the terrain that the changed pieces cover.

#include <optional>
#include <vector>

#include "data/bitmap.h"
#include "data/graphicset.h"
#include "data/level.h"
#include "data/level_record.h"
#include "data/terrain.h"
#include "data/whole_ground.h"
#include "frontend/editor_document.h"
#include "game/game.h"

namespace quib {

class EditorCanvas {
 public:
  // Builds everything from the document; the sets must outlive the canvas
  // or the next reset. The special set is null for ordinary levels.
  void reset(const EditorDocument& doc, const GraphicSet& graphicSet, const SpecialSet* specialSet);

  // Catches up with the document. False when it names other sets: the
  // caller loads them and resets.
  bool update(const EditorDocument& doc);

  // Terrain on background 0 with the objects over it (1600 by 160).
  void compose(Bitmap& out) const;

  const Bitmap& terrain() const { return terrain_; }
  const Level& level() const { return level_; }

  // The rectangle an element covers, in level pixels; none for a terrain
  // piece or object the graphic set does not have.
  std::optional<TerrainArea> bounds(ElementRef ref) const;
  // The topmost element whose rectangle holds the point: objects over steel
  // over terrain, later ones over earlier ones.
  std::optional<ElementRef> elementAt(int x, int y) const;

 private:
  std::optional<TerrainArea> pieceBounds(const RecordPiece& piece) const;

  const GraphicSet* graphicSet_ = nullptr;
  const SpecialSet* specialSet_ = nullptr;
  LevelRecord shown_;  // what the terrain was last built from
  Level level_;
  Bitmap terrain_;
  std::vector<ObjectState> objects_;
};

}  // namespace quib
