#include "frontend/editor_document.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <type_traits>

#include "data/byte_order.h"
#include "data/level_layout.h"

namespace quib {
namespace {

constexpr int kDuplicateOffset = 8;
constexpr int kWordMax = 0xFFFF;

uint8_t emptyByte(ElementKind kind) {
  return kind == ElementKind::Terrain ? levelRecord::kTerrainEmpty : uint8_t{0};
}

// A steel move of any size moves at least one grid unit, in its direction.
int steelStep(int d) {
  const int unit = entryRange::kSteelUnit;
  if (d == 0) return 0;
  const int units = (std::abs(d) + unit - 1) / unit;
  return (d < 0 ? -units : units) * unit;
}

}  // namespace

EditorDocument::EditorDocument(Bytes record) : record_(std::move(record)) {
  if (record_.size() != kLevelRecordSize) throw std::runtime_error("level: bad record size");
}

template <class Change>
bool EditorDocument::edit(Change change) {
  Bytes next = record_;
  if (!change(next)) return false;
  history_.record(record_, next, inGesture_ && gestureStarted_);
  if (inGesture_ && next != record_) gestureStarted_ = true;
  record_ = std::move(next);
  return true;
}

template <class Modify>
bool EditorDocument::rewrite(Bytes& record, ElementRef ref, Modify modify) const {
  if (ref.slot < 0 || ref.slot >= slotCount(ref.kind) || entryEmpty(record.data(), ref)) return false;
  uint8_t* entry = record.data() + entryOffset(ref);
  switch (ref.kind) {
    case ElementKind::Terrain: {
      LevelTerrain t = readTerrainEntry(entry);
      return modify(t) && writeTerrainEntry(entry, t);
    }
    case ElementKind::Object: {
      LevelObject o = readObjectEntry(entry, ref.slot);
      return modify(o) && writeObjectEntry(entry, o);
    }
    case ElementKind::Steel: {
      LevelSteel s = readSteelEntry(entry);
      return modify(s) && writeSteelEntry(entry, s);
    }
  }
  return false;
}

std::vector<ElementRef> EditorDocument::elements(ElementKind kind) const {
  std::vector<ElementRef> refs;
  for (int slot = 0; slot < slotCount(kind); ++slot) {
    if (!entryEmpty(record_.data(), {kind, slot})) refs.push_back({kind, slot});
  }
  return refs;
}

bool EditorDocument::exists(ElementRef ref) const {
  return ref.slot >= 0 && ref.slot < slotCount(ref.kind) && !entryEmpty(record_.data(), ref);
}

LevelTerrain EditorDocument::terrain(ElementRef ref) const { return readTerrainEntry(record_.data() + entryOffset(ref)); }
LevelObject EditorDocument::object(ElementRef ref) const {
  return readObjectEntry(record_.data() + entryOffset(ref), ref.slot);
}
LevelSteel EditorDocument::steel(ElementRef ref) const { return readSteelEntry(record_.data() + entryOffset(ref)); }

std::optional<int> EditorDocument::freeSlot(ElementKind kind, bool afterLastUsed) const {
  int found = -1;
  for (int slot = slotCount(kind) - 1; slot >= 0; --slot) {
    if (!entryEmpty(record_.data(), {kind, slot})) {
      if (afterLastUsed) break;
      continue;
    }
    found = slot;
  }
  if (found >= 0) return found;
  if (!afterLastUsed) return std::nullopt;
  return freeSlot(kind, false);
}

// Puts an entry's bytes into a free slot: for terrain after every entry in
// use (the entries after a free one move up by one when only such is left),
// for the others the first free slot.
std::optional<ElementRef> EditorDocument::putEntry(ElementKind kind, const uint8_t* bytes, Bytes& record) const {
  const bool onTop = kind == ElementKind::Terrain;
  const std::optional<int> slot = freeSlot(kind, onTop);
  if (!slot) return std::nullopt;
  const size_t size = entrySize(kind);
  int target = *slot;
  if (onTop) {
    const int last = slotCount(kind) - 1;
    if (target < last && !entryEmpty(record.data(), {kind, last})) {
      const auto first = record.begin() + static_cast<std::ptrdiff_t>(entryOffset({kind, target}));
      const auto end = record.begin() + static_cast<std::ptrdiff_t>(entryOffset({kind, last}) + size);
      std::rotate(first, first + static_cast<std::ptrdiff_t>(size), end);
      target = last;
    }
  }
  std::copy_n(bytes, size, record.begin() + static_cast<std::ptrdiff_t>(entryOffset({kind, target})));
  return ElementRef{kind, target};
}

std::optional<ElementRef> EditorDocument::placeNew(ElementKind kind, const std::function<bool(uint8_t*)>& fill) {
  std::optional<ElementRef> placed;
  edit([&](Bytes& next) {
    std::array<uint8_t, levelRecord::kObjectSize> bytes{};  // the unread bits of a new entry clear
    if (!fill(bytes.data())) return false;
    placed = putEntry(kind, bytes.data(), next);
    return placed.has_value();
  });
  return placed;
}

std::optional<ElementRef> EditorDocument::placeTerrain(int piece, int x, int y) {
  LevelTerrain t;
  t.piece = piece;
  t.x = x;
  t.y = y;
  return placeNew(ElementKind::Terrain, [&](uint8_t* e) { return writeTerrainEntry(e, t); });
}

std::optional<ElementRef> EditorDocument::placeObject(int id, int x, int y) {
  LevelObject o;
  o.id = id;
  o.x = x;
  o.y = y;
  return placeNew(ElementKind::Object, [&](uint8_t* e) { return writeObjectEntry(e, o); });
}

std::optional<ElementRef> EditorDocument::placeSteel(int x, int y, int width, int height) {
  const LevelSteel s{snapSteel(x), snapSteel(y), snapSteel(width), snapSteel(height)};
  return placeNew(ElementKind::Steel, [&](uint8_t* e) { return writeSteelEntry(e, s); });
}

bool EditorDocument::remove(ElementRef ref) {
  if (!exists(ref)) return false;
  return edit([&](Bytes& next) {
    std::fill_n(next.begin() + static_cast<std::ptrdiff_t>(entryOffset(ref)), entrySize(ref.kind),
                emptyByte(ref.kind));
    return true;
  });
}

std::optional<ElementRef> EditorDocument::duplicate(ElementRef ref) {
  if (!exists(ref)) return std::nullopt;
  std::optional<ElementRef> placed;
  edit([&](Bytes& next) {
    std::array<uint8_t, levelRecord::kObjectSize> bytes{};
    std::copy_n(record_.begin() + static_cast<std::ptrdiff_t>(entryOffset(ref)), entrySize(ref.kind), bytes.begin());
    placed = putEntry(ref.kind, bytes.data(), next);
    if (!placed) return false;
    const int dx = ref.kind == ElementKind::Steel ? steelStep(kDuplicateOffset) : kDuplicateOffset;
    return rewrite(next, *placed, [&](auto& e) {
      e.x += dx;
      return true;
    });
  });
  return placed;
}

bool EditorDocument::move(ElementRef ref, int dx, int dy) {
  if (ref.kind == ElementKind::Steel) {
    dx = steelStep(dx);
    dy = steelStep(dy);
  }
  if (ref.kind == ElementKind::Object && dx != 0 && exists(ref) && object(ref).inert) return false;
  return edit([&](Bytes& next) {
    return rewrite(next, ref, [&](auto& e) {
      e.x += dx;
      e.y += dy;
      return true;
    });
  });
}

bool EditorDocument::moveTo(ElementRef ref, int x, int y) {
  if (ref.kind == ElementKind::Steel) {
    x = snapSteel(x);
    y = snapSteel(y);
  }
  if (ref.kind == ElementKind::Object && exists(ref) && object(ref).inert && x != object(ref).x) return false;
  return edit([&](Bytes& next) {
    return rewrite(next, ref, [&](auto& e) {
      e.x = x;
      e.y = y;
      return true;
    });
  });
}

std::optional<ElementRef> EditorDocument::swapWithNeighbour(ElementRef ref, int direction) {
  if (ref.kind == ElementKind::Steel || !exists(ref)) return std::nullopt;
  int other = ref.slot + direction;
  while (other >= 0 && other < slotCount(ref.kind) && entryEmpty(record_.data(), {ref.kind, other})) other += direction;
  if (other < 0 || other >= slotCount(ref.kind)) return std::nullopt;
  edit([&](Bytes& next) {
    const auto a = next.begin() + static_cast<std::ptrdiff_t>(entryOffset(ref));
    const auto b = next.begin() + static_cast<std::ptrdiff_t>(entryOffset({ref.kind, other}));
    std::swap_ranges(a, a + static_cast<std::ptrdiff_t>(entrySize(ref.kind)), b);
    return true;
  });
  return ElementRef{ref.kind, other};
}

std::optional<ElementRef> EditorDocument::raise(ElementRef ref) { return swapWithNeighbour(ref, +1); }
std::optional<ElementRef> EditorDocument::lower(ElementRef ref) { return swapWithNeighbour(ref, -1); }

namespace {

bool* flagField(LevelTerrain& t, ElementFlag flag) {
  switch (flag) {
    case ElementFlag::UpsideDown:
      return &t.upsideDown;
    case ElementFlag::Erase:
      return &t.erase;
    case ElementFlag::DoNotOverwrite:
      return &t.doNotOverwrite;
    case ElementFlag::OnlyOnTerrain:
      return nullptr;
  }
  return nullptr;
}

bool* flagField(LevelObject& o, ElementFlag flag) {
  switch (flag) {
    case ElementFlag::UpsideDown:
      return &o.upsideDown;
    case ElementFlag::DoNotOverwrite:
      return &o.doNotOverwrite;
    case ElementFlag::OnlyOnTerrain:
      return &o.onlyOnTerrain;
    case ElementFlag::Erase:
      return nullptr;
  }
  return nullptr;
}

bool* flagField(LevelSteel&, ElementFlag) { return nullptr; }

}  // namespace

bool EditorDocument::setFlag(ElementRef ref, ElementFlag flag, bool on) {
  return edit([&](Bytes& next) {
    return rewrite(next, ref, [&](auto& e) {
      bool* field = flagField(e, flag);
      if (field == nullptr) return false;
      *field = on;
      return true;
    });
  });
}

bool EditorDocument::flagOf(ElementRef ref, ElementFlag flag) const {
  if (!exists(ref)) return false;
  switch (ref.kind) {
    case ElementKind::Terrain: {
      LevelTerrain t = terrain(ref);
      const bool* field = flagField(t, flag);
      return field != nullptr && *field;
    }
    case ElementKind::Object: {
      LevelObject o = object(ref);
      const bool* field = flagField(o, flag);
      return field != nullptr && *field;
    }
    case ElementKind::Steel:
      return false;
  }
  return false;
}

bool EditorDocument::setShape(ElementRef ref, int shape) {
  return edit([&](Bytes& next) {
    return rewrite(next, ref, [&](auto& e) {
      using Entry = std::decay_t<decltype(e)>;
      if constexpr (std::is_same_v<Entry, LevelTerrain>) {
        e.piece = shape;
        return true;
      } else if constexpr (std::is_same_v<Entry, LevelObject>) {
        e.id = shape;
        return true;
      } else {
        return false;
      }
    });
  });
}

bool EditorDocument::resizeSteel(ElementRef ref, int width, int height) {
  return edit([&](Bytes& next) {
    return rewrite(next, ref, [&](auto& e) {
      if constexpr (std::is_same_v<std::decay_t<decltype(e)>, LevelSteel>) {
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
  if (index < 0 || index >= kCounterCount) return 0;
  return record_[levelRecord::counterByte(static_cast<size_t>(index))];
}

bool EditorDocument::setCounter(int index, int value) {
  if (index < 0 || index >= kCounterCount || value < 0 || value > kCounterMax) return false;
  return edit([&](Bytes& next) {
    next[levelRecord::counterByte(static_cast<size_t>(index))] = static_cast<uint8_t>(value);
    return true;
  });
}

bool EditorDocument::setTitle(const std::string& title) {
  if (title.size() > kTitleLength) return false;
  if (!std::all_of(title.begin(), title.end(), [](char c) { return c >= ' ' && c <= '~'; })) return false;
  if (level().title == title) return true;
  return edit([&](Bytes& next) {
    const auto at = next.begin() + static_cast<std::ptrdiff_t>(levelRecord::kTitle);
    std::fill_n(at, kTitleLength, uint8_t{' '});
    std::copy(title.begin(), title.end(), at);
    return true;
  });
}

bool EditorDocument::setWord(size_t offset, int value) {
  if (value < 0 || value > kWordMax) return false;
  return edit([&](Bytes& next) {
    writeBe16(next.data() + offset, static_cast<unsigned>(value));
    return true;
  });
}

bool EditorDocument::setStartX(int x) { return setWord(levelRecord::kStartX, x); }
bool EditorDocument::setGraphicSet(int number) { return setWord(levelRecord::kGraphicSet, number); }
bool EditorDocument::setSpecialSet(int number) { return setWord(levelRecord::kSpecialSet, number); }

void EditorDocument::beginGesture() {
  inGesture_ = true;
  gestureStarted_ = false;
}

void EditorDocument::endGesture() { inGesture_ = false; }

bool EditorDocument::undo() { return !inGesture_ && history_.undo(record_); }
bool EditorDocument::redo() { return !inGesture_ && history_.redo(record_); }

}  // namespace quib
