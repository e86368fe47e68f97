// SPDX-License-Identifier: GPL-3.0-or-later
// The driver host against drivers that misbehave on purpose: whatever the
// driver does, the host ends in its failed state or keeps working, and
// generate goes on producing samples.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sound/adlib_driver.h"
#include "sound/adlib_machine.h"

namespace quib {
namespace {

constexpr uint32_t kCounter = 0x10200;  // CS:0200, where some drivers count their work
constexpr long kStepLimit = 2000000;
constexpr int kOneSecond = 49715;

int counter(const AdlibDriver& driver) {
  return driver.impl->cpu.mem[kCounter] | driver.impl->cpu.mem[kCounter + 1] << 8;
}

// A driver that answers every request with IRET except the effect request
// (AH = 4), which runs `body` (from CS:0006):
//   cmp ah,4 / je body / iret / body...
Bytes onEffect(const Bytes& body) {
  Bytes image = {0x80, 0xfc, 0x04, 0x74, 0x01, 0xcf};
  for (uint8_t byte : body) image.push_back(byte);
  image.push_back(0xcf);
  return image;
}

// Starts the driver, then triggers its misbehaviour with an effect request.
struct Triggered {
  explicit Triggered(const Bytes& body) : driver(onEffect(body)) {
    EXPECT_EQ(driver.error, "") << "the driver should start cleanly";
    driver.playSfx(1);
  }
  AdlibDriver driver;
};

// After a failure no request reaches the driver again, and a second of
// audio still comes out.
void expectFailedForGood(AdlibDriver& driver) {
  ASSERT_NE(driver.error, "");
  const std::string error = driver.error;
  const std::vector<uint8_t> memory = driver.impl->cpu.mem;
  driver.playMusic(2);
  driver.playSfx(3);
  driver.stop();
  std::vector<int16_t> out(kOneSecond, 0x5555);
  driver.generate(out.data(), kOneSecond);
  EXPECT_EQ(driver.error, error);
  EXPECT_TRUE(driver.impl->cpu.mem == memory) << "the failed driver ran again";
  EXPECT_TRUE(driver.impl->pending.empty());
}

TEST(HostileDriver, FaultsEndInTheFailedState) {
  struct Case {
    const char* what;
    Bytes body;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"endless loop", {0xeb, 0xfe}, "sound driver: step limit reached"},
      {"halt outside the trap", {0xf4}, "sound driver: "},
      {"divide by zero", {0x30, 0xdb, 0xf6, 0xf3}, "sound driver: division by zero"},  // xor bl,bl / div bl
      // mov ax,0xffff / mov bl,1 / div bl
      {"byte quotient overflow", {0xb8, 0xff, 0xff, 0xb3, 0x01, 0xf6, 0xf3}, "sound driver: division overflow"},
      // mov dx,0x8000 / xor ax,ax / mov bx,-1 / idiv bx
      {"signed word overflow",
       {0xba, 0x00, 0x80, 0x31, 0xc0, 0xbb, 0xff, 0xff, 0xf7, 0xfb},
       "sound driver: division overflow"},
      {"aam by zero", {0xd4, 0x00}, "sound driver: AAM by zero"},
      // mov ax,0xf000 / mov es,ax / mov byte [es:0],0x90: the trap becomes a NOP
      {"trap overwritten",
       {0xb8, 0x00, 0xf0, 0x8e, 0xc0, 0x26, 0xc6, 0x06, 0x00, 0x00, 0x90},
       "sound driver: step limit reached"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Triggered t(c.body);
    EXPECT_EQ(t.driver.error, c.error);
    expectFailedForGood(t.driver);
  }
}

TEST(HostileDriver, EveryUnsupportedInstructionFails) {
  std::vector<std::pair<Bytes, std::string>> cases;
  for (const uint8_t opcode :
       std::initializer_list<uint8_t>{0x0f, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x6c, 0x6d, 0x6e, 0x6f, 0x9b,
                                      0xc8, 0xc9, 0xd6, 0xd8, 0xd9, 0xda, 0xdb, 0xdc, 0xdd, 0xde, 0xdf, 0xf1}) {
    char message[64];
    std::snprintf(message, sizeof message, "sound driver: unsupported opcode %02X at 1000:0006", opcode);
    cases.push_back({{opcode, 0x00, 0x00, 0x00}, message});
  }
  for (const uint8_t opcode : std::initializer_list<uint8_t>{0x27, 0x2f, 0x37, 0x3f}) {
    cases.push_back({{opcode}, "sound driver: BCD adjust instruction not supported"});
  }
  for (const uint8_t modrm : std::initializer_list<uint8_t>{0xd0, 0xd8, 0xe0, 0xe8, 0xf0, 0xf8}) {  // FE with reg 2..7
    cases.push_back({{0xfe, modrm}, "sound driver: bad FE opcode"});
  }
  cases.push_back({{0xff, 0xff}, "sound driver: bad FF opcode"});
  for (const auto& [body, error] : cases) {
    SCOPED_TRACE(error);
    Triggered t(body);
    EXPECT_EQ(t.driver.error, error);
    expectFailedForGood(t.driver);
  }
}

TEST(HostileDriver, EachRepeatedIterationIsOneStepOfTheBudget) {
  // REP STOSB with CX = 1000, RETF, then the trap's HLT: 1002 steps.
  for (const auto& [budget, returns] : {std::pair{1001L, false}, std::pair{1002L, true}}) {
    Cpu8086 cpu;
    cpu.mem[0x10000] = 0xf3;
    cpu.mem[0x10001] = 0xaa;
    cpu.mem[0x10002] = 0xcb;
    cpu.sregs[Cpu8086::kES] = 0x2000;
    cpu.regs[Cpu8086::kCX] = 1000;
    EXPECT_EQ(cpu.callInterrupt(0x1000, 0, budget), returns) << budget;
    EXPECT_EQ(cpu.error, returns ? "" : "step limit reached");
    EXPECT_EQ(cpu.regs[Cpu8086::kCX], 0) << "the instruction itself still runs whole";
  }
}

TEST(HostileDriver, RepeatedStringInstructionsCountAgainstTheStepLimit) {
  // mov ax,0x2000 / mov es,ax / again: mov cx,0xffff / rep stosb / inc word [cs:0x200] / jmp again
  // Each round is 65538 instructions' worth of work; a limit that counted
  // REP STOSB as one step would let one request run half a million rounds.
  Triggered t({0xb8, 0x00, 0x20, 0x8e, 0xc0, 0xb9, 0xff, 0xff, 0xf3, 0xaa, 0x2e, 0xff, 0x06, 0x00, 0x02, 0xeb, 0xf4});
  EXPECT_EQ(t.driver.error, "sound driver: step limit reached");
  EXPECT_LE(counter(t.driver), kStepLimit / 65535);
  EXPECT_GE(counter(t.driver), kStepLimit / 65538 - 1);
  expectFailedForGood(t.driver);
}

TEST(HostileDriver, ScribblingOverItsCodeAndTheVectorsNeverTakesTheHostDown) {
  // Fills the vector table and then its whole code segment with one word,
  // and carries on with whatever now follows the second fill:
  //   xor di,di / mov es,di / mov cx,0x200 / mov ax,FILL / rep stosw
  //   push cs / pop es / mov ch,0x80 / rep stosw
  struct Case {
    uint16_t fill;
    std::string error;
  };
  const std::vector<Case> cases = {
      {0x0000, "sound driver: step limit reached"},  // ADD [BX+SI],AL round the segment
      {0x9090, "sound driver: step limit reached"},  // NOPs round the segment
      {0xf0f0, "sound driver: step limit reached"},  // LOCK prefixes without an instruction
      {0xcccc, "sound driver: step limit reached"},  // INT 3 into the scribbled vectors
      {0xf4f4, "sound driver: "},                    // HLT outside the trap
      {0xffff, "sound driver: bad FF opcode"},
      {0xcfcf, ""},  // IRET: the request returns, and every later one too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fill);
    const auto lo = static_cast<uint8_t>(c.fill), hi = static_cast<uint8_t>(c.fill >> 8);
    Triggered t(
        {0x31, 0xff, 0x8e, 0xc7, 0xb9, 0x00, 0x02, 0xb8, lo, hi, 0xf3, 0xab, 0x0e, 0x07, 0xb5, 0x80, 0xf3, 0xab});
    EXPECT_EQ(t.driver.error, c.error);
    const std::vector<uint8_t>& mem = t.driver.impl->cpu.mem;
    EXPECT_EQ(mem[0x0000C], lo) << "the vector table was not written";
    EXPECT_EQ(mem[0x1FFFF], hi) << "the code segment was not written";
    if (c.error.empty()) {
      t.driver.playMusic(1);
      std::vector<int16_t> out(kOneSecond);
      t.driver.generate(out.data(), kOneSecond);
      EXPECT_EQ(t.driver.error, "");
    } else {
      expectFailedForGood(t.driver);
    }
  }
}

TEST(HostileDriver, FloodingTheChipNeverPilesUp) {
  // Each tick writes 3000 data bytes; the effect request writes until the
  // step limit stops it.
  //   cmp ah,4 / je flood / test ah,ah / jne done / mov dx,0x389 / mov cx,3000
  //   again: out dx,al / loop again / inc word [cs:0x200] / done: iret
  //   flood: mov dx,0x389 / forever: out dx,al / jmp forever
  const Bytes image = {0x80, 0xfc, 0x04, 0x74, 0x13, 0x84, 0xe4, 0x75, 0x0e, 0xba, 0x89, 0x03, 0xb9, 0xb8, 0x0b,
                       0xee, 0xe2, 0xfd, 0x2e, 0xff, 0x06, 0x00, 0x02, 0xcf, 0xba, 0x89, 0x03, 0xee, 0xeb, 0xfd};
  AdlibDriver driver(image);
  ASSERT_EQ(driver.error, "");
  ASSERT_EQ(counter(driver), 2);  // the two ticks of construction
  EXPECT_EQ(driver.impl->pending.size(), 6000u);

  // A tick runs only once the queue is empty, so it never holds more than
  // one tick's writes, and ticks keep coming.
  // Once the construction's 6000 samples are played, a tick every 3000.
  std::vector<int16_t> out(500);
  for (int i = 0; i < 198; ++i) {
    driver.generate(out.data(), 500);
    ASSERT_LE(driver.impl->pending.size(), 6000u);
  }
  EXPECT_EQ(counter(driver), 2 + (198 * 500 - 6000) / 3000);
  EXPECT_EQ(driver.error, "");

  // The endless flood passes a second's worth of writes: the driver counts
  // as failed, nothing of the flood is queued, and it is never called again.
  driver.playSfx(0);
  EXPECT_EQ(driver.error, "sound driver: too many chip writes");
  EXPECT_TRUE(driver.impl->pending.empty());
  const int ticks = counter(driver);
  std::vector<int16_t> rest(10000);
  driver.generate(rest.data(), static_cast<int>(rest.size()));
  EXPECT_TRUE(driver.impl->pending.empty());
  EXPECT_EQ(counter(driver), ticks);
}

}  // namespace
}  // namespace quib
