#pragma once

// The level being edited: its 2048-byte record as the game stores it, and the
// edits the editor makes to it. The record is the document: every edit
// changes only the bytes of the fields it names, so an edit that is undone,
// or a level opened and saved unchanged, gives back exactly the bytes read.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/files.h"
#include "data/level.h"
#include "frontend/editor_entries.h"
#include "frontend/editor_history.h"

namespace quib {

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

  const Bytes& record() const { return record_; }
  Level level() const { return parseLevel(record_); }

  // The entries in use of one list, in slot (drawing) order.
  std::vector<ElementRef> elements(ElementKind kind) const;
  bool exists(ElementRef ref) const;
  LevelTerrain terrain(ElementRef ref) const;
  LevelObject object(ElementRef ref) const;
  LevelSteel steel(ElementRef ref) const;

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
  // Runs `change` on a copy of the record and keeps it as one step when it succeeds.
  template <class Change>
  bool edit(Change change);
  // Reads the entry, lets `modify` change its fields and writes it back.
  template <class Modify>
  bool rewrite(Bytes& record, ElementRef ref, Modify modify) const;
  std::optional<int> freeSlot(ElementKind kind, bool afterLastUsed) const;
  std::optional<ElementRef> putEntry(ElementKind kind, const uint8_t* bytes, Bytes& record) const;
  std::optional<ElementRef> placeNew(ElementKind kind, const std::function<bool(uint8_t*)>& fill);
  std::optional<ElementRef> swapWithNeighbour(ElementRef ref, int direction);
  bool setWord(size_t offset, int value);

  Bytes record_;
  EditHistory history_;
  uint64_t savedRevision_ = 0;
  bool inGesture_ = false;
  bool gestureStarted_ = false;
};

}  // namespace quib
