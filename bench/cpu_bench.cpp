// SPDX-License-Identifier: GPL-3.0-or-later
// The 8086 interpreter on a loop of ordinary driver-like instructions.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "sound/cpu8086.h"

namespace {

constexpr uint16_t kCodeSegment = 0x1000;
constexpr uint16_t kIterations = 10000;

// Eight instructions a pass: loads and stores through SI and DI, ALU on
// registers, an immediate AND, a counter and a conditional jump.
const std::vector<uint8_t> kLoop = {
    0x8B, 0x04,              // MOV AX,[SI]
    0x01, 0xD8,              // ADD AX,BX
    0x89, 0x45, 0x02,        // MOV [DI+2],AX
    0x31, 0xC2,              // XOR DX,AX
    0x46,                    // INC SI
    0x81, 0xE6, 0xFF, 0x00,  // AND SI,00FF
    0x49,                    // DEC CX
    0x75, 0xEF,              // JNZ to the top
    0xCB,                    // RETF
};
constexpr long kInstructionsPerPass = 8;

void BM_Cpu8086OrdinaryLoop(benchmark::State& state) {
  quib::Cpu8086 cpu;
  for (size_t i = 0; i < kLoop.size(); ++i) cpu.mem[(uint32_t{kCodeSegment} << 4) + i] = kLoop[i];
  cpu.sregs[quib::Cpu8086::kDS] = 0x2000;
  cpu.regs[quib::Cpu8086::kBX] = 0x1234;
  cpu.regs[quib::Cpu8086::kDI] = 0x0400;
  long instructions = 0;
  for (auto _ : state) {
    cpu.regs[quib::Cpu8086::kCX] = kIterations;
    if (!cpu.callInterrupt(kCodeSegment, 0, 1000000)) {
      state.SkipWithError(cpu.error.c_str());
      break;
    }
    instructions += kIterations * kInstructionsPerPass + 2;                                  // and RETF, HLT
    cpu.regs[quib::Cpu8086::kSP] = static_cast<uint16_t>(cpu.regs[quib::Cpu8086::kSP] + 2);  // the FLAGS word
  }
  state.SetItemsProcessed(instructions);
  benchmark::DoNotOptimize(cpu.regs[quib::Cpu8086::kDX]);
}
BENCHMARK(BM_Cpu8086OrdinaryLoop);

}  // namespace
