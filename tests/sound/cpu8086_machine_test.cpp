// SPDX-License-Identifier: GPL-3.0-or-later
// The machine around the instructions: start state, callInterrupt, address
// wrap, the stack, ports, interrupts and failures.

#include <cstdio>
#include <random>
#include <string>
#include <utility>

#include "sound/cpu8086_fixture.h"

namespace quib::test {
namespace {

using Cpu = Cpu8086;

TEST_F(CpuTest, StartState) {
  EXPECT_EQ(cpu.mem.size(), 0x100000u);
  EXPECT_EQ(cpu.mem[0xF0000], 0xF4);
  EXPECT_EQ(cpu.sregs[Cpu::kSS], 0x9000);
  EXPECT_EQ(cpu.regs[Cpu::kSP], 0xFFFE);
  EXPECT_EQ(cpu.flags, 0x0002);
  EXPECT_EQ(cpu.segOverride, -1);
  EXPECT_FALSE(cpu.portIn);
  EXPECT_FALSE(cpu.portOut);
}

TEST_F(CpuTest, IretReturnsThroughTheTrap) {
  poke(kCodeSegment, 0, {0xCF});
  EXPECT_FALSE(cpu.callInterrupt(kCodeSegment, 0, 1));
  EXPECT_EQ(cpu.error, "step limit reached");

  Cpu fresh;
  fresh.mem[physical(kCodeSegment, 0)] = 0xCF;
  fresh.flags = 0x0002 | Cpu::kCF;
  ASSERT_TRUE(fresh.callInterrupt(kCodeSegment, 0, 2)) << fresh.error;
  EXPECT_EQ(fresh.regs[Cpu::kSP], 0xFFFE);
  EXPECT_EQ(fresh.flags, 0x0002 | Cpu::kCF);
  EXPECT_EQ(fresh.sregs[Cpu::kCS], Cpu::kTrapSegment);
  EXPECT_TRUE(fresh.error.empty());
}

TEST_F(CpuTest, RetfReachesTheTrapLeavingFlagsOnTheStack) {
  runOk({});
  EXPECT_EQ(cpu.regs[Cpu::kSP], 0xFFFC);
  EXPECT_EQ(cpu.read16(0x9000, 0xFFFC), 0x0002);
}

TEST_F(CpuTest, StepLimit) {
  poke(kCodeSegment, 0, {0x40, 0xEB, 0xFD});  // INC AX; JMP -3
  EXPECT_FALSE(cpu.callInterrupt(kCodeSegment, 0, 0));
  EXPECT_EQ(cpu.error, "step limit reached");
  EXPECT_EQ(cpu.regs[Cpu::kAX], 0);

  EXPECT_FALSE(cpu.callInterrupt(kCodeSegment, 0, 11));
  EXPECT_EQ(cpu.error, "step limit reached");
  EXPECT_EQ(cpu.regs[Cpu::kAX], 6) << "exactly 11 instructions ran";
}

TEST_F(CpuTest, RepeatedIterationsCountAgainstTheStepLimit) {
  // REP STOSB of 100 bytes, RETF, HLT: 102 steps' worth, though REP is one step().
  cpu.sregs[Cpu::kES] = 0x3000;
  for (long limit : {101L, 102L}) {
    cpu.regs[Cpu::kCX] = 100;
    cpu.regs[Cpu::kDI] = 0;
    EXPECT_EQ(run({0xF3, 0xAA}, limit), limit == 102) << limit;
    EXPECT_EQ(cpu.regs[Cpu::kCX], 0) << "the instruction itself runs in full";
  }
  cpu.regs[Cpu::kCX] = 0;
  EXPECT_TRUE(run({0xF3, 0xAA}, 3)) << "a REP with nothing to do is one step";
}

TEST_F(CpuTest, HaltElsewhereFailsWithoutMessage) {
  EXPECT_FALSE(run({0xF4}));
  EXPECT_TRUE(cpu.halted);
  EXPECT_TRUE(cpu.error.empty());
  // The next call starts afresh.
  EXPECT_TRUE(run({}));
  EXPECT_TRUE(cpu.error.empty());
}

TEST_F(CpuTest, StatePersistsBetweenCalls) {
  runOk({0xB9, 0x34, 0x12, 0xC6, 0x06, 0x00, 0x05, 0x99});  // MOV CX,1234; MOV BYTE [0500],99
  runOk({0x41});                                            // INC CX
  EXPECT_EQ(cpu.regs[Cpu::kCX], 0x1235);
  EXPECT_EQ(cpu.mem[0x0500], 0x99);
}

TEST_F(CpuTest, OffsetAndPhysicalWrap) {
  cpu.mem[physical(0x2000, 0xFFFF)] = 0x34;
  cpu.mem[physical(0x2000, 0x0000)] = 0x12;
  EXPECT_EQ(cpu.read16(0x2000, 0xFFFF), 0x1234);
  cpu.write16(0x3000, 0xFFFF, 0xBEEF);
  EXPECT_EQ(cpu.mem[physical(0x3000, 0xFFFF)], 0xEF);
  EXPECT_EQ(cpu.mem[physical(0x3000, 0x0000)], 0xBE);

  // FFFF:0010 is past the top of memory and lands on physical 0.
  cpu.write16(0xFFFF, 0x0010, 0xCAFE);
  EXPECT_EQ(cpu.mem[0], 0xFE);
  EXPECT_EQ(cpu.mem[1], 0xCA);
  EXPECT_EQ(cpu.read16(0xFFFF, 0x000F), 0xFE00 | cpu.mem[0xFFFFF]);

  // Through instructions: MOV DS,2000 via AX; MOV AX,[FFFF]
  runOk({0xB8, 0x00, 0x20, 0x8E, 0xD8, 0xA1, 0xFF, 0xFF});
  EXPECT_EQ(cpu.regs[Cpu::kAX], 0x1234);

  // IP wraps within the code segment: NOP at FFFF, RETF at 0000.
  poke(0x4000, 0xFFFF, {0x90, 0xCB});
  EXPECT_TRUE(cpu.callInterrupt(0x4000, 0xFFFF, 10)) << cpu.error;
}

TEST_F(CpuTest, StackInstructions) {
  // PUSH SP stores the value from before the push: MOV CX,SP after the POP sees the same.
  runOk({0x54, 0x5B, 0x89, 0xE1});  // PUSH SP; POP BX; MOV CX,SP
  EXPECT_EQ(cpu.regs[Cpu::kBX], cpu.regs[Cpu::kCX]);
  // POP SP keeps the popped word: MOV CX,SP; PUSH 7000; POP SP; MOV BX,SP; MOV SP,CX
  runOk({0x89, 0xE1, 0x68, 0x00, 0x70, 0x5C, 0x89, 0xE3, 0x89, 0xCC});
  EXPECT_EQ(cpu.regs[Cpu::kBX], 0x7000);

  cpu.regs[Cpu::kSP] = 0x8000;
  cpu.regs[Cpu::kAX] = 1;
  cpu.regs[Cpu::kCX] = 2;
  cpu.regs[Cpu::kDX] = 3;
  cpu.regs[Cpu::kBX] = 4;
  cpu.regs[Cpu::kBP] = 6;
  cpu.regs[Cpu::kSI] = 7;
  cpu.regs[Cpu::kDI] = 8;
  // PUSHA; then clobber all and POPA
  runOk({0x60, 0xB8, 0, 0, 0xB9, 0, 0, 0xBA, 0, 0, 0xBB, 0, 0, 0xBD, 0, 0, 0xBE, 0, 0, 0xBF, 0, 0, 0x61});
  const uint16_t frame = 0x8000 - 6 - 16;  // below the interrupt frame
  EXPECT_EQ(cpu.read16(0x9000, frame + 6), 0x8000 - 6) << "SP as it was before PUSHA";
  EXPECT_EQ(cpu.read16(0x9000, frame), 8);
  for (int r : {Cpu::kAX, Cpu::kCX, Cpu::kDX, Cpu::kBX, Cpu::kBP, Cpu::kSI, Cpu::kDI})
    EXPECT_EQ(cpu.regs[r], r + 1) << "register " << r;

  // PUSH imm8 sign-extends; POP r/m16 forms its address first; push/pop segment registers.
  runOk({0x6A, 0x80, 0x8F, 0x06, 0x00, 0x06, 0x0E, 0x1F, 0x1E,
         0x07});  // PUSH -128; POP [0600]; PUSH CS; POP DS; PUSH DS; POP ES
  EXPECT_EQ(cpu.read16(0, 0x0600), 0xFF80);
  EXPECT_EQ(cpu.sregs[Cpu::kDS], kCodeSegment);
  EXPECT_EQ(cpu.sregs[Cpu::kES], kCodeSegment);
}

TEST_F(CpuTest, FlagTransfers) {
  // PUSH FFFF; POPF; PUSHF; POP AX
  runOk({0x68, 0xFF, 0xFF, 0x9D, 0x9C, 0x58});
  EXPECT_EQ(cpu.regs[Cpu::kAX], 0x0FD7);
  // MOV AH,FF; SAHF keeps the high byte; LAHF
  cpu.flags = 0x0002 | Cpu::kDF;
  runOk({0xB4, 0xFF, 0x9E, 0xB4, 0x00, 0x9F});
  EXPECT_EQ(cpu.flags, 0x0002 | Cpu::kDF | 0xD5);
  EXPECT_EQ(cpu.regs[Cpu::kAX] >> 8, 0xD7);
  // POPF with zero keeps bit 1; CMC, CLI, STI
  runOk({0x6A, 0x00, 0x9D, 0xF5, 0xFB});
  EXPECT_EQ(cpu.flags, 0x0002 | Cpu::kCF | Cpu::kIF);
  runOk({0xFA});
  EXPECT_EQ(cpu.flags & Cpu::kIF, 0);
}

TEST_F(CpuTest, CallsJumpsAndReturns) {
  // CALL +2; INC AX; RETF; the routine: MOV BX,1; RET
  cpu.regs[Cpu::kAX] = 0;
  runOk({0xE8, 0x02, 0x00, 0x40, 0xCB, 0xBB, 0x01, 0x00, 0xC3});
  EXPECT_EQ(cpu.regs[Cpu::kAX], 1);
  EXPECT_EQ(cpu.regs[Cpu::kBX], 1);

  // Routines that release one word of arguments.
  poke(0x2000, 0x0010, {0x41, 0xCA, 0x02, 0x00});  // INC CX; RETF 2
  cpu.write16(0, 0x0700, 0x0010);
  cpu.write16(0, 0x0702, 0x2000);
  cpu.regs[Cpu::kCX] = 0;
  cpu.regs[Cpu::kDX] = 0;
  const uint16_t sp = cpu.regs[Cpu::kSP];
  runOk({
      0x6A, 0x00, 0x9A, 0x10, 0x00, 0x00, 0x20,  // PUSH 0; CALL 2000:0010
      0x6A, 0x00, 0xFF, 0x1E, 0x00, 0x07,        // PUSH 0; CALL FAR [0700]
      0x6A, 0x00, 0xE8, 0x01, 0x00,              // PUSH 0; CALL +1
      0xCB,                                      // RETF
      0x42, 0xC2, 0x02, 0x00,                    // INC DX; RET 2
  });
  EXPECT_EQ(cpu.regs[Cpu::kCX], 2);
  EXPECT_EQ(cpu.regs[Cpu::kDX], 1);
  EXPECT_EQ(cpu.regs[Cpu::kSP], sp - 2) << "arguments released, only the FLAGS word is left";
}

TEST_F(CpuTest, IndirectJumpsAndCalls) {
  cpu.write16(0, 0x0700, 0x0100);
  cpu.write16(0, 0x0710, 0x0020);
  cpu.write16(0, 0x0712, kCodeSegment);
  cpu.regs[Cpu::kBX] = 0;
  cpu.regs[Cpu::kSI] = 0x0100;
  poke(kCodeSegment, 0x0000,
       {0xFF, 0x16, 0x00, 0x07,    // CALL [0700]
        0xFF, 0xD6,                // CALL SI
        0xFF, 0x2E, 0x10, 0x07});  // JMP FAR [0710]
  poke(kCodeSegment, 0x0020,
       {0xFF, 0x36, 0x00, 0x07,              // PUSH [0700]
        0x5A,                                // POP DX
        0xB8, 0x30, 0x00,                    // MOV AX,0030
        0xFF, 0xE0});                        // JMP AX
  poke(kCodeSegment, 0x0030, {0xCB});        // RETF
  poke(kCodeSegment, 0x0100, {0x43, 0xC3});  // INC BX; RET
  ASSERT_TRUE(cpu.callInterrupt(kCodeSegment, 0, 100)) << cpu.error;
  EXPECT_EQ(cpu.regs[Cpu::kBX], 2);
  EXPECT_EQ(cpu.regs[Cpu::kDX], 0x0100);
}

TEST_F(CpuTest, Ports) {
  std::vector<std::pair<uint16_t, uint8_t>> writes;
  std::vector<uint16_t> reads;
  // OUT with no callback is silent; IN with none reads all ones.
  cpu.regs[Cpu::kAX] = 0;
  runOk({0xE6, 0x20, 0xE4, 0x60, 0xB3, 0x07});  // OUT 20,AL; IN AL,60; MOV BL,7
  EXPECT_EQ(cpu.regs[Cpu::kAX], 0x00FF);
  EXPECT_EQ(cpu.regs[Cpu::kBX] & 0xFF, 7) << "the port byte was consumed";
  runOk({0xED});  // IN AX,DX
  EXPECT_EQ(cpu.regs[Cpu::kAX], 0xFFFF);

  cpu.portOut = [&](uint16_t port, uint8_t value) { writes.emplace_back(port, value); };
  cpu.portIn = [&](uint16_t port) {
    reads.push_back(port);
    return static_cast<uint8_t>(port);
  };
  cpu.regs[Cpu::kDX] = 0x0388;
  cpu.regs[Cpu::kAX] = 0xA1B2;
  runOk({0xEF, 0xEE, 0xE7, 0x40});  // OUT DX,AX; OUT DX,AL; OUT 40,AX
  const std::vector<std::pair<uint16_t, uint8_t>> expected = {
      {0x0388, 0xB2}, {0x0389, 0xA1}, {0x0388, 0xB2}, {0x0040, 0xB2}, {0x0041, 0xA1}};
  EXPECT_EQ(writes, expected);

  cpu.regs[Cpu::kDX] = 0xFFFF;
  runOk({0xED, 0x89, 0xC3, 0xE4, 0x61});  // IN AX,DX; MOV BX,AX; IN AL,61
  EXPECT_EQ(cpu.regs[Cpu::kBX], 0x00FF) << "port FFFF then 0000";
  EXPECT_EQ(cpu.regs[Cpu::kAX] & 0xFF, 0x61);
  EXPECT_EQ(reads, (std::vector<uint16_t>{0xFFFF, 0x0000, 0x0061}));
}

TEST_F(CpuTest, InterruptsThroughTheVectorTable) {
  // INT 21h with an empty vector falls through to the next instruction.
  cpu.regs[Cpu::kAX] = 0;
  const uint16_t sp = cpu.regs[Cpu::kSP];
  runOk({0xCD, 0x21, 0x40});
  EXPECT_EQ(cpu.regs[Cpu::kAX], 1);
  EXPECT_EQ(cpu.regs[Cpu::kSP], sp - 2);

  // A handler at 2000:0000 reports its flags in DX and increments BX.
  poke(0x2000, 0, {0x9C, 0x5A, 0x43, 0xCF});  // PUSHF; POP DX; INC BX; IRET
  for (int vector : {3, 4, 0x60}) {
    cpu.write16(0, static_cast<uint16_t>(vector * 4), 0x0000);
    cpu.write16(0, static_cast<uint16_t>(vector * 4 + 2), 0x2000);
  }
  cpu.regs[Cpu::kBX] = 0;
  // STI; INT 60h; INT 3; INTO with OF clear; MOV AL,7F; ADD AL,1 (OF); INTO
  runOk({0xFB, 0xCD, 0x60, 0xCC, 0xCE, 0xB0, 0x7F, 0x04, 0x01, 0xCE});
  EXPECT_EQ(cpu.regs[Cpu::kBX], 3);
  EXPECT_EQ(cpu.regs[Cpu::kDX] & (Cpu::kIF | Cpu::kTF), 0) << "IF cleared inside the handler";
  EXPECT_TRUE(cpu.flags & Cpu::kIF) << "IRET restored it";
}

TEST_F(CpuTest, Failures) {
  struct Case {
    std::vector<uint8_t> code;
    const char* message;
  };
  const Case cases[] = {
      {{0x27}, "BCD adjust instruction not supported"},
      {{0x2F}, "BCD adjust instruction not supported"},
      {{0x37}, "BCD adjust instruction not supported"},
      {{0x3F}, "BCD adjust instruction not supported"},
      {{0xFE, 0xD0}, "bad FE opcode"},
      {{0xFE, 0x3F}, "bad FE opcode"},
      {{0xFF, 0xF8}, "bad FF opcode"},
      {{0x90, 0x8D, 0xC0}, "unsupported opcode 8D at 1000:0001"},  // LEA needs an address
      {{0xC4, 0xC0}, "unsupported opcode C4 at 1000:0000"},
      {{0xFF, 0xD8}, "unsupported opcode FF at 1000:0000"},                    // far call through a register
      {{0x90, 0x2E, 0xF3, 0xF0, 0x0F}, "unsupported opcode 0F at 1000:0001"},  // names the first prefix
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(run(c.code));
    EXPECT_EQ(cpu.error, c.message);
  }
}

TEST_F(CpuTest, EveryUnsupportedOpcodeIsNamed) {
  const uint8_t unsupported[] = {0x0F, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x6C, 0x6D, 0x6E, 0x6F, 0x9B,
                                 0xC8, 0xC9, 0xD6, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF, 0xF1};
  for (uint8_t opcode : unsupported) {
    poke(0xABCD, 0x1234, {opcode, 0, 0, 0, 0, 0});
    EXPECT_FALSE(cpu.callInterrupt(0xABCD, 0x1234, 10));
    char expected[64];
    std::snprintf(expected, sizeof expected, "unsupported opcode %02X at ABCD:1234", opcode);
    EXPECT_EQ(cpu.error, expected);
  }
}

TEST_F(CpuTest, SegmentOfPrefixesFailsInsteadOfSpinning) {
  for (uint32_t off = 0; off < 0x10000; ++off) cpu.mem[physical(0x5000, static_cast<uint16_t>(off))] = 0xF0;
  EXPECT_FALSE(cpu.callInterrupt(0x5000, 0, 10));
  EXPECT_EQ(cpu.error, "step limit reached");
}

// Random bytes as code: every call ends in one of the documented ways, and the
// sanitizer build sees no fault.
TEST_F(CpuTest, RandomProgramsNeverMisbehave) {
  std::mt19937 random(20240613);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int program = 0; program < 3000; ++program) {
    for (uint16_t off = 0; off < 256; ++off) cpu.mem[physical(kCodeSegment, off)] = static_cast<uint8_t>(byte(random));
    for (uint16_t& r : cpu.regs) r = static_cast<uint16_t>(byte(random) << 8 | byte(random));
    cpu.sregs[Cpu::kDS] = cpu.regs[Cpu::kSI];
    cpu.sregs[Cpu::kES] = cpu.regs[Cpu::kDI];
    cpu.sregs[Cpu::kSS] = 0x9000;
    cpu.regs[Cpu::kSP] = 0xFFFE;
    cpu.regs[Cpu::kCX] &= 0x0FFF;  // keeps REP runs short
    cpu.flags = static_cast<uint16_t>(0x0002 | (byte(random) & 0xD5));
    const bool ok = cpu.callInterrupt(kCodeSegment, 0, 64);
    if (ok) {
      EXPECT_EQ(cpu.sregs[Cpu::kCS], Cpu::kTrapSegment);
      EXPECT_TRUE(cpu.error.empty());
    } else if (!cpu.halted) {
      EXPECT_FALSE(cpu.error.empty()) << "program " << program;
    }
    cpu.mem[0xF0000] = 0xF4;  // random stores may hit the trap byte
  }
}

}  // namespace
}  // namespace quib::test
