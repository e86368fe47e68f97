#pragma once

// The editor's view of one entry of a level record: read and change a field
// without touching the bits beside it that the game never reads, so that an
// edit changes exactly the bytes it means to and an unchanged entry stays as
// it was read.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "data/level.h"
#include "data/level_layout.h"

namespace quib {

// The three lists of placed things in a level record.
enum class ElementKind : int { Terrain = 0, Object = 1, Steel = 2 };

// One entry of the record: which list and its position there (the drawing
// order of terrain and objects, and for objects also whether the game lets
// it act on creatures).
struct ElementRef {
  ElementKind kind = ElementKind::Terrain;
  int slot = -1;
  bool operator==(const ElementRef&) const = default;
};

// Slots of each list and where the entry lies in the record.
int slotCount(ElementKind kind);
size_t entryOffset(ElementRef ref);
size_t entrySize(ElementKind kind);

// Whether the entry's bytes are those of an empty entry.
bool entryEmpty(const uint8_t* record, ElementRef ref);

// The entry's fields as parseLevel reads them.
LevelTerrain readTerrainEntry(const uint8_t* entry);
LevelObject readObjectEntry(const uint8_t* entry, int slot);
LevelSteel readSteelEntry(const uint8_t* entry);

// Each writes the fields into the entry, keeping its unread bits, and returns
// false (leaving the entry as it was) when the format cannot hold a value or
// the entry would then read as empty or, for an object, as inert when it was
// not (or the other way round).
bool writeTerrainEntry(uint8_t* entry, const LevelTerrain& terrain);
bool writeObjectEntry(uint8_t* entry, const LevelObject& object);
bool writeSteelEntry(uint8_t* entry, const LevelSteel& steel);

// The ranges the record holds, as level pixels (steel in steps of 4).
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
using levelRecord::kSteelUnit;
constexpr int kSteelMinSize = 4;
constexpr int kSteelMaxSize = 64;
}  // namespace entryRange

// The nearest value the record can hold for a steel coordinate or size.
int snapSteel(int value);

}  // namespace quib
