// SPDX-License-Identifier: GPL-3.0-or-later
// Random code and random port answers through callInterrupt with a small step limit.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "sound/cpu8086.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quib::Cpu8086 cpu;
  const size_t code = size < 4096 ? size : 4096;
  std::memcpy(cpu.mem.data() + 0x10000, data, code);
  std::memcpy(cpu.mem.data(), data, size < 1024 ? size : 1024);  // vectors too
  size_t next = 0;
  cpu.portIn = [&](uint16_t) -> uint8_t { return size ? data[next++ % size] : 0xFF; };
  cpu.portOut = [](uint16_t, uint8_t) {};
  for (int call = 0; call < 3; ++call) {
    if (!cpu.callInterrupt(0x1000, 0, 5000) && cpu.error.empty() && !cpu.halted) __builtin_trap();
  }
  return 0;
}
