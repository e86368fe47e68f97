// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a replay; what parses must save and parse to the same replay,
// and plays on a level without fault, whatever numbers its lines hold.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_assets.h"
#include "game/game.h"
#include "game/replay.h"
#include "kit/freedata/levels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quib::Replay replay;
  if (!quib::Replay::parse(std::string(reinterpret_cast<const char*>(data), size), replay)) return 0;
  quib::Replay again;
  if (!quib::Replay::parse(replay.save(), again) || again.rating != replay.rating || again.number != replay.number ||
      again.frames != replay.frames) {
    __builtin_trap();
  }
  static const quib::Level level = quib::parseLevel(quib::freeLevelFiles().records.front());
  const quib::fuzz::Assets& a = quib::fuzz::assets();
  quib::Game game(level, a.graphicSet, nullptr, *a.animSet, a.mainData);
  replay.frames = std::min(replay.frames, 600);  // enough to reach every event worth playing
  game.play(replay);
  return 0;
}
