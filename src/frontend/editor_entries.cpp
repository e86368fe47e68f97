/*
 * Translates between the packed bytes of a level record's terrain, object and steel entries and
 * plain structs in level pixels. entryOffset locates an entry, entryEmpty tells whether its slot
 * is free, and the read functions unpack it. The write functions check every value first, change a
 * copy of the old bytes so that bits they do not name survive, and store it through commit. A
 * write that returns false has left the entry untouched. No state is kept between calls.
 */
#include "frontend/editor_entries.h"

#include <algorithm>
#include <array>

#include "data/byte_order.h"
#include "data/level_layout.h"

namespace quib {
namespace {

using namespace levelRecord;
using namespace entryRange;

// The bits a write replaces; the others in the same byte are carried over from the old entry.
constexpr uint8_t kTerrainFlags = kTerrainDoNotOverwrite | kTerrainUpsideDown | kTerrainErase;
constexpr uint8_t kObjectDrawingFlags = kObjectDoNotOverwrite | kObjectOnlyOnTerrain;

// Words are big-endian and signed: bytes FF F0 read as -16.
int signedWord(const uint8_t* at) { return static_cast<int16_t>(readBe16(at)); }

bool allEqual(const uint8_t* at, size_t size, uint8_t value) {
  return std::all_of(at, at + size, [value](uint8_t b) { return b == value; });
}

uint8_t flag(bool on, uint8_t bit) { return on ? bit : uint8_t{0}; }

// Refuses bytes that equal the empty pattern, because entryEmpty would then report the slot as
// free and the element would vanish. One such case is 4 by 4 steel at x -kSteelXBias, y 0, which
// packs to zeros.
template <size_t N>
bool commit(uint8_t* entry, const std::array<uint8_t, N>& bytes, uint8_t emptyValue) {
  if (allEqual(bytes.data(), N, emptyValue)) return false;
  std::copy(bytes.begin(), bytes.end(), entry);
  return true;
}

}  // namespace

int slotCount(ElementKind kind) {
  switch (kind) {
    case ElementKind::Terrain:
      return static_cast<int>(kTerrainCount);
    case ElementKind::Object:
      return static_cast<int>(kObjectCount);
    case ElementKind::Steel:
      return static_cast<int>(kSteelCount);
  }
  return 0;
}

size_t entrySize(ElementKind kind) {
  switch (kind) {
    case ElementKind::Terrain:
      return kTerrainSize;
    case ElementKind::Object:
      return kObjectSize;
    case ElementKind::Steel:
      return kSteelSize;
  }
  return 0;
}

// The slot is not checked: it must lie in 0 to slotCount - 1. A default ElementRef, with slot -1,
// would wrap to a huge offset.
size_t entryOffset(ElementRef ref) {
  const size_t slot = static_cast<size_t>(ref.slot);
  switch (ref.kind) {
    case ElementKind::Terrain:
      return kTerrain + kTerrainSize * slot;
    case ElementKind::Object:
      return kObjects + kObjectSize * slot;
    case ElementKind::Steel:
      return kSteel + kSteelSize * slot;
  }
  return 0;
}

bool entryEmpty(const uint8_t* record, ElementRef ref) {
  const uint8_t empty = ref.kind == ElementKind::Terrain ? kTerrainEmpty : uint8_t{0};
  return allEqual(record + entryOffset(ref), entrySize(ref.kind), empty);
}

LevelTerrain readTerrainEntry(const uint8_t* e) {
  LevelTerrain t;
  t.x = ((e[0] & 15) << 8 | e[1]) - kTerrainXBias;
  // y is a nine-bit signed number: e[2] holds the upper eight bits and the top bit of e[3] the
  // lowest. Bytes FF and 80 give 511, then -1 once 512 is taken off for the sign, before the bias.
  int y = e[2] * 2 + (e[3] >> 7);
  if (e[2] & 0x80) y -= 512;
  t.y = y - kTerrainYBias;
  t.piece = e[3] & kTerrainPieceMask;
  t.doNotOverwrite = (e[0] & kTerrainDoNotOverwrite) != 0;
  t.upsideDown = (e[0] & kTerrainUpsideDown) != 0;
  t.erase = (e[0] & kTerrainErase) != 0;
  return t;
}

LevelObject readObjectEntry(const uint8_t* e, int slot) {
  LevelObject o;
  o.x = signedWord(e + kObjectX) - kObjectXBias;
  o.y = signedWord(e + kObjectY);
  o.id = e[kObjectId] & kObjectIdMask;
  o.recordSlot = slot;
  o.inert = e[kObjectX] == 0 && e[kObjectX + 1] == 0;
  o.doNotOverwrite = (e[kObjectDrawing] & kObjectDoNotOverwrite) != 0;
  o.onlyOnTerrain = (e[kObjectDrawing] & kObjectOnlyOnTerrain) != 0;
  o.upsideDown = (e[kObjectFlip] & kObjectUpsideDown) != 0;
  return o;
}

LevelSteel readSteelEntry(const uint8_t* e) {
  // x has nine bits, borrowing the top bit of e[1], and y the seven below it. Sizes are stored
  // less one. Bytes 04 85 31 give x 9 units (36 pixels before the bias), y 20, width 16 and height
  // 8.
  const int x = e[0] * 2 + (e[1] >> 7);
  const int y = e[1] & 127;
  return {x * kSteelUnit - kSteelXBias, y * kSteelUnit, ((e[2] >> 4) + 1) * kSteelUnit,
          ((e[2] & 15) + 1) * kSteelUnit};
}

bool writeTerrainEntry(uint8_t* entry, const LevelTerrain& t) {
  if (t.x < kTerrainMinX || t.x > kTerrainMaxX || t.y < kTerrainMinY || t.y > kTerrainMaxY) return false;
  if (t.piece < 0 || t.piece > kTerrainPieceMask) return false;
  const unsigned x = static_cast<unsigned>(t.x + kTerrainXBias);
  // Keeps the nine-bit two's complement form that readTerrainEntry undoes: -1 becomes 511.
  const unsigned y = static_cast<unsigned>(t.y + kTerrainYBias) & 0x1FF;
  std::array<uint8_t, kTerrainSize> b;
  std::copy_n(entry, kTerrainSize, b.begin());
  const uint8_t flags = flag(t.doNotOverwrite, kTerrainDoNotOverwrite) | flag(t.upsideDown, kTerrainUpsideDown) |
                        flag(t.erase, kTerrainErase);
  // The 0xF0 mask drops the old high bits of x. The range check limits x to 12 bits, so x >> 8
  // cannot spill into the flags.
  b[0] = static_cast<uint8_t>((b[0] & ~kTerrainFlags & 0xF0) | flags | (x >> 8));
  b[1] = static_cast<uint8_t>(x);
  b[2] = static_cast<uint8_t>(y >> 1);
  b[3] = static_cast<uint8_t>((b[3] & 0x40) | (y & 1) << 7 | static_cast<unsigned>(t.piece));
  return commit(entry, b, kTerrainEmpty);
}

bool writeObjectEntry(uint8_t* entry, const LevelObject& o) {
  if (o.x < kObjectMinX || o.x > kObjectMaxX || o.y < kObjectMinY || o.y > kObjectMaxY) return false;
  if (o.id < 0 || o.id > kObjectIdMask) return false;
  // Zero x bytes are what marks an object inert: an inert one keeps them,
  // and no other may land on them.
  const unsigned x = o.inert ? 0u : static_cast<unsigned>(o.x + kObjectXBias) & 0xFFFF;
  if (!o.inert && x == 0) return false;
  std::array<uint8_t, kObjectSize> b;
  std::copy_n(entry, kObjectSize, b.begin());
  writeBe16(b.data() + kObjectX, x);
  writeBe16(b.data() + kObjectY, static_cast<unsigned>(o.y));
  b[kObjectId] = static_cast<uint8_t>((b[kObjectId] & ~kObjectIdMask) | static_cast<unsigned>(o.id));
  b[kObjectDrawing] = static_cast<uint8_t>((b[kObjectDrawing] & ~kObjectDrawingFlags) |
                                           flag(o.doNotOverwrite, kObjectDoNotOverwrite) |
                                           flag(o.onlyOnTerrain, kObjectOnlyOnTerrain));
  b[kObjectFlip] =
      static_cast<uint8_t>((b[kObjectFlip] & ~kObjectUpsideDown) | flag(o.upsideDown, kObjectUpsideDown));
  return commit(entry, b, 0);
}

bool writeSteelEntry(uint8_t* entry, const LevelSteel& s) {
  // The remainder test also holds for negative x: -16 passes, and -6 leaves -2 and is refused.
  const auto onGrid = [](int v) { return v % kSteelUnit == 0; };
  if (!onGrid(s.x) || !onGrid(s.y) || !onGrid(s.width) || !onGrid(s.height)) return false;
  if (s.x < kSteelMinX || s.x > kSteelMaxX || s.y < kSteelMinY || s.y > kSteelMaxY) return false;
  if (s.width < kSteelMinSize || s.width > kSteelMaxSize || s.height < kSteelMinSize || s.height > kSteelMaxSize)
    return false;
  const unsigned x = static_cast<unsigned>(s.x + kSteelXBias) / kSteelUnit;
  const unsigned y = static_cast<unsigned>(s.y) / kSteelUnit;
  // Sizes 4 to 64 become 0 to 15, which fits the half byte each one gets.
  const unsigned w = static_cast<unsigned>(s.width) / kSteelUnit - 1;
  const unsigned h = static_cast<unsigned>(s.height) / kSteelUnit - 1;
  std::array<uint8_t, kSteelSize> b;
  std::copy_n(entry, kSteelSize, b.begin());
  b[0] = static_cast<uint8_t>(x >> 1);
  b[1] = static_cast<uint8_t>((x & 1) << 7 | y);
  b[2] = static_cast<uint8_t>(w << 4 | h);
  return commit(entry, b, 0);
}

int snapSteel(int value) {
  // Round to the nearest multiple of 4, halves away from zero, as a grid does.
  const int sign = value < 0 ? -1 : 1;
  // Works on the magnitude because integer division cuts toward zero: 5 gives 4, 6 gives 8 and -6
  // gives -8.
  return sign * ((sign * value + kSteelUnit / 2) / kSteelUnit) * kSteelUnit;
}

}  // namespace quib
