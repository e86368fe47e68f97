// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/game.h"

namespace quib {

// FNV-1a, 32 bits.
uint32_t fnv1a(const uint8_t* data, size_t size);

// Writes the step-by-step trace of one game. A block: `heading` ("init" or
// "step F P|T"), then the game's counters, every trudgel not removed, the
// objects, `sounds`, the skill counts and hashes of the terrain and the object
// map. The hashes are taken again only when the terrain or the map changed.
class Tracer {
 public:
  explicit Tracer(const Game& game) : game_(game) {}
  std::string block(const std::string& heading, const std::vector<int>& sounds);

 private:
  const Game& game_;
  uint64_t terrainRevision_ = ~uint64_t{0};
  uint64_t mapRevision_ = ~uint64_t{0};
  uint32_t terrainHash_ = 0;
  uint32_t mapHash_ = 0;
};

// One block on its own, its hashes taken afresh.
inline std::string traceBlock(const Game& game, const std::string& heading, const std::vector<int>& sounds) {
  return Tracer(game).block(heading, sounds);
}

// Plays `replay` on `game` to its end (Game::playToEnd), handing `out` the
// block before the first step and the block after every step as they come.
void traceReplay(Game& game, const Replay& replay, const std::function<void(const std::string&)>& out);

// The same, the blocks joined.
std::string traceReplay(Game& game, const Replay& replay);

}  // namespace quib
