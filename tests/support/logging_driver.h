// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A sound driver that writes down what it is asked (logging_driver.asm,
// assembled by the build): tests read which requests the program made from
// the interpreter's memory.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "data/files.h"
#include "sound/adlib_driver.h"
#include "sound/adlib_machine.h"

namespace quib::test {

// The assembled image.
const Bytes& loggingDriver();

// Its first bytes, which log the request; what follows handles request 4.
inline Bytes loggingPrologue() {
  const Bytes& image = loggingDriver();
  const uint8_t effect[] = {0x80, 0xfc, 0x04};  // cmp ah,4
  return Bytes(image.begin(), std::search(image.begin(), image.end(), std::begin(effect), std::end(effect)));
}

// Every request logged, in order (AH function, AL argument).
inline std::vector<uint16_t> requestLog(const AdlibDriver& driver) {
  const std::vector<uint8_t>& mem = driver.impl->cpu.mem;
  const int bytes = mem[0x10100] | mem[0x10101] << 8;
  std::vector<uint16_t> log;
  for (int i = 0; i < bytes; i += 2) log.push_back(static_cast<uint16_t>(mem[0x10102 + i] | mem[0x10103 + i] << 8));
  return log;
}

// The requests after the host's own start-up requests, without the ticks.
inline std::vector<uint16_t> requestsAfterStart(const AdlibDriver& driver) {
  std::vector<uint16_t> log = requestLog(driver);
  log.erase(log.begin(), log.begin() + std::min<size_t>(5, log.size()));
  std::erase(log, 0x0000);
  return log;
}

}  // namespace quib::test
