// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "sound/cpu8086.h"

namespace quib::test {

// An interpreter with helpers to place byte-array programs and run them as
// the driver host does.
class CpuTest : public ::testing::Test {
 protected:
  using Cpu = Cpu8086;
  static constexpr uint16_t kCodeSegment = 0x1000;
  static constexpr uint16_t kArithmetic = Cpu::kCF | Cpu::kPF | Cpu::kAF | Cpu::kZF | Cpu::kSF | Cpu::kOF;

  void poke(uint16_t seg, uint16_t off, const std::vector<uint8_t>& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) cpu.mem[physical(seg, static_cast<uint16_t>(off + i))] = bytes[i];
  }

  uint8_t peek(uint16_t seg, uint16_t off) const { return cpu.mem[physical(seg, off)]; }

  // Runs the code followed by RETF, which returns to the trap and leaves the
  // flags as the code set them.
  bool run(std::vector<uint8_t> code, long maxSteps = 10000) {
    code.push_back(0xCB);
    poke(kCodeSegment, 0, code);
    return cpu.callInterrupt(kCodeSegment, 0, maxSteps);
  }

  // Runs the code and expects it to reach the trap.
  void runOk(const std::vector<uint8_t>& code) { ASSERT_TRUE(run(code)) << cpu.error; }

  static uint32_t physical(uint16_t seg, uint16_t off) { return ((uint32_t{seg} << 4) + off) & 0xFFFFF; }

  Cpu cpu;
};

}  // namespace quib::test
