// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>

#include "game/game.h"

// Constants and small tests shared by the simulation's rule files.
namespace quib::rules {

constexpr int kFuseTicks = 79;
constexpr int kBottomLimit = 164;  // a trudgel this low has left the level
constexpr int kLastColumn = 1647;  // the object map's rightmost pixel column

// The bit an action leaves in priorActions, by action.
constexpr uint16_t kPriorBits[kActionCount] = {
    0, 8, 16, 32, 4096, 64, 128, 512, 2048, 4, 1024, 1, 8192, 16384, 256, 0, 32768, 2,
};

constexpr uint16_t priorBit(Action action) { return kPriorBits[static_cast<int>(action)]; }

// The priorActions bits of several actions.
constexpr uint16_t priorBits(std::span<const Action> actions) {
  uint16_t bits = 0;
  for (Action action : actions) bits = static_cast<uint16_t>(bits | priorBit(action));
  return bits;
}

// A one-way wall lets tools through in its own direction only.
inline bool oneWayBlocks(uint8_t cell, int dir) {
  return (cell == CellOneWayLeft && dir != -1) || (cell == CellOneWayRight && dir != 1);
}

}  // namespace quib::rules
