// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "game/game.h"

namespace quib {

// A 64-bit digest of everything that decides how a game goes on from here:
// the tick, the counters, every trudgel, the objects, the terrain and the
// object map. The cursor and the recorded input are left out: a search always
// moves the cursor before it clicks, so they do not change what follows.
uint64_t stateHash(const Game& game);

}  // namespace quib
