#include "data/level.h"

#include <algorithm>
#include <stdexcept>

namespace quib {
namespace {

int word(const Bytes& b, size_t at) { return b[at] << 8 | b[at + 1]; }
int signedWord(const Bytes& b, size_t at) { return static_cast<int16_t>(word(b, at)); }

bool allEqual(const Bytes& b, size_t at, size_t count, uint8_t value) {
  return std::all_of(b.begin() + static_cast<ptrdiff_t>(at), b.begin() + static_cast<ptrdiff_t>(at + count),
                     [value](uint8_t v) { return v == value; });
}

std::string trimTitle(const Bytes& b) {
  std::string title(b.begin() + 2016, b.end());
  while (!title.empty() && (title.back() == ' ' || title.back() == '\0')) title.pop_back();
  title.erase(0, std::min(title.find_first_not_of(' '), title.size()));
  return title;
}

}  // namespace

Level parseLevel(const Bytes& b) {
  if (b.size() != kLevelRecordSize) throw std::runtime_error("level: bad record size");
  Level level;
  level.releaseRate = b[1];
  level.trudgelCount = b[3];
  level.saveCount = b[5];
  level.timeLimit = b[7];
  for (size_t i = 0; i < 8; ++i) level.skills[i] = b[9 + 2 * i];
  level.startX = word(b, 24);
  level.graphicSetNumber = word(b, 26);
  level.specialSetNumber = word(b, 28);

  for (int i = 0; i < 32; ++i) {
    const size_t at = 32 + 8 * static_cast<size_t>(i);
    if (allEqual(b, at, 8, 0)) continue;
    LevelObject object;
    object.x = signedWord(b, at) - 16;
    object.y = signedWord(b, at + 2);
    object.id = b[at + 5] & 15;
    object.recordSlot = i;
    object.inert = b[at] == 0 && b[at + 1] == 0;
    object.doNotOverwrite = (b[at + 6] & 0x80) != 0;
    object.onlyOnTerrain = (b[at + 6] & 0x40) != 0;
    object.upsideDown = (b[at + 7] & 0x80) != 0;
    level.objects.push_back(object);
  }

  for (size_t at = 288; at < 1888; at += 4) {
    if (allEqual(b, at, 4, 0xFF)) continue;
    LevelTerrain piece;
    piece.x = ((b[at] & 15) << 8 | b[at + 1]) - 16;
    int y = b[at + 2] * 2 + (b[at + 3] >> 7);
    if (b[at + 2] & 0x80) y -= 512;
    piece.y = y - 4;
    piece.piece = b[at + 3] & 63;
    piece.doNotOverwrite = (b[at] & 0x80) != 0;
    piece.upsideDown = (b[at] & 0x40) != 0;
    piece.erase = (b[at] & 0x20) != 0;
    level.terrainPieces.push_back(piece);
  }

  for (size_t at = 1888; at < 2016; at += 4) {
    if (allEqual(b, at, 4, 0)) continue;
    level.steelAreas.push_back({b[at] * 8 + (b[at + 1] >> 7) * 4 - 16, (b[at + 1] & 127) * 4, (b[at + 2] >> 4) * 4 + 4,
                                (b[at + 2] & 15) * 4 + 4});
  }

  level.title = trimTitle(b);
  return level;
}

}  // namespace quib
