// SPDX-License-Identifier: GPL-3.0-or-later
// String instructions, repeat prefixes, direction and segment overrides.

#include <string>

#include "sound/cpu8086_fixture.h"

namespace quib::test {
namespace {

using Cpu = Cpu8086;

class StringTest : public CpuTest {
 protected:
  static constexpr uint16_t kSource = 0x2000;
  static constexpr uint16_t kDestination = 0x3000;

  void SetUp() override {
    cpu.sregs[Cpu::kDS] = kSource;
    cpu.sregs[Cpu::kES] = kDestination;
    cpu.regs[Cpu::kSI] = 0x0010;
    cpu.regs[Cpu::kDI] = 0x0020;
  }

  void source(const std::string& bytes) { poke(kSource, 0x0010, {bytes.begin(), bytes.end()}); }
  void destination(const std::string& bytes) { poke(kDestination, 0x0020, {bytes.begin(), bytes.end()}); }
  std::string destinationText(uint16_t off, int count) const {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>(peek(kDestination, static_cast<uint16_t>(off + i)));
    return text;
  }
};

TEST_F(StringTest, RepMovsCopiesCxElements) {
  source("abcdef");
  cpu.regs[Cpu::kCX] = 4;
  runOk({0xF3, 0xA4});
  EXPECT_EQ(destinationText(0x0020, 5), std::string("abcd") + '\0');
  EXPECT_EQ(cpu.regs[Cpu::kCX], 0);
  EXPECT_EQ(cpu.regs[Cpu::kSI], 0x0014);
  EXPECT_EQ(cpu.regs[Cpu::kDI], 0x0024);
}

TEST_F(StringTest, RepWithZeroCountDoesNothing) {
  source("abcd");
  cpu.regs[Cpu::kCX] = 0;
  runOk({0xF3, 0xA4, 0xF2, 0xAE});  // REP MOVSB; REPNE SCASB
  EXPECT_EQ(peek(kDestination, 0x0020), 0);
  EXPECT_EQ(cpu.regs[Cpu::kSI], 0x0010);
  EXPECT_EQ(cpu.regs[Cpu::kDI], 0x0020);
  EXPECT_EQ(cpu.regs[Cpu::kCX], 0);
}

TEST_F(StringTest, WordMovesBackwardWithDirectionFlag) {
  source("ABCDEF");
  cpu.regs[Cpu::kSI] = 0x0014;  // last word "EF"
  cpu.regs[Cpu::kDI] = 0x0024;
  cpu.regs[Cpu::kCX] = 3;
  runOk({0xFD, 0xF3, 0xA5, 0xFC});  // STD; REP MOVSW; CLD
  EXPECT_EQ(destinationText(0x0020, 6), "ABCDEF");
  EXPECT_EQ(cpu.regs[Cpu::kSI], 0x000E);
  EXPECT_EQ(cpu.regs[Cpu::kDI], 0x001E);
}

TEST_F(StringTest, RepeCmpsStopsAtFirstDifference) {
  source("abXdefgh");
  destination("abcdefgh");
  cpu.regs[Cpu::kCX] = 8;
  runOk({0xF3, 0xA6});
  EXPECT_EQ(cpu.regs[Cpu::kCX], 5);
  EXPECT_EQ(cpu.regs[Cpu::kSI], 0x0013);
  EXPECT_EQ(cpu.regs[Cpu::kDI], 0x0023);
  EXPECT_FALSE(cpu.flags & Cpu::kZF);
  EXPECT_TRUE(cpu.flags & Cpu::kCF) << "'X' is below 'c'";
}

TEST_F(StringTest, ScasWithEachPrefix) {
  struct Case {
    uint8_t prefix;  // 0 for none
    uint16_t cx, cxOut, diOut;
    bool zf;
  };
  // Scanning "aaxa" for 'a'.
  const Case cases[] = {
      {0xF2, 10, 9, 0x0021, true},   // REPNE stops at the first match
      {0xF3, 10, 7, 0x0023, false},  // REPE stops at 'x'
      {0xF3, 2, 0, 0x0022, true},    // REPE runs out of count while equal
      {0x00, 10, 10, 0x0021, true},  // once, CX untouched
  };
  destination("aaxa");
  for (const Case& c : cases) {
    cpu.regs[Cpu::kAX] = 'a';
    cpu.regs[Cpu::kDI] = 0x0020;
    cpu.regs[Cpu::kCX] = c.cx;
    std::vector<uint8_t> code = {0xAE};
    if (c.prefix) code.insert(code.begin(), c.prefix);
    runOk(code);
    EXPECT_EQ(cpu.regs[Cpu::kCX], c.cxOut) << "prefix " << int{c.prefix};
    EXPECT_EQ(cpu.regs[Cpu::kDI], c.diOut) << "prefix " << int{c.prefix};
    EXPECT_EQ((cpu.flags & Cpu::kZF) != 0, c.zf) << "prefix " << int{c.prefix};
  }
}

TEST_F(StringTest, StosAndLods) {
  cpu.regs[Cpu::kAX] = 0x4241;
  cpu.regs[Cpu::kCX] = 2;
  runOk({0xF3, 0xAB, 0xAA});  // REP STOSW; STOSB
  EXPECT_EQ(destinationText(0x0020, 5), "ABABA");
  EXPECT_EQ(cpu.regs[Cpu::kDI], 0x0025);
  EXPECT_EQ(cpu.regs[Cpu::kSI], 0x0010);

  source("xyz");
  runOk({0xAD, 0xAC});                    // LODSW; LODSB
  EXPECT_EQ(cpu.regs[Cpu::kAX], 0x797A);  // AH from the word, AL 'z'
  EXPECT_EQ(cpu.regs[Cpu::kSI], 0x0013);
  EXPECT_EQ(cpu.regs[Cpu::kDI], 0x0025);
}

TEST_F(StringTest, OverrideMovesTheSourceOnly) {
  poke(0x4000, 0x0010, {'C', 'S'});
  cpu.regs[Cpu::kCX] = 2;
  // CS-relative source: code runs at segment 4000 so that CS:SI finds the bytes.
  poke(0x4000, 0x0100, {0x2E, 0xF3, 0xA4, 0xCB});  // CS: REP MOVSB; RETF
  ASSERT_TRUE(cpu.callInterrupt(0x4000, 0x0100, 100)) << cpu.error;
  EXPECT_EQ(destinationText(0x0020, 2), "CS");

  // Prefixes in either order, and an ES override of LODS.
  destination("E");
  cpu.regs[Cpu::kSI] = 0x0020;
  runOk({0xF3, 0x26, 0xAC});  // REP ES: LODSB with CX = 0 does nothing
  EXPECT_EQ(cpu.regs[Cpu::kAX] & 0xFF, 0);
  runOk({0x26, 0xAC});
  EXPECT_EQ(cpu.regs[Cpu::kAX] & 0xFF, 'E');
}

TEST_F(StringTest, RepeatPrefixOnOtherInstructionsHasNoEffect) {
  cpu.regs[Cpu::kCX] = 5;
  cpu.regs[Cpu::kAX] = 0;
  runOk({0xF3, 0x40, 0xF2, 0x40});  // REP INC AX; REPNE INC AX
  EXPECT_EQ(cpu.regs[Cpu::kAX], 2);
  EXPECT_EQ(cpu.regs[Cpu::kCX], 5);
}

TEST_F(StringTest, OverridesOfMemoryOperands) {
  cpu.sregs[Cpu::kSS] = 0x5000;
  cpu.regs[Cpu::kBX] = 0x0040;
  cpu.regs[Cpu::kBP] = 0x0040;
  poke(kSource, 0x0040, {0x11});
  poke(kDestination, 0x0040, {0x22});
  poke(0x5000, 0x0040, {0x33});
  poke(kSource, 0x0050, {0x44});
  poke(kDestination, 0x0050, {0x55});
  poke(kSource, 0x0045, {0x66});
  poke(kDestination, 0x0045, {0x77});
  struct Case {
    std::vector<uint8_t> code;
    uint8_t al;
  };
  const Case cases[] = {
      {{0x8A, 0x07}, 0x11},              // MOV AL,[BX]: DS
      {{0x26, 0x8A, 0x07}, 0x22},        // ES:[BX]
      {{0x8A, 0x46, 0x00}, 0x33},        // [BP+0]: SS
      {{0x3E, 0x8A, 0x46, 0x00}, 0x11},  // DS:[BP+0]
      {{0xA0, 0x50, 0x00}, 0x44},        // MOV AL,[0050]: DS
      {{0x26, 0xA0, 0x50, 0x00}, 0x55},  // ES:[0050]
      {{0xB0, 0x05, 0xD7}, 0x66},        // XLAT: DS:[BX+AL]
      {{0xB0, 0x05, 0x26, 0xD7}, 0x77},  // ES: XLAT
      {{0x36, 0x26, 0x8A, 0x07}, 0x22},  // the last override wins
  };
  for (const Case& c : cases) {
    runOk(c.code);
    EXPECT_EQ(cpu.regs[Cpu::kAX] & 0xFF, c.al) << "first byte " << int{c.code[0]};
  }
  // MOV [0060],AX through a segment override; the stack still uses SS.
  cpu.regs[Cpu::kAX] = 0xBEEF;
  runOk({0x26, 0xA3, 0x60, 0x00, 0x26, 0x50, 0x26, 0x5A});  // ES: MOV [0060],AX; ES: PUSH AX; ES: POP DX
  EXPECT_EQ(cpu.read16(kDestination, 0x0060), 0xBEEF);
  EXPECT_EQ(cpu.regs[Cpu::kDX], 0xBEEF);
  // The pushed word sits below the FLAGS word RETF left and the return address it popped.
  const auto pushedAt = static_cast<uint16_t>(cpu.regs[Cpu::kSP] - 6);
  EXPECT_EQ(cpu.read16(0x5000, pushedAt), 0xBEEF);
  EXPECT_NE(cpu.read16(kDestination, pushedAt), 0xBEEF);
}

}  // namespace
}  // namespace quib::test
