// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/files.h"

namespace quib {

struct LevelObject {
  int x = 0;
  int y = 0;
  int id = 0;
  int recordSlot = 0;
  bool inert = false;
  bool doNotOverwrite = false;
  bool onlyOnTerrain = false;
  bool upsideDown = false;
};

struct LevelTerrain {
  int x = 0;
  int y = 0;
  int piece = 0;
  bool doNotOverwrite = false;
  bool upsideDown = false;
  bool erase = false;
};

struct LevelSteel {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

constexpr size_t kLevelRecordSize = 2048;

struct Level {
  int releaseRate = 0;
  int trudgelCount = 0;
  int saveCount = 0;  // a count of trudgels, not a percentage
  int timeLimit = 0;  // minutes
  std::array<int, 8> skills{};
  int startX = 0;
  int graphicSetNumber = 0;
  int specialSetNumber = 0;  // 0: none, n: special set n - 1
  std::vector<LevelObject> objects;
  std::vector<LevelTerrain> terrainPieces;
  std::vector<LevelSteel> steelAreas;
  std::string title;
};

// Parses one 2048-byte level record; throws "level: bad record size".
Level parseLevel(const Bytes& record);

}  // namespace quib
