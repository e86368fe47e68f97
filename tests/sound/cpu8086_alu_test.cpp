// SPDX-License-Identifier: GPL-3.0-or-later
// Arithmetic and logic flags, INC/DEC, condition codes and operand decoding.

#include <ostream>

#include "sound/cpu8086_fixture.h"

namespace quib::test {
namespace {

using Cpu = Cpu8086;
constexpr uint16_t CF = Cpu::kCF, PF = Cpu::kPF, AF = Cpu::kAF, ZF = Cpu::kZF, SF = Cpu::kSF, OF = Cpu::kOF;

struct AluCase {
  int op;
  uint32_t a, b;
  bool word;
  uint16_t flagsIn;
  uint32_t result;
  uint16_t flagsOut;
};

void PrintTo(const AluCase& c, std::ostream* os) {
  *os << "op" << c.op << (c.word ? "-word-" : "-byte-") << std::hex << c.a << "-" << c.b << "-flags" << c.flagsIn;
}

class AluFlags : public CpuTest, public ::testing::WithParamInterface<AluCase> {};

TEST_P(AluFlags, ResultAndArithmeticFlags) {
  const AluCase& c = GetParam();
  cpu.flags = static_cast<uint16_t>(Cpu::kAlwaysOne | Cpu::kDF | c.flagsIn);
  EXPECT_EQ(cpu.alu(c.op, c.a, c.b, c.word), c.result);
  EXPECT_EQ(cpu.flags & kArithmetic, c.flagsOut);
  EXPECT_EQ(cpu.flags & ~kArithmetic, Cpu::kAlwaysOne | Cpu::kDF) << "other bits are untouched";
}

INSTANTIATE_TEST_SUITE_P(Table, AluFlags,
                         ::testing::Values(AluCase{Cpu::kAdd, 0x01, 0x0F, false, 0, 0x10, AF},
                                           AluCase{Cpu::kAdd, 0xFF, 0x01, false, 0, 0x00, CF | AF | ZF | PF},
                                           AluCase{Cpu::kAdd, 0x7F, 0x01, false, 0, 0x80, AF | SF | OF},
                                           AluCase{Cpu::kAdd, 0x8000, 0x8000, true, 0, 0x0000, CF | OF | ZF | PF},
                                           // Parity looks at the low byte only, zero at the whole word.
                                           AluCase{Cpu::kAdd, 0x00FF, 0x0001, true, 0, 0x0100, AF | PF},
                                           AluCase{Cpu::kAdd, 0x1FF, 0x101, false, CF, 0x00,
                                                   CF | AF | ZF | PF},  // operands masked first
                                           AluCase{Cpu::kAdc, 0x80, 0x80, false, CF, 0x01, CF | OF},
                                           AluCase{Cpu::kAdc, 0xFFFF, 0x0000, true, CF, 0x0000, CF | AF | ZF | PF},
                                           AluCase{Cpu::kSub, 0x00, 0x01, false, 0, 0xFF, CF | AF | SF | PF},
                                           AluCase{Cpu::kSub, 0x80, 0x01, false, 0, 0x7F, OF | AF},
                                           AluCase{Cpu::kSbb, 0x05, 0x05, false, CF, 0xFF, CF | AF | SF | PF},
                                           // The borrow added to 0xFF carries out of the byte.
                                           AluCase{Cpu::kSbb, 0x00, 0xFF, false, CF, 0x00, CF | AF | ZF | PF},
                                           AluCase{Cpu::kCmp, 0x03, 0x03, false, CF, 0x00, ZF | PF},
                                           AluCase{Cpu::kCmp, 0x0000, 0x8000, true, 0, 0x8000, CF | OF | SF | PF},
                                           AluCase{Cpu::kAnd, 0xF0, 0x0F, false, CF | OF | AF, 0x00, AF | ZF | PF},
                                           AluCase{Cpu::kOr, 0x80, 0x01, false, CF | OF, 0x81, SF | PF},
                                           AluCase{Cpu::kXor, 0xFFFF, 0x00FF, true, ZF, 0xFF00, SF | PF}));

TEST_F(CpuTest, IncAndDecKeepCarry) {
  struct Case {
    std::vector<uint8_t> code;
    uint16_t result;
    uint16_t flagsOut;
  };
  const Case cases[] = {
      {{0xF9, 0xB8, 0xFF, 0xFF, 0x40}, 0x0000, CF | ZF | AF | PF},  // STC; MOV AX,FFFF; INC AX
      {{0xF8, 0xB8, 0xFF, 0xFF, 0x40}, 0x0000, ZF | AF | PF},       // CLC; ...
      {{0xF8, 0xB8, 0x00, 0x00, 0x48}, 0xFFFF, SF | AF | PF},       // CLC; MOV AX,0; DEC AX
      {{0xF9, 0xB8, 0x00, 0x80, 0x48}, 0x7FFF, CF | OF | AF | PF},  // STC; MOV AX,8000; DEC AX
      // STC; MOV BYTE [0100],7F; INC BYTE [0100]; MOV AL,[0100]
      {{0xF9, 0xC6, 0x06, 0x00, 0x01, 0x7F, 0xFE, 0x06, 0x00, 0x01, 0xA0, 0x00, 0x01}, 0x0080, CF | OF | SF | AF},
      // CLC; MOV WORD [0100],1; DEC WORD [0100]; MOV AX,[0100]
      {{0xF8, 0xC7, 0x06, 0x00, 0x01, 0x01, 0x00, 0xFF, 0x0E, 0x00, 0x01, 0xA1, 0x00, 0x01}, 0x0000, ZF | PF},
  };
  for (const Case& c : cases) {
    cpu.regs[Cpu::kAX] = 0;
    runOk(c.code);
    EXPECT_EQ(cpu.regs[Cpu::kAX], c.result);
    EXPECT_EQ(cpu.flags & kArithmetic, c.flagsOut) << "case with result " << c.result;
  }
}

TEST_F(CpuTest, ConditionCodes) {
  // Bit cc of `taken` is set when condition cc holds for `flags`.
  struct Case {
    uint16_t flags;
    uint16_t taken;
  };
  const Case cases[] = {
      {0, 0xAAAA}, {CF, 0xAA66}, {SF, 0x59AA}, {SF | OF, 0xA9A9}, {ZF | PF, 0x665A},
  };
  for (const Case& c : cases) {
    cpu.flags = static_cast<uint16_t>(c.flags | Cpu::kAlwaysOne);
    for (int cc = 0; cc < 16; ++cc)
      EXPECT_EQ(cpu.cond(cc), ((c.taken >> cc) & 1) != 0) << "flags " << c.flags << " cc " << cc;
  }
}

TEST_F(CpuTest, ConditionalJumpsUseTheCondition) {
  // CMP AL,5 with AL=3; JB +2 skips MOV BL,1; then JA +2 is not taken, MOV BH,1 runs.
  runOk({0xB0, 0x03, 0x3C, 0x05, 0x72, 0x02, 0xB3, 0x01, 0x77, 0x02, 0xB7, 0x01});
  EXPECT_EQ(cpu.regs[Cpu::kBX], 0x0100);
}

TEST_F(CpuTest, LoopInstructions) {
  // MOV CX,5; INC AX; LOOP -3
  cpu.regs[Cpu::kAX] = 0;
  runOk({0xB9, 0x05, 0x00, 0x40, 0xE2, 0xFD});
  EXPECT_EQ(cpu.regs[Cpu::kAX], 5);
  EXPECT_EQ(cpu.regs[Cpu::kCX], 0);

  // LOOPNZ stops once ZF is set: MOV CX,10; MOV AL,3; DEC AL; LOOPNZ -4
  runOk({0xB9, 0x0A, 0x00, 0xB0, 0x03, 0xFE, 0xC8, 0xE0, 0xFC});
  EXPECT_EQ(cpu.regs[Cpu::kCX], 7);
  // LOOPZ runs on while ZF stays set: MOV CX,10; MOV AL,0; CMP AL,0; LOOPZ -4
  runOk({0xB9, 0x0A, 0x00, 0xB0, 0x00, 0x3C, 0x00, 0xE1, 0xFC});
  EXPECT_EQ(cpu.regs[Cpu::kCX], 0);

  // JCXZ jumps with CX = 0 and leaves CX alone: MOV CX,0; JCXZ +2; MOV BL,1; RETF
  cpu.regs[Cpu::kBX] = 0;
  runOk({0xB9, 0x00, 0x00, 0xE3, 0x02, 0xB3, 0x01});
  EXPECT_EQ(cpu.regs[Cpu::kBX], 0);
  EXPECT_EQ(cpu.regs[Cpu::kCX], 0);
}

TEST_F(CpuTest, DecodeAddressingModes) {
  struct Case {
    std::vector<uint8_t> bytes;
    int segOverride;
    int mod;
    uint16_t seg;
    uint16_t off;
  };
  cpu.regs[Cpu::kBX] = 0x1000;
  cpu.regs[Cpu::kSI] = 0x0020;
  cpu.regs[Cpu::kDI] = 0x0300;
  cpu.regs[Cpu::kBP] = 0x4000;
  cpu.sregs[Cpu::kES] = 0x0300;
  cpu.sregs[Cpu::kSS] = 0x0200;
  cpu.sregs[Cpu::kDS] = 0x0100;
  const Case cases[] = {
      {{0x00}, -1, 0, 0x0100, 0x1020},
      {{0x01}, -1, 0, 0x0100, 0x1300},
      {{0x02}, -1, 0, 0x0200, 0x4020},
      {{0x03}, -1, 0, 0x0200, 0x4300},
      {{0x04}, -1, 0, 0x0100, 0x0020},
      {{0x05}, -1, 0, 0x0100, 0x0300},
      {{0x06, 0x34, 0x12}, -1, 0, 0x0100, 0x1234},
      {{0x07}, -1, 0, 0x0100, 0x1000},
      {{0x46, 0xFF}, -1, 1, 0x0200, 0x3FFF},        // BP - 1, stack segment
      {{0x87, 0x00, 0xF0}, -1, 2, 0x0100, 0x0000},  // BX + F000 wraps
      {{0x46, 0xFF}, Cpu::kES, 1, 0x0300, 0x3FFF},
      {{0x06, 0x34, 0x12}, Cpu::kSS, 0, 0x0200, 0x1234},
      {{0xC3}, Cpu::kES, 3, 0, 0},
  };
  for (const Case& c : cases) {
    poke(kCodeSegment, 0, c.bytes);
    cpu.sregs[Cpu::kCS] = kCodeSegment;
    cpu.ip = 0;
    cpu.segOverride = c.segOverride;
    const Cpu::ModRM m = cpu.decode();
    EXPECT_EQ(m.mod, c.mod);
    EXPECT_EQ(m.seg, c.seg) << "modrm " << int{c.bytes[0]};
    EXPECT_EQ(m.off, c.off) << "modrm " << int{c.bytes[0]};
    EXPECT_EQ(cpu.ip, c.bytes.size()) << "displacement consumed";
  }
}

TEST_F(CpuTest, AluInstructionForms) {
  // MOV BX,0200; MOV WORD [BX],1234; ADD [BX],AX (AX=0101); SUB AL,[BX]; ADD CX, imm8 -1 (83 C1 FF);
  // CMP WORD [BX],0 leaves memory; OR AX, imm16
  cpu.regs[Cpu::kAX] = 0x0101;
  cpu.regs[Cpu::kCX] = 0x0010;
  runOk({0xBB, 0x00, 0x02, 0xC7, 0x07, 0x34, 0x12, 0x01, 0x07, 0x2A,
         0x07, 0x83, 0xC1, 0xFF, 0x83, 0x3F, 0x00, 0x0D, 0x00, 0xF0});
  EXPECT_EQ(cpu.read16(0, 0x0200), 0x1335);
  EXPECT_EQ(cpu.regs[Cpu::kAX], 0xF1CC);  // AL = 01 - 35 = CC, then OR F000
  EXPECT_EQ(cpu.regs[Cpu::kCX], 0x000F);
}

}  // namespace
}  // namespace quib::test
