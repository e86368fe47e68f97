// SPDX-License-Identifier: GPL-3.0-or-later
// Multiply, divide, the ASCII adjusts and group 3's other members.

#include <string>

#include "sound/cpu8086_fixture.h"

namespace quib::test {
namespace {

using Cpu = Cpu8086;

// MOV AX,ax; MOV DX,dx; MOV BX,bx; then the instruction, operand BL or BX.
std::vector<uint8_t> withOperands(uint16_t ax, uint16_t dx, uint16_t bx, std::vector<uint8_t> instruction) {
  std::vector<uint8_t> code = {0xB8, static_cast<uint8_t>(ax), static_cast<uint8_t>(ax >> 8),
                               0xBA, static_cast<uint8_t>(dx), static_cast<uint8_t>(dx >> 8),
                               0xBB, static_cast<uint8_t>(bx), static_cast<uint8_t>(bx >> 8)};
  code.insert(code.end(), instruction.begin(), instruction.end());
  return code;
}

struct MulDivCase {
  const char* name;
  std::vector<uint8_t> instruction;
  uint16_t ax, dx, bx;
  uint16_t axOut, dxOut;  // byte forms leave DX as it was
  bool carryOverflow;     // CF and OF, for the multiplies
  const char* failure;    // null when it succeeds
};

TEST_F(CpuTest, MultiplyAndDivide) {
  const std::vector<uint8_t> mulBL = {0xF6, 0xE3}, mulBX = {0xF7, 0xE3}, imulBL = {0xF6, 0xEB}, imulBX = {0xF7, 0xEB},
                             divBL = {0xF6, 0xF3}, divBX = {0xF7, 0xF3}, idivBL = {0xF6, 0xFB}, idivBX = {0xF7, 0xFB};
  const MulDivCase cases[] = {
      {"mul byte, wide", mulBL, 0x0080, 0x1111, 0x0002, 0x0100, 0x1111, true, nullptr},
      {"mul byte, narrow", mulBL, 0x0010, 0, 0x000F, 0x00F0, 0, false, nullptr},
      {"mul word", mulBX, 0xFFFF, 0, 0xFFFF, 0x0001, 0xFFFE, true, nullptr},
      {"mul word, narrow", mulBX, 0x0100, 0x5555, 0x00FF, 0xFF00, 0x0000, false, nullptr},
      {"imul byte, fits", imulBL, 0x00FF, 0, 0x0002, 0xFFFE, 0, false, nullptr},
      {"imul byte, overflows", imulBL, 0x0040, 0, 0x0002, 0x0080, 0, true, nullptr},
      {"imul word, overflows", imulBX, 0x8000, 0, 0xFFFF, 0x8000, 0x0000, true, nullptr},
      {"imul word, negative fits", imulBX, 0xFFFD, 0, 0x0004, 0xFFF4, 0xFFFF, false, nullptr},
      {"div byte", divBL, 0x0107, 0, 0x0010, 0x0710, 0, false, nullptr},
      {"div byte overflow", divBL, 0x1000, 0, 0x0010, 0, 0, false, "division overflow"},
      {"div byte by zero", divBL, 0x0001, 0, 0x0000, 0, 0, false, "division by zero"},
      {"div word", divBX, 0x0000, 0x0001, 0x0002, 0x8000, 0x0000, false, nullptr},
      {"div word with remainder", divBX, 0x0007, 0x0000, 0x0003, 0x0002, 0x0001, false, nullptr},
      {"div word overflow", divBX, 0x0000, 0x0002, 0x0002, 0, 0, false, "division overflow"},
      {"div word by zero", divBX, 0x0000, 0x0001, 0x0000, 0, 0, false, "division by zero"},
      {"idiv byte, remainder takes the dividend's sign", idivBL, 0xFFF9, 0, 0x0002, 0xFFFD, 0, false, nullptr},
      {"idiv byte, -128 fits", idivBL, 0xFF80, 0, 0x0001, 0x0080, 0, false, nullptr},
      {"idiv byte, +128 overflows", idivBL, 0x0080, 0, 0x0001, 0, 0, false, "division overflow"},
      {"idiv byte by zero", idivBL, 0x0080, 0, 0x0000, 0, 0, false, "division by zero"},
      {"idiv word", idivBX, 0xFFF9, 0xFFFF, 0xFFFE, 0x0003, 0xFFFF, false, nullptr},
      {"idiv word, -2^31 by -1", idivBX, 0x0000, 0x8000, 0xFFFF, 0, 0, false, "division overflow"},
      {"idiv word, +32768 overflows", idivBX, 0x8000, 0x0000, 0x0001, 0, 0, false, "division overflow"},
      {"idiv word by zero", idivBX, 0x0001, 0x0000, 0x0000, 0, 0, false, "division by zero"},
  };
  for (const MulDivCase& c : cases) {
    SCOPED_TRACE(c.name);
    const bool ok = run(withOperands(c.ax, c.dx, c.bx, c.instruction));
    if (c.failure) {
      EXPECT_FALSE(ok);
      EXPECT_EQ(cpu.error, c.failure);
      continue;
    }
    ASSERT_TRUE(ok) << cpu.error;
    EXPECT_EQ(cpu.regs[Cpu::kAX], c.axOut);
    EXPECT_EQ(cpu.regs[Cpu::kDX], c.dxOut);
    if (c.instruction[1] < 0xF0) {
      EXPECT_EQ((cpu.flags & Cpu::kCF) != 0, c.carryOverflow);
      EXPECT_EQ((cpu.flags & Cpu::kOF) != 0, c.carryOverflow);
    }
  }
}

TEST_F(CpuTest, MultiplyChangesOnlyCarryAndOverflow) {
  // CMP AL,AL sets ZF; MUL BL with a non-zero product leaves it set.
  cpu.regs[Cpu::kBX] = 3;
  runOk({0xB0, 0x05, 0x38, 0xC0, 0xF6, 0xE3});
  EXPECT_EQ(cpu.regs[Cpu::kAX], 15);
  EXPECT_EQ(cpu.flags & kArithmetic, Cpu::kZF | Cpu::kPF);
}

TEST_F(CpuTest, ThreeOperandImul) {
  // MOV BX,0080; IMUL AX,BX,0100 (69 C3 00 01) overflows 16 bits
  runOk({0xBB, 0x80, 0x00, 0x69, 0xC3, 0x00, 0x01});
  EXPECT_EQ(cpu.regs[Cpu::kAX], 0x8000);
  EXPECT_EQ(cpu.flags & (Cpu::kCF | Cpu::kOF), Cpu::kCF | Cpu::kOF);
  // MOV BX,3; IMUL CX,BX,-2 (6B CB FE)
  runOk({0xBB, 0x03, 0x00, 0x6B, 0xCB, 0xFE});
  EXPECT_EQ(cpu.regs[Cpu::kCX], 0xFFFA);
  EXPECT_EQ(cpu.flags & (Cpu::kCF | Cpu::kOF), 0);
  // IMUL DX,[0200],7 with a displacement before the immediate: 6B 16 00 02 07
  cpu.write16(0, 0x0200, 0xFFFF);
  runOk({0x6B, 0x16, 0x00, 0x02, 0x07});
  EXPECT_EQ(cpu.regs[Cpu::kDX], 0xFFF9);
}

TEST_F(CpuTest, NegNotAndTest) {
  struct Case {
    std::vector<uint8_t> code;  // operand in AL/AX, which is shown afterwards
    uint16_t ax;
    uint16_t flagsOut;
  };
  const Case cases[] = {
      {{0xB0, 0x01, 0xF6, 0xD8}, 0x00FF, Cpu::kCF | Cpu::kAF | Cpu::kSF | Cpu::kPF},        // NEG AL of 1
      {{0xB0, 0x00, 0xF9, 0xF6, 0xD8}, 0x0000, Cpu::kZF | Cpu::kPF},                        // NEG 0 clears CF
      {{0xB8, 0x00, 0x80, 0xF7, 0xD8}, 0x8000, Cpu::kCF | Cpu::kOF | Cpu::kSF | Cpu::kPF},  // NEG -32768
      {{0xB8, 0x0F, 0x00, 0xF9, 0xF7, 0xD0}, 0xFFF0, Cpu::kCF},                             // NOT AX: no flags
      {{0xB0, 0x81, 0xF6, 0xC0, 0x80}, 0x0081, Cpu::kSF},                                   // TEST AL,80
      {{0xB8, 0x00, 0x01, 0xF7, 0xC0, 0xFF, 0x00}, 0x0100, Cpu::kZF | Cpu::kPF},            // TEST AX,00FF
  };
  for (const Case& c : cases) {
    cpu.regs[Cpu::kAX] = 0;
    cpu.flags = Cpu::kAlwaysOne;
    runOk(c.code);
    EXPECT_EQ(cpu.regs[Cpu::kAX], c.ax);
    EXPECT_EQ(cpu.flags & kArithmetic, c.flagsOut) << "result " << c.ax;
  }
}

TEST_F(CpuTest, AsciiAdjustMultiplyAndDivide) {
  // MOV AX,002F; AAM 10
  runOk({0xB8, 0x2F, 0x00, 0xD4, 0x0A});
  EXPECT_EQ(cpu.regs[Cpu::kAX], 0x0407);
  EXPECT_EQ(cpu.flags & (Cpu::kZF | Cpu::kSF | Cpu::kPF), 0);
  // AAD 10 undoes it
  runOk({0xD5, 0x0A});
  EXPECT_EQ(cpu.regs[Cpu::kAX], 0x002F);
  // AAD with a sum past 255 keeps the low byte: AX=0x1F10, AAD 16 -> 0x10 + 0x1F0 = 0x200
  runOk({0xB8, 0x10, 0x1F, 0xD5, 0x10});
  EXPECT_EQ(cpu.regs[Cpu::kAX], 0x0000);
  EXPECT_TRUE(cpu.flags & Cpu::kZF);

  EXPECT_FALSE(run({0xD4, 0x00}));
  EXPECT_EQ(cpu.error, "AAM by zero");
}

}  // namespace
}  // namespace quib::test
