#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/game.h"

namespace quib {

// FNV-1a, 32 bits.
uint32_t fnv1a(const uint8_t* data, size_t size);

// One block of the step-by-step trace: `heading` ("init" or "step F P|T"),
// then the game's counters, every trudgel not removed, the objects, `sounds`,
// the skill counts and hashes of the terrain and the object map.
std::string traceBlock(const Game& game, const std::string& heading, const std::vector<int>& sounds);

// Plays `replay` on `game` to its end (Game::playToEnd); returns the block
// before the first step and the block after every step.
std::string traceReplay(Game& game, const Replay& replay);

}  // namespace quib
