// SPDX-License-Identifier: GPL-3.0-or-later
// A Game built from a random level record on a fixed graphic set, run for a few
// hundred ticks with skill assignments and cursor moves taken from the input.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "data/level.h"
#include "fuzz_assets.h"
#include "game/game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < quib::kLevelRecordSize) return 0;
  const quib::fuzz::Assets& a = quib::fuzz::assets();
  const quib::Level level = quib::parseLevel(quib::Bytes(data, data + quib::kLevelRecordSize));
  quib::Game game(level, a.graphicSet, nullptr, *a.animSet, a.mainData);
  size_t input = quib::kLevelRecordSize;
  for (int tick = 0; tick < 400 && !game.finished; ++tick) {
    if (input + 3 <= size) {
      const uint8_t op = data[input];
      game.setCursor(data[input + 1] * 7 - 100, data[input + 2] - 40, op & 1);
      if (op & 2) game.assignSkill(static_cast<quib::Skill>(op >> 5));
      if ((op & 0x1C) == 0x1C) game.nuke();
      if ((op & 0x0C) == 0x04) game.setReleaseRateChange(static_cast<int>(op >> 6) - 1);
      input += 3;
    }
    if ((tick & 63) == 63) {
      game.tickPaused();
    } else {
      game.tick();
    }
    game.takeSounds();
  }
  quib::Bitmap out;
  game.render(out);
  return 0;
}
