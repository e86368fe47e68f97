// SPDX-License-Identifier: GPL-3.0-or-later
// Rotates and shifts: results, CF and OF, and the 5-bit count.

#include <ostream>

#include "sound/cpu8086_fixture.h"

namespace quib::test {
namespace {

using Cpu = Cpu8086;
constexpr uint16_t CF = Cpu::kCF, PF = Cpu::kPF, AF = Cpu::kAF, ZF = Cpu::kZF, SF = Cpu::kSF, OF = Cpu::kOF;

// One direct call of `shift`: what goes in, then the exact result and flags wanted. Because the
// flags are compared as a whole, `flagsOut` must also list any flag from `flagsIn` that the
// operation keeps.
struct ShiftCase {
  int op;
  uint32_t value;
  // Passed on unmasked, so a case may give 32 or more to exercise the 5-bit mask: 33 acts as 1.
  int count;
  bool word;
  uint16_t flagsIn;
  uint32_t result;
  uint16_t flagsOut;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `ShiftCase`. The count is switched back to decimal because `std::hex` stays in force on the
// stream.
void PrintTo(const ShiftCase& c, std::ostream* os) {
  *os << "op" << c.op << (c.word ? "-word-" : "-byte-") << std::hex << c.value << "-by" << std::dec << c.count
      << "-flags" << std::hex << c.flagsIn;
}

class ShiftFlags : public CpuTest, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(ShiftFlags, ResultAndFlags) {
  const ShiftCase& c = GetParam();
  // Seeding the flags lets a case tell a cleared flag from an untouched one.
  cpu.flags = static_cast<uint16_t>(Cpu::kAlwaysOne | c.flagsIn);
  EXPECT_EQ(cpu.shift(c.op, c.value, c.count, c.word), c.result);
  // Equality, not a bit test, so a stray extra flag fails as well as a missing one.
  EXPECT_EQ(cpu.flags & kArithmetic, c.flagsOut);
}

// For left shifts OF is CF xor the result's top bit: 0x40 by 1 gives 0x80 with CF clear, so OF is
// set. Counts equal to the width still move the last bit into CF (0x01 by 8), while one more
// leaves CF clear.
INSTANTIATE_TEST_SUITE_P(
    Shifts, ShiftFlags,
    ::testing::Values(ShiftCase{Cpu::kShl, 0x81, 1, false, AF, 0x02, CF | OF | AF},  // AF is never touched
                      ShiftCase{Cpu::kShl, 0x81, 0, false, CF | ZF, 0x81, CF | ZF},
                      ShiftCase{Cpu::kShl, 0x01, 8, false, 0, 0x00, CF | OF | ZF | PF},
                      ShiftCase{Cpu::kShl, 0x01, 9, false, CF, 0x00, ZF | PF},
                      ShiftCase{Cpu::kShl, 0x0001, 16, true, 0, 0x0000, CF | OF | ZF | PF},
                      ShiftCase{Cpu::kShl, 0x0001, 31, true, CF, 0x0000, ZF | PF},
                      ShiftCase{Cpu::kShl, 0x01, 32, false, CF | SF, 0x01, CF | SF},  // masks to 0: nothing changes
                      ShiftCase{Cpu::kShl, 0x01, 33, false, CF | ZF | AF, 0x02, AF},  // masks to 1
                      ShiftCase{Cpu::kSal, 0x40, 1, false, 0, 0x80, OF | SF},
                      ShiftCase{Cpu::kShr, 0x81, 1, false, OF, 0x40, CF},  // OF cleared, not the old top bit
                      ShiftCase{Cpu::kShr, 0x80, 8, false, 0, 0x00, CF | ZF | PF},
                      ShiftCase{Cpu::kShr, 0xFF, 9, false, CF, 0x00, ZF | PF},
                      ShiftCase{Cpu::kShr, 0x8000, 16, true, 0, 0x0000, CF | ZF | PF},
                      ShiftCase{Cpu::kShr, 0xFFFF, 33, true, 0, 0x7FFF, CF | PF},
                      ShiftCase{Cpu::kSar, 0x80, 1, false, OF, 0xC0, SF | PF},
                      ShiftCase{Cpu::kSar, 0x80, 8, false, 0, 0xFF, CF | SF | PF},
                      ShiftCase{Cpu::kSar, 0x40, 31, false, CF, 0x00, ZF | PF},
                      ShiftCase{Cpu::kSar, 0x8001, 1, true, 0, 0xC000, CF | SF | PF},
                      ShiftCase{Cpu::kSar, 0x8000, 16, true, 0, 0xFFFF, CF | SF | PF}));

// RCL and RCR rotate through CF, so a byte comes round after 9 steps and a word after 17. RCR of
// 0x02 by 31 is therefore 31 - 27 = 4 steps: bit 1 passes through CF and ends at bit 6, 0x40. For
// right rotates OF is the xor of the result's top two bits, here 0 and 1.
INSTANTIATE_TEST_SUITE_P(
    Rotates, ShiftFlags,
    ::testing::Values(
        ShiftCase{Cpu::kRol, 0x81, 1, false, 0, 0x03, CF | OF},
        ShiftCase{Cpu::kRol, 0x81, 8, false, ZF | AF | PF, 0x81, CF | ZF | AF | PF},  // S, Z, P kept
        ShiftCase{Cpu::kRol, 0x01, 16, false, 0, 0x01, CF | OF}, ShiftCase{Cpu::kRol, 0x01, 32, false, OF, 0x01, OF},
        ShiftCase{Cpu::kRor, 0x01, 1, false, 0, 0x80, CF | OF}, ShiftCase{Cpu::kRor, 0x0001, 16, true, CF, 0x0001, 0},
        ShiftCase{Cpu::kRor, 0x0001, 33, true, 0, 0x8000, CF | OF},
        ShiftCase{Cpu::kRcl, 0x80, 1, false, 0, 0x00, CF | OF},   // zero result, ZF untouched
        ShiftCase{Cpu::kRcl, 0x00, 9, false, CF, 0x00, CF | OF},  // nine-bit rotation comes round
        ShiftCase{Cpu::kRcl, 0x4000, 1, true, CF, 0x8001, OF}, ShiftCase{Cpu::kRcr, 0x01, 1, false, CF, 0x80, CF | OF},
        ShiftCase{Cpu::kRcr, 0x0000, 17, true, CF, 0x0000, CF}, ShiftCase{Cpu::kRcr, 0x02, 31, false, 0, 0x40, OF}));

TEST_F(CpuTest, ShiftInstructionForms) {
  // MOV CL,33; MOV AL,81; SHL AL,CL (D2 E0) shifts by one
  runOk({0xB1, 0x21, 0xB0, 0x81, 0xD2, 0xE0});
  // Masked because the code loads only AL; AH is not part of the check.
  EXPECT_EQ(cpu.regs[Cpu::kAX] & 0xFF, 0x02);
  EXPECT_EQ(cpu.flags & (Cpu::kCF | Cpu::kOF), Cpu::kCF | Cpu::kOF);

  // MOV CL,32; STC; SHL AL,CL leaves AL and CF
  runOk({0xB1, 0x20, 0xB0, 0x81, 0xF9, 0xD2, 0xE0});
  EXPECT_EQ(cpu.regs[Cpu::kAX] & 0xFF, 0x81);
  // STC runs just before the shift, so CF survives only if a masked count of zero skips the flag
  // update.
  EXPECT_TRUE(cpu.flags & Cpu::kCF);

  // MOV WORD [0300],8421; ROR WORD [0300],1 (D1 0E); SHR WORD [0300],4 (C1 2E .. 04)
  runOk({0xC7, 0x06, 0x00, 0x03, 0x21, 0x84, 0xD1, 0x0E, 0x00, 0x03, 0xC1, 0x2E, 0x00, 0x03, 0x04});
  // The rotate carries bit 0 of 8421 round to bit 15, giving C210 for the shift to read back from
  // memory.
  EXPECT_EQ(cpu.read16(0, 0x0300), 0x0C21);  // C210 >> 4

  // MOV BL,F0; SAR BL,3 (C0 FB 03)
  runOk({0xB3, 0xF0, 0xC0, 0xFB, 0x03});
  // The sign bit fills from the left: F0 is -16, and -16 / 8 = -2, which is FE.
  EXPECT_EQ(cpu.regs[Cpu::kBX] & 0xFF, 0xFE);
}

}  // namespace
}  // namespace quib::test
