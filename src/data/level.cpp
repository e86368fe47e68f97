/*
 * Decodes one fixed-size level record into a Level. After a single size check, parseLevel reads
 * the counters and set numbers, then walks the object, terrain and steel tables in record order,
 * skipping empty entries, and finally trims the title. The lists hold only used entries, so a
 * position in them need not match the slot in the record.
 */
#include "data/level.h"

#include <algorithm>
#include <stdexcept>

#include "data/byte_order.h"
#include "data/level_layout.h"

namespace quib {

using namespace levelRecord;

namespace {

int word(const Bytes& b, size_t at) { return static_cast<int>(readBe16(&b[at])); }
// The cast brings back the sign: 0xFFF0 becomes -16 rather than 65520.
int signedWord(const Bytes& b, size_t at) { return static_cast<int16_t>(readBe16(&b[at])); }

bool allEqual(const Bytes& b, size_t at, size_t count, uint8_t value) {
  return std::all_of(b.begin() + static_cast<ptrdiff_t>(at), b.begin() + static_cast<ptrdiff_t>(at + count),
                     [value](uint8_t v) { return v == value; });
}

std::string trimTitle(const Bytes& b) {
  const auto from = b.begin() + static_cast<ptrdiff_t>(kTitle);
  std::string title(from, from + static_cast<ptrdiff_t>(kTitleSize));
  while (!title.empty() && (title.back() == ' ' || title.back() == '\0')) title.pop_back();
  title.erase(0, std::min(title.find_first_not_of(' '), title.size()));
  return title;
}

}  // namespace

Level parseLevel(const Bytes& b) {
  // All the indexing below is unchecked and relies on this test.
  if (b.size() != kLevelRecordSize) throw std::runtime_error("level: bad record size");
  Level level;
  level.releaseRate = b[counterByte(kReleaseRate)];
  level.trudgelCount = b[counterByte(kTrudgels)];
  level.saveCount = b[counterByte(kToSave)];
  level.timeLimit = b[counterByte(kMinutes)];
  // The skills are words 4 to 11, so their values sit in bytes 9, 11 and so on up to 23.
  for (size_t i = 0; i < level.skills.size(); ++i) level.skills[i] = b[counterByte(kFirstSkill + i)];
  level.startX = word(b, kStartX);
  level.graphicSetNumber = word(b, kGraphicSet);
  level.specialSetNumber = word(b, kSpecialSet);

  for (size_t i = 0; i < kObjectCount; ++i) {
    const size_t at = kObjects + kObjectSize * i;
    if (allEqual(b, at, kObjectSize, 0)) continue;
    LevelObject object;
    object.x = signedWord(b, at + kObjectX) - kObjectXBias;
    object.y = signedWord(b, at + kObjectY);
    object.id = b[at + kObjectId] & kObjectIdMask;
    // Skipped entries shift later objects forward in the list, so the original slot is kept here:
    // with slots 0 and 5 used, the second object has recordSlot 5.
    object.recordSlot = static_cast<int>(i);
    // Tested on the raw bytes, before the bias: a stored x of 0 has become -16 in object.x.
    object.inert = b[at + kObjectX] == 0 && b[at + kObjectX + 1] == 0;
    object.doNotOverwrite = (b[at + kObjectDrawing] & kObjectDoNotOverwrite) != 0;
    object.onlyOnTerrain = (b[at + kObjectDrawing] & kObjectOnlyOnTerrain) != 0;
    object.upsideDown = (b[at + kObjectFlip] & kObjectUpsideDown) != 0;
    level.objects.push_back(object);
  }

  for (size_t i = 0; i < kTerrainCount; ++i) {
    const size_t at = kTerrain + kTerrainSize * i;
    // Empty means all 0xFF here, not zero: an all-zero entry is piece 0 at x -16, y -4.
    if (allEqual(b, at, kTerrainSize, kTerrainEmpty)) continue;
    LevelTerrain piece;
    piece.x = ((b[at] & 15) << 8 | b[at + 1]) - kTerrainXBias;
    int y = b[at + 2] * 2 + (b[at + 3] >> 7);
    // The top bit is the sign of the 9-bit value. Bytes 0xFE and 0x80 give 508 + 1 = 509, then -3,
    // and -7 once the bias is off.
    if (b[at + 2] & 0x80) y -= 512;
    piece.y = y - kTerrainYBias;
    piece.piece = b[at + 3] & kTerrainPieceMask;
    piece.doNotOverwrite = (b[at] & kTerrainDoNotOverwrite) != 0;
    piece.upsideDown = (b[at] & kTerrainUpsideDown) != 0;
    piece.erase = (b[at] & kTerrainErase) != 0;
    level.terrainPieces.push_back(piece);
  }

  for (size_t i = 0; i < kSteelCount; ++i) {
    const size_t at = kSteel + kSteelSize * i;
    if (allEqual(b, at, kSteelSize, 0)) continue;
    const int x = b[at] * 2 + (b[at + 1] >> 7);
    const int y = b[at + 1] & 127;
    // Sizes are stored less one, so the smallest area is 4 by 4. Bytes 0x0A, 0x85, 0x31 give x 21
    // * 4 - 16 = 68, y 20, width 16 and height 8.
    level.steelAreas.push_back({x * kSteelUnit - kSteelXBias, y * kSteelUnit, ((b[at + 2] >> 4) + 1) * kSteelUnit,
                                ((b[at + 2] & 15) + 1) * kSteelUnit});
  }

  level.title = trimTitle(b);
  return level;
}

}  // namespace quib
