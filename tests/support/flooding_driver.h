// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A sound driver that floods the chip: the host must stop it at its ceiling.

#include <cstdint>

#include "data/files.h"

namespace quib::test {

// Request 4 (an effect) writes `loops` x `perLoop` data bytes, every other
// request just returns. Well inside the step limit: only the ceiling stops it.
//   cmp ah,4 / jne done / mov dx,0x389 / mov bx,loops
//   outer: mov cx,perLoop / inner: out dx,al / loop inner / dec bx / jnz outer / done: iret
inline Bytes floodingDriver(uint8_t loops, uint16_t perLoop = 50000) {
  return {0x80,
          0xfc,
          0x04,
          0x75,
          0x0f,
          0xba,
          0x89,
          0x03,
          0xbb,
          loops,
          0x00,
          0xb9,
          static_cast<uint8_t>(perLoop),
          static_cast<uint8_t>(perLoop >> 8),
          0xee,
          0xe2,
          0xfd,
          0x4b,
          0x75,
          0xf7,
          0xcf};
}

}  // namespace quib::test
