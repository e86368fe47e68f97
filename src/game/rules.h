#pragma once

#include <cstdint>

#include "game/game.h"

// Constants and small tests shared by the simulation's rule files.
namespace quib::rules {

constexpr int kFuseTicks = 79;
constexpr int kBottomLimit = 164;  // a trudgel this low has left the level
constexpr int kLastColumn = 1647;  // the object map's rightmost pixel column

// A one-way wall lets tools through in its own direction only.
inline bool oneWayBlocks(uint8_t cell, int dir) {
  return (cell == CellOneWayLeft && dir != -1) || (cell == CellOneWayRight && dir != 1);
}

}  // namespace quib::rules
