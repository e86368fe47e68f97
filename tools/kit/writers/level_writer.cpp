// Level records and odd-table entries.

#include <algorithm>

#include "kit/writers/writers.h"

namespace quib {
namespace {

constexpr size_t kObjects = 32;
constexpr size_t kPieces = 400;
constexpr size_t kSteel = 32;
constexpr size_t kTitleSize = 32;

uint8_t low(int value) { return static_cast<uint8_t>(value & 0xFF); }

void putWord(uint8_t* out, int value) {
  out[0] = low(value >> 8);
  out[1] = low(value);
}

// Release rate, counts, time and skills: the second byte of each of 12 words.
void putCounters(uint8_t* out, const Level& level) {
  const int counters[4] = {level.releaseRate, level.trudgelCount, level.saveCount, level.timeLimit};
  for (int i = 0; i < 4; ++i) putWord(out + 2 * i, counters[i] & 0xFF);
  for (size_t i = 0; i < 8; ++i) putWord(out + 8 + 2 * i, level.skills[i] & 0xFF);
}

// Space padded, so that the loader's trimming gives the title back.
void putTitle(uint8_t* out, const std::string& title) {
  std::fill(out, out + kTitleSize, uint8_t{' '});
  std::copy_n(title.begin(), std::min(title.size(), kTitleSize), out);
}

void putObject(uint8_t* out, const LevelObject& object) {
  putWord(out, object.inert ? 0 : object.x + 16);
  putWord(out + 2, object.y);
  out[5] = low(object.id & 15);
  out[6] = static_cast<uint8_t>((object.doNotOverwrite ? 0x80 : 0) | (object.onlyOnTerrain ? 0x40 : 0));
  out[7] = object.upsideDown ? 0x80 : 0;
  // An all-zero entry reads as empty; byte 4 is read only by that test.
  if (std::all_of(out, out + 8, [](uint8_t b) { return b == 0; })) out[4] = 1;
}

void putPiece(uint8_t* out, const LevelTerrain& piece) {
  const int x = (piece.x + 16) & 0xFFF;
  const int y = (piece.y + 4) & 0x1FF;
  out[0] = static_cast<uint8_t>((piece.doNotOverwrite ? 0x80 : 0) | (piece.upsideDown ? 0x40 : 0) |
                                (piece.erase ? 0x20 : 0) | x >> 8);
  out[1] = low(x);
  out[2] = low(y >> 1);
  out[3] = static_cast<uint8_t>((y & 1) << 7 | (piece.piece & 63));
}

int floorDiv4(int value) { return value >= 0 ? value / 4 : -((3 - value) / 4); }

void putSteel(uint8_t* out, const LevelSteel& steel) {
  const int x = std::clamp(floorDiv4(steel.x + 16), 0, 511);
  const int y = std::clamp(floorDiv4(steel.y), 0, 127);
  const int w = std::clamp(steel.width / 4 - 1, 0, 15);
  const int h = std::clamp(steel.height / 4 - 1, 0, 15);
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
  putWord(&record[24], level.startX);
  putWord(&record[26], level.graphicSetNumber);
  putWord(&record[28], level.specialSetNumber);

  // Each object keeps its record slot while that entry is free, else takes the first free one.
  std::array<bool, kObjects> used{};
  for (const LevelObject& object : level.objects) {
    size_t slot = object.recordSlot >= 0 && static_cast<size_t>(object.recordSlot) < kObjects
                      ? static_cast<size_t>(object.recordSlot)
                      : kObjects;
    if (slot == kObjects || used[slot])
      slot = static_cast<size_t>(std::find(used.begin(), used.end(), false) - used.begin());
    if (slot == kObjects) break;
    used[slot] = true;
    putObject(&record[32 + 8 * slot], object);
  }

  std::fill(record.begin() + 288, record.begin() + 288 + 4 * kPieces, uint8_t{0xFF});
  for (size_t i = 0; i < level.terrainPieces.size() && i < kPieces; ++i) {
    putPiece(&record[288 + 4 * i], level.terrainPieces[i]);
  }
  for (size_t i = 0; i < level.steelAreas.size() && i < kSteel; ++i)
    putSteel(&record[1888 + 4 * i], level.steelAreas[i]);
  putTitle(&record[2016], level.title);
  return record;
}

Bytes writeOddEntry(const Level& level) {
  Bytes entry(56, 0);
  putCounters(entry.data(), level);
  putTitle(&entry[24], level.title);
  return entry;
}

}  // namespace quib
