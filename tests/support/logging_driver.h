#pragma once

// A sound driver that only writes down what it is asked: tests read which
// requests the program made from the interpreter's memory.

#include <cstdint>
#include <vector>

#include "data/files.h"
#include "sound/adlib_driver.h"
#include "sound/adlib_machine.h"

namespace quib::test {

// Logs AX of every request at CS:0102 onwards (count at CS:0100), then IRET.
//   mov bx,[cs:0x100] / mov [cs:bx+0x102],ax / add word [cs:0x100],2 / iret
inline const Bytes kLoggingDriver = {0x2e, 0x8b, 0x1e, 0x00, 0x01, 0x2e, 0x89, 0x87, 0x02,
                                     0x01, 0x2e, 0x83, 0x06, 0x00, 0x01, 0x02, 0xcf};

// The requests (AH function, AL argument) after the host's own start-up
// requests, without the ticks.
inline std::vector<uint16_t> requestsAfterStart(const AdlibDriver& driver) {
  const std::vector<uint8_t>& mem = driver.impl->cpu.mem;
  const int bytes = mem[0x10100] | mem[0x10101] << 8;
  std::vector<uint16_t> log;
  for (int i = 10; i < bytes; i += 2) log.push_back(static_cast<uint16_t>(mem[0x10102 + i] | mem[0x10103 + i] << 8));
  std::erase(log, 0x0000);
  return log;
}

}  // namespace quib::test
