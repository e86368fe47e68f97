// Any text as a replay; what parses must save and parse to the same replay.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quib::Replay replay;
  if (!quib::Replay::parse(std::string(reinterpret_cast<const char*>(data), size), replay)) return 0;
  quib::Replay again;
  if (!quib::Replay::parse(replay.save(), again) || again.rating != replay.rating || again.number != replay.number ||
      again.frames != replay.frames) {
    __builtin_trap();
  }
  return 0;
}
