// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The level being edited: its 2048-byte record as the game stores it, held
// as the lossless LevelRecord, and the edits the editor makes to it. An edit
// changes only the fields it names, so an edit that is undone, or a level
// opened and saved unchanged, gives back exactly the bytes read.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/files.h"
#include "data/level.h"
#include "data/level_record.h"
#include "frontend/editor_history.h"

namespace quib {

// The three lists of placed things in a level record.
enum class ElementKind : int { Terrain = 0, Object = 1, Steel = 2 };

// One entry of the record: which list and its position there (the drawing
// order of terrain and objects; for objects also whether the game lets it
// act on creatures).
struct ElementRef {
  ElementKind kind = ElementKind::Terrain;
  int slot = -1;
  bool operator==(const ElementRef&) const = default;
};

int slotCount(ElementKind kind);

// The ranges the record holds, in level pixels.
namespace entryRange {
constexpr int kTerrainMinX = -16;
constexpr int kTerrainMaxX = 4095 - 16;
constexpr int kTerrainMinY = -256 - 4;
constexpr int kTerrainMaxY = 255 - 4;
constexpr int kObjectMinX = -32768 - 16;
constexpr int kObjectMaxX = 32767 - 16;
constexpr int kObjectMinY = -32768;
constexpr int kObjectMaxY = 32767;
constexpr int kSteelMinX = -16;
constexpr int kSteelMaxX = 511 * 4 - 16;
constexpr int kSteelMinY = 0;
constexpr int kSteelMaxY = 127 * 4;
constexpr int kSteelMinSize = 4;
constexpr int kSteelMaxSize = 64;
constexpr int kSteelUnit = 4;
}  // namespace entryRange

// The nearest value on the record's 4-pixel steel grid.
int snapSteel(int value);

// The drawing flags of a placed thing; erase is terrain's, only-on-terrain objects'.
enum class ElementFlag : int { UpsideDown = 0, Erase = 1, DoNotOverwrite = 2, OnlyOnTerrain = 3 };

// The level's counter words: release rate, trudgels, to save, minutes, then the eight skills.
constexpr int kCounterCount = 12;
constexpr int kCounterMax = 255;
constexpr int kFirstSkillCounter = 4;
constexpr size_t kTitleLength = 32;

class EditorDocument {
 public:
  // Throws "level: bad record size" unless the record is 2048 bytes.
  explicit EditorDocument(Bytes record);

  const Bytes& record() const { return bytes_; }
  const LevelRecord& model() const { return model_; }
  Level level() const { return parseLevel(bytes_); }

  // The entries in use of one list, in slot (drawing) order.
  std::vector<ElementRef> elements(ElementKind kind) const;
  bool exists(ElementRef ref) const;
  // The entry of a reference that exists.
  const RecordPiece& terrain(ElementRef ref) const;
  const RecordObject& object(ElementRef ref) const;
  const RecordSteel& steel(ElementRef ref) const;

  // Every edit is one undo step and returns whether it was made; an edit
  // the record cannot hold (a value out of its range, a full list, a missing
  // entry) changes nothing and returns false (or no reference).
  //
  // New terrain is drawn over all the rest; a new object takes the first free
  // slot, so that it acts on creatures when one of the first 16 is free.
  std::optional<ElementRef> placeTerrain(int piece, int x, int y);
  std::optional<ElementRef> placeObject(int id, int x, int y);
  // Snapped to the record's 4-pixel grid.
  std::optional<ElementRef> placeSteel(int x, int y, int width, int height);
  bool remove(ElementRef ref);
  // A copy 8 pixels to the right, with every bit of the entry.
  std::optional<ElementRef> duplicate(ElementRef ref);
  // By dx, dy pixels; steel by whole grid units, each at least 4 pixels.
  bool move(ElementRef ref, int dx, int dy);
  // To a position; steel snapped to its grid.
  bool moveTo(ElementRef ref, int x, int y);
  // One place later (drawn above) or earlier in the drawing order, past the
  // next entry in use; terrain and objects only. The element's new reference.
  std::optional<ElementRef> raise(ElementRef ref);
  std::optional<ElementRef> lower(ElementRef ref);
  bool setFlag(ElementRef ref, ElementFlag flag, bool on);
  bool flagOf(ElementRef ref, ElementFlag flag) const;
  // The terrain piece or the object's id.
  bool setShape(ElementRef ref, int shape);
  // Steel only, snapped to the grid.
  bool resizeSteel(ElementRef ref, int width, int height);

  // Counter word 0..11, value 0..255.
  int counter(int index) const;
  bool setCounter(int index, int value);
  // Printable ASCII, at most 32 characters.
  bool setTitle(const std::string& title);
  // 0..65535, as the record's words hold.
  bool setStartX(int x);
  bool setGraphicSet(int number);
  // 0: none; n: special set n - 1.
  bool setSpecialSet(int number);

  // The whole record at once (a level text taken in), one undo step.
  bool replace(const LevelRecord& record);

  // Changes made between them are one undo step (a drag).
  void beginGesture();
  void endGesture();

  bool undo();
  bool redo();
  bool canUndo() const { return history_.canUndo(); }
  bool canRedo() const { return history_.canRedo(); }

  // Whether the record differs from what was last saved (or opened).
  bool modified() const { return history_.revision() != savedRevision_; }
  void markSaved() { savedRevision_ = history_.revision(); }

 private:
  // Runs `change` on a copy of the model and keeps it as one step when it succeeds.
  bool edit(const std::function<bool(LevelRecord&)>& change);
  std::optional<ElementRef> place(ElementKind kind, const std::function<bool(LevelRecord&, int)>& fill);
  std::optional<ElementRef> swapWithNeighbour(ElementRef ref, int direction);

  Bytes bytes_;
  LevelRecord model_;  // what bytes_ reads as
  EditHistory history_;
  uint64_t savedRevision_ = 0;
  bool inGesture_ = false;
  bool gestureStarted_ = false;
};

}  // namespace quib
