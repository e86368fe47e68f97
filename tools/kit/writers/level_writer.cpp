// Level records and odd-table entries.

#include <algorithm>

#include "data/byte_order.h"
#include "data/level_layout.h"
#include "kit/writers/writers.h"

namespace quib {

using namespace levelRecord;

namespace {

uint8_t low(int value) { return static_cast<uint8_t>(value & 0xFF); }

void putWord(uint8_t* out, int value) { writeBe16(out, static_cast<unsigned>(value)); }

// Release rate, counts, time and skills: the second byte of each of 12 words.
// `out` is the start of a record or of an odd entry, whose first bytes are the record's.
void putCounters(uint8_t* out, const Level& level) {
  out[counterByte(kReleaseRate)] = low(level.releaseRate);
  out[counterByte(kTrudgels)] = low(level.trudgelCount);
  out[counterByte(kToSave)] = low(level.saveCount);
  out[counterByte(kMinutes)] = low(level.timeLimit);
  for (size_t i = 0; i < level.skills.size(); ++i) out[counterByte(kFirstSkill + i)] = low(level.skills[i]);
}

// Space padded, so that the loader's trimming gives the title back.
void putTitle(uint8_t* out, const std::string& title) {
  std::fill(out, out + kTitleSize, uint8_t{' '});
  std::copy_n(title.begin(), std::min(title.size(), kTitleSize), out);
}

void putObject(uint8_t* out, const LevelObject& object) {
  putWord(out + kObjectX, object.inert ? 0 : object.x + kObjectXBias);
  putWord(out + kObjectY, object.y);
  out[kObjectId] = low(object.id & kObjectIdMask);
  out[kObjectDrawing] = static_cast<uint8_t>((object.doNotOverwrite ? kObjectDoNotOverwrite : 0) |
                                             (object.onlyOnTerrain ? kObjectOnlyOnTerrain : 0));
  out[kObjectFlip] = object.upsideDown ? kObjectUpsideDown : 0;
  // An all-zero entry reads as empty; the spare byte is read only by that test.
  if (std::all_of(out, out + kObjectSize, [](uint8_t b) { return b == 0; })) out[kObjectSpare] = 1;
}

void putPiece(uint8_t* out, const LevelTerrain& piece) {
  const int x = (piece.x + kTerrainXBias) & 0xFFF;
  const int y = (piece.y + kTerrainYBias) & 0x1FF;
  out[0] =
      static_cast<uint8_t>((piece.doNotOverwrite ? kTerrainDoNotOverwrite : 0) |
                           (piece.upsideDown ? kTerrainUpsideDown : 0) | (piece.erase ? kTerrainErase : 0) | x >> 8);
  out[1] = low(x);
  out[2] = low(y >> 1);
  out[3] = static_cast<uint8_t>((y & 1) << 7 | (piece.piece & kTerrainPieceMask));
}

int floorDiv(int value, int unit) { return value >= 0 ? value / unit : -((unit - 1 - value) / unit); }

void putSteel(uint8_t* out, const LevelSteel& steel) {
  const int x = std::clamp(floorDiv(steel.x + kSteelXBias, kSteelUnit), 0, 511);
  const int y = std::clamp(floorDiv(steel.y, kSteelUnit), 0, 127);
  const int w = std::clamp(steel.width / kSteelUnit - 1, 0, 15);
  const int h = std::clamp(steel.height / kSteelUnit - 1, 0, 15);
  out[0] = low(x >> 1);
  out[1] = static_cast<uint8_t>((x & 1) << 7 | y);
  out[2] = static_cast<uint8_t>(w << 4 | h);
  // As for objects: byte 3 keeps an area at the origin from reading as empty.
  if (out[0] == 0 && out[1] == 0 && out[2] == 0) out[3] = 1;
}

}  // namespace

Bytes writeLevelRecord(const Level& level) {
  Bytes record(kLevelRecordSize, 0);
  putCounters(record.data(), level);
  putWord(&record[kStartX], level.startX);
  putWord(&record[kGraphicSet], level.graphicSetNumber);
  putWord(&record[kSpecialSet], level.specialSetNumber);

  // Each object keeps its record slot while that entry is free, else takes the first free one.
  std::array<bool, kObjectCount> used{};
  for (const LevelObject& object : level.objects) {
    size_t slot = object.recordSlot >= 0 && static_cast<size_t>(object.recordSlot) < kObjectCount
                      ? static_cast<size_t>(object.recordSlot)
                      : kObjectCount;
    if (slot == kObjectCount || used[slot])
      slot = static_cast<size_t>(std::find(used.begin(), used.end(), false) - used.begin());
    if (slot == kObjectCount) break;
    used[slot] = true;
    putObject(&record[kObjects + kObjectSize * slot], object);
  }

  const auto terrain = record.begin() + static_cast<ptrdiff_t>(kTerrain);
  std::fill(terrain, terrain + static_cast<ptrdiff_t>(kTerrainSize * kTerrainCount), kTerrainEmpty);
  for (size_t i = 0; i < level.terrainPieces.size() && i < kTerrainCount; ++i) {
    putPiece(&record[kTerrain + kTerrainSize * i], level.terrainPieces[i]);
  }
  for (size_t i = 0; i < level.steelAreas.size() && i < kSteelCount; ++i) {
    putSteel(&record[kSteel + kSteelSize * i], level.steelAreas[i]);
  }
  putTitle(&record[kTitle], level.title);
  return record;
}

Bytes writeOddEntry(const Level& level) {
  Bytes entry(oddEntry::kSize, 0);
  putCounters(entry.data(), level);
  putTitle(&entry[oddEntry::kTitle], level.title);
  return entry;
}

}  // namespace quib
