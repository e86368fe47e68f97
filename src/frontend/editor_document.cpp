// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/editor_document.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <type_traits>

namespace quib {
namespace {

using namespace entryRange;

// Holds one level record both as bytes and as a decoded model, and changes it through edit. edit
// applies a change to a copy, gives the old and new bytes to the undo history and decodes the
// model again from the new bytes; a change that returns false leaves the document as it was.
// Changes to an existing entry's fields go through modify, which checks their ranges, and new
// entries go through place, which picks the slot. Undo and redo put back bytes and decode them,
// and beginGesture and endGesture bracket edits that belong together.
constexpr int kDuplicateOffset = 8;
constexpr int kWordMax = 0xFFFF;

bool fits(const RecordPiece& p) {
  return p.x >= kTerrainMinX && p.x <= kTerrainMaxX && p.y >= kTerrainMinY && p.y <= kTerrainMaxY && p.piece >= 0 &&
         p.piece <= levelRecord::kTerrainPieceMask;
}

// Stored x 0 is what marks an object inert: no edit may make an object inert
// or wake an inert one.
bool fits(const RecordObject& o) {
  return o.x >= kObjectMinX && o.x <= kObjectMaxX && o.y >= kObjectMinY && o.y <= kObjectMaxY && o.id >= 0 &&
         o.id <= levelRecord::kObjectIdMask;
}
// The model's x is the stored x less the bias, so minus the bias is what a stored 0 reads as.
bool inert(const RecordObject& o) { return o.x == -levelRecord::kObjectXBias; }

// Position and size must all lie on the steel grid. The remainder test works for negative
// positions too, as -8 % 4 is 0.
bool fits(const RecordSteel& s) {
  const auto onGrid = [](int v) { return v % kSteelUnit == 0; };
  return onGrid(s.x) && onGrid(s.y) && onGrid(s.width) && onGrid(s.height) && s.x >= kSteelMinX && s.x <= kSteelMaxX &&
         s.y >= kSteelMinY && s.y <= kSteelMaxY && s.width >= kSteelMinSize && s.width <= kSteelMaxSize &&
         s.height >= kSteelMinSize && s.height <= kSteelMaxSize;
}

// Decides whether `after` may take the place of `before`. Passing the same entry twice, as
// duplicate does, leaves just the range check.
template <class Entry>
bool keeps(const Entry& before, const Entry& after) {
  if constexpr (std::is_same_v<Entry, RecordObject>) {
    if (inert(before) != inert(after)) return false;
  }
  return fits(after);
}

bool inRange(ElementRef ref) { return ref.slot >= 0 && ref.slot < slotCount(ref.kind); }

// Calls `f` with the list that `kind` names.
template <class Record, class F>
auto withList(Record& r, ElementKind kind, F f) {
  // A generic `f` is compiled for all three list types, whichever one is chosen at run time, and
  // must return the same type for each. Callers therefore branch on the entry type with if
  // constexpr.
  switch (kind) {
    case ElementKind::Object:
      return f(r.objects);
    case ElementKind::Steel:
      return f(r.steel);
    case ElementKind::Terrain:
      break;
  }
  return f(r.pieces);
}

// Lets `f` change the entry of a used slot; keeps the change when `f` agrees
// and the record can hold the result.
template <class F>
bool modify(LevelRecord& r, ElementRef ref, F f) {
  if (!inRange(ref)) return false;
  return withList(r, ref.kind, [&](auto& list) {
    auto& slot = list[static_cast<size_t>(ref.slot)];
    if (!slot) return false;
    // `f` works on a copy, so a refused change never reaches the slot and keeps can compare the
    // old entry with the new.
    auto entry = *slot;
    if (!f(entry) || !keeps(*slot, entry)) return false;
    slot = entry;
    return true;
  });
}

// A steel move of any size moves at least one grid unit, in its direction.
int steelStep(int d) {
  if (d == 0) return 0;
  // Rounds the distance up to whole units: 1 gives 4, 5 gives 8 and -5 gives -8.
  const int units = (std::abs(d) + kSteelUnit - 1) / kSteelUnit;
  return (d < 0 ? -units : units) * kSteelUnit;
}

// Finds the field behind a flag, or null when this kind of entry has no such flag: steel has none,
// only terrain has Erase and only objects have OnlyOnTerrain. The if constexpr tests keep a
// missing member from being compiled.
template <class Entry>
bool* flagField(Entry& e, ElementFlag flag) {
  if constexpr (std::is_same_v<Entry, RecordSteel>) {
    return nullptr;
  } else {
    switch (flag) {
      case ElementFlag::UpsideDown:
        return &e.upsideDown;
      case ElementFlag::DoNotOverwrite:
        return &e.doNotOverwrite;
      case ElementFlag::Erase:
        if constexpr (std::is_same_v<Entry, RecordPiece>) return &e.erase;
        return nullptr;
      case ElementFlag::OnlyOnTerrain:
        if constexpr (std::is_same_v<Entry, RecordObject>) return &e.onlyOnTerrain;
        return nullptr;
    }
    return nullptr;
  }
}

}  // namespace

// Counts the slots of a kind, used or free, so it bounds slot numbers and does not tell how many
// elements exist.
int slotCount(ElementKind kind) {
  switch (kind) {
    case ElementKind::Object:
      return static_cast<int>(levelRecord::kObjectCount);
    case ElementKind::Steel:
      return static_cast<int>(levelRecord::kSteelCount);
    case ElementKind::Terrain:
      break;
  }
  return static_cast<int>(levelRecord::kTerrainCount);
}

int snapSteel(int value) {
  // To the nearest multiple of 4, halves away from zero, as a grid does.
  const int sign = value < 0 ? -1 : 1;
  // Rounding the magnitude treats both signs alike: 5 becomes 4, 6 becomes 8 and -6 becomes -8.
  return sign * ((sign * value + kSteelUnit / 2) / kSteelUnit) * kSteelUnit;
}

// `record` has been moved from by the time the model is decoded, so the model reads bytes_, which
// has to be declared before model_.
EditorDocument::EditorDocument(Bytes record) : bytes_(std::move(record)), model_(LevelRecord::fromBytes(bytes_)) {}

bool EditorDocument::edit(const std::function<bool(LevelRecord&)>& change) {
  LevelRecord next = model_;
  if (!change(next)) return false;
  Bytes bytes = next.bytes();
  // The history needs the old bytes, so this comes before bytes_ is overwritten. The flag is false
  // for the first change of a gesture and true for those after it.
  history_.record(bytes_, bytes, inGesture_ && gestureStarted_);
  // An edit that leaves the bytes alike does not start the gesture. The comparison has to happen
  // before `bytes` is moved away.
  if (inGesture_ && bytes != bytes_) gestureStarted_ = true;
  bytes_ = std::move(bytes);
  // Decoding again, rather than keeping `next`, makes the model show exactly what the bytes hold.
  model_ = LevelRecord::fromBytes(bytes_);
  return true;
}

std::vector<ElementRef> EditorDocument::elements(ElementKind kind) const {
  std::vector<ElementRef> refs;
  for (int slot = 0; slot < slotCount(kind); ++slot) {
    if (exists({kind, slot})) refs.push_back({kind, slot});
  }
  return refs;
}

bool EditorDocument::exists(ElementRef ref) const {
  if (!inRange(ref)) return false;
  return withList(model_, ref.kind, [&](auto& list) { return list[static_cast<size_t>(ref.slot)].has_value(); });
}

// The caller must know that the slot is in range and in use, as exists tells; the kind in `ref` is
// not looked at. The same holds for object and steel.
const RecordPiece& EditorDocument::terrain(ElementRef ref) const {
  return *model_.pieces[static_cast<size_t>(ref.slot)];
}
const RecordObject& EditorDocument::object(ElementRef ref) const {
  return *model_.objects[static_cast<size_t>(ref.slot)];
}
const RecordSteel& EditorDocument::steel(ElementRef ref) const { return *model_.steel[static_cast<size_t>(ref.slot)]; }

// New terrain goes after every entry in use (the entries after a free one
// move up by one when only such a slot is left); the others take the first
// free slot.
std::optional<ElementRef> EditorDocument::place(ElementKind kind, const std::function<bool(LevelRecord&, int)>& fill) {
  // edit reports only success, so the chosen slot is carried out through this variable, set once
  // `fill` has agreed.
  std::optional<ElementRef> placed;
  edit([&](LevelRecord& r) {
    return withList(r, kind, [&](auto& list) {
      const auto free = std::find(list.begin(), list.end(), std::nullopt);
      if (free == list.end()) return false;
      auto target = free;
      if (kind == ElementKind::Terrain) {
        const auto lastUsed = std::find_if(list.rbegin(), list.rend(), [](const auto& e) { return e.has_value(); });
        // base() points one past the entry found: slot 6 when slot 5 is the last in use, slot 0
        // when the list is empty.
        if (lastUsed.base() != list.end()) {
          target = lastUsed.base();
        } else {
          // The last slot is taken but there is a gap earlier. Rotating moves the gap to the end
          // and keeps the drawing order: A, free, B, C becomes A, B, C, free. B and C now have
          // slot numbers one lower, so references to them held from before are out of date.
          std::rotate(free, free + 1, list.end());
          target = list.end() - 1;
        }
      }
      const int slot = static_cast<int>(target - list.begin());
      if (!fill(r, slot)) return false;
      placed = ElementRef{kind, slot};
      return true;
    });
  });
  return placed;
}

std::optional<ElementRef> EditorDocument::placeTerrain(int piece, int x, int y) {
  RecordPiece p;
  p.piece = piece;
  p.x = x;
  p.y = y;
  if (!fits(p)) return std::nullopt;
  return place(ElementKind::Terrain, [&](LevelRecord& r, int slot) {
    r.pieces[static_cast<size_t>(slot)] = p;
    return true;
  });
}

std::optional<ElementRef> EditorDocument::placeObject(int id, int x, int y) {
  RecordObject o;
  o.id = id;
  o.x = x;
  o.y = y;
  // An object placed at the inert x would be stored as inert from the start, so that one position
  // is refused although it may be in range.
  if (!fits(o) || inert(o)) return std::nullopt;
  return place(ElementKind::Object, [&](LevelRecord& r, int slot) {
    r.objects[static_cast<size_t>(slot)] = o;
    return true;
  });
}

std::optional<ElementRef> EditorDocument::placeSteel(int x, int y, int width, int height) {
  // Snapping comes first, so the range check judges the rounded values: a width of 1 becomes 0, a
  // width of 2 becomes 4.
  const RecordSteel s{snapSteel(x), snapSteel(y), snapSteel(width), snapSteel(height), 0};
  if (!fits(s)) return std::nullopt;
  return place(ElementKind::Steel, [&](LevelRecord& r, int slot) {
    r.steel[static_cast<size_t>(slot)] = s;
    return true;
  });
}

bool EditorDocument::remove(ElementRef ref) {
  if (!exists(ref)) return false;
  return edit([&](LevelRecord& r) {
    return withList(r, ref.kind, [&](auto& list) {
      // The slot is only emptied. The other entries stay where they are, so references to them
      // remain good.
      list[static_cast<size_t>(ref.slot)].reset();
      return true;
    });
  });
}

std::optional<ElementRef> EditorDocument::duplicate(ElementRef ref) {
  if (!exists(ref)) return std::nullopt;
  return withList(model_, ref.kind, [&](const auto& source) -> std::optional<ElementRef> {
    using List = std::decay_t<decltype(source)>;
    auto copy = *source[static_cast<size_t>(ref.slot)];  // every bit of it, the unread ones too
    copy.x += kDuplicateOffset;
    if (!keeps(copy, copy)) return std::nullopt;
    return place(ref.kind, [&](LevelRecord& r, int slot) {
      return withList(r, ref.kind, [&](auto& list) {
        // The test is true for the list that actually runs; it exists so that the assignment
        // compiles for the other two list types.
        if constexpr (std::is_same_v<std::decay_t<decltype(list)>, List>) {
          list[static_cast<size_t>(slot)] = copy;
          return true;
        } else {
          return false;
        }
      });
    });
  });
}

bool EditorDocument::move(ElementRef ref, int dx, int dy) {
  if (ref.kind == ElementKind::Steel) {
    // A nudge of one pixel becomes 4, which keeps steel on its grid, and 0 stays 0, so the other
    // axis does not shift.
    dx = steelStep(dx);
    dy = steelStep(dy);
  }
  return edit([&](LevelRecord& r) {
    return modify(r, ref, [&](auto& e) {
      e.x += dx;
      e.y += dy;
      return true;
    });
  });
}

bool EditorDocument::moveTo(ElementRef ref, int x, int y) {
  if (ref.kind == ElementKind::Steel) {
    // A target position goes to the nearest grid line, unlike a distance in move: x 5 becomes 4,
    // while a move by 5 covers 8.
    x = snapSteel(x);
    y = snapSteel(y);
  }
  return edit([&](LevelRecord& r) {
    return modify(r, ref, [&](auto& e) {
      e.x = x;
      e.y = y;
      return true;
    });
  });
}

// Swaps an entry with the nearest used slot in the given direction, passing over free ones, and
// returns the slot where the entry now stands. With slot 3 free and 4 in use, raising slot 2 swaps
// 2 with 4 and returns 4. Without such a neighbour nothing is edited.
std::optional<ElementRef> EditorDocument::swapWithNeighbour(ElementRef ref, int direction) {
  if (ref.kind == ElementKind::Steel || !exists(ref)) return std::nullopt;
  int other = ref.slot + direction;
  while (inRange({ref.kind, other}) && !exists({ref.kind, other})) other += direction;
  if (!inRange({ref.kind, other})) return std::nullopt;
  edit([&](LevelRecord& r) {
    return withList(r, ref.kind, [&](auto& list) {
      std::swap(list[static_cast<size_t>(ref.slot)], list[static_cast<size_t>(other)]);
      return true;
    });
  });
  return ElementRef{ref.kind, other};
}

std::optional<ElementRef> EditorDocument::raise(ElementRef ref) { return swapWithNeighbour(ref, +1); }
std::optional<ElementRef> EditorDocument::lower(ElementRef ref) { return swapWithNeighbour(ref, -1); }

bool EditorDocument::setFlag(ElementRef ref, ElementFlag flag, bool on) {
  return edit([&](LevelRecord& r) {
    return modify(r, ref, [&](auto& e) {
      bool* field = flagField(e, flag);
      // Returning false here makes the whole edit fail, so an unsuitable flag leaves no trace in
      // the history.
      if (field == nullptr) return false;
      *field = on;
      return true;
    });
  });
}

bool EditorDocument::flagOf(ElementRef ref, ElementFlag flag) const {
  if (!exists(ref)) return false;
  // flagField hands out a writable pointer, so the flag is read from a copy of the record. The
  // inner function returns false because nothing is to be kept; the result travels through
  // `value`.
  LevelRecord copy = model_;
  bool value = false;
  modify(copy, ref, [&](auto& e) {
    const bool* field = flagField(e, flag);
    value = field != nullptr && *field;
    return false;
  });
  return value;
}

bool EditorDocument::setShape(ElementRef ref, int shape) {
  return edit([&](LevelRecord& r) {
    return modify(r, ref, [&](auto& e) {
      using Entry = std::decay_t<decltype(e)>;
      if constexpr (std::is_same_v<Entry, RecordPiece>) {
        // The number is not checked here: modify refuses one outside the range of fits after this
        // returns.
        e.piece = shape;
        return true;
      } else if constexpr (std::is_same_v<Entry, RecordObject>) {
        e.id = shape;
        return true;
      } else {
        return false;
      }
    });
  });
}

bool EditorDocument::resizeSteel(ElementRef ref, int width, int height) {
  return edit([&](LevelRecord& r) {
    return modify(r, ref, [&](auto& e) {
      if constexpr (std::is_same_v<std::decay_t<decltype(e)>, RecordSteel>) {
        // x and y are untouched, so the top left corner stays in place. A size that snaps below
        // the smallest allowed is refused by modify.
        e.width = snapSteel(width);
        e.height = snapSteel(height);
        return true;
      } else {
        return false;
      }
    });
  });
}

int EditorDocument::counter(int index) const {
  // An index out of range reads as 0, whereas setCounter refuses it.
  if (index < 0 || index >= kCounterCount) return 0;
  return model_.counter(static_cast<size_t>(index));
}

bool EditorDocument::setCounter(int index, int value) {
  if (index < 0 || index >= kCounterCount || value < 0 || value > kCounterMax) return false;
  return edit([&](LevelRecord& r) {
    r.setCounter(static_cast<size_t>(index), value);
    return true;
  });
}

bool EditorDocument::setTitle(const std::string& title) {
  if (title.size() > kTitleLength) return false;
  // This holds whether char is signed or not: a byte above 127 is either negative or greater than
  // '~' and fails both ways.
  if (!std::all_of(title.begin(), title.end(), [](char c) { return c >= ' ' && c <= '~'; })) return false;
  // The same text keeps the bytes it was stored with (zero padding, say).
  if (model_.titleText() == title) return true;
  return edit([&](LevelRecord& r) {
    r.setTitle(title);
    return true;
  });
}

namespace {

// Refuses a value instead of letting the cast wrap it, which would turn 65536 into 0. The false
// passes through edit, which then drops the change.
bool setWord(uint16_t& word, int value) {
  if (value < 0 || value > kWordMax) return false;
  word = static_cast<uint16_t>(value);
  return true;
}

}  // namespace

bool EditorDocument::setStartX(int x) {
  return edit([&](LevelRecord& r) { return setWord(r.startX, x); });
}
bool EditorDocument::setGraphicSet(int number) {
  return edit([&](LevelRecord& r) { return setWord(r.graphicSet, number); });
}
bool EditorDocument::setSpecialSet(int number) {
  return edit([&](LevelRecord& r) { return setWord(r.specialSet, number); });
}

bool EditorDocument::replace(const LevelRecord& record) {
  // Going through edit puts the swap of the whole record into the undo history like a smaller
  // change.
  return edit([&](LevelRecord& r) {
    r = record;
    return true;
  });
}

void EditorDocument::beginGesture() {
  inGesture_ = true;
  // Cleared so that the first change of this gesture is not taken as a continuation of the one
  // before.
  gestureStarted_ = false;
}

// gestureStarted_ may stay true, since edit looks at it only while inGesture_ is set.
void EditorDocument::endGesture() { inGesture_ = false; }

bool EditorDocument::undo() {
  // Refused during a gesture, so that the bytes its edits build on are not replaced midway. The
  // history puts the earlier state into bytes_, and the model has to be decoded from it again;
  // redo works the same way.
  if (inGesture_ || !history_.undo(bytes_)) return false;
  model_ = LevelRecord::fromBytes(bytes_);
  return true;
}

bool EditorDocument::redo() {
  if (inGesture_ || !history_.redo(bytes_)) return false;
  model_ = LevelRecord::fromBytes(bytes_);
  return true;
}

}  // namespace quib
