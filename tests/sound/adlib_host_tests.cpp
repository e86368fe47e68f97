// SPDX-License-Identifier: GPL-3.0-or-later
// The driver host against tiny drivers: the assembled logging driver, and
// hand-encoded faults after its log.

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "data/dat.h"
#include "data/data_file_error.h"
#include "kit/writers/writers.h"
#include "sound/adlib_driver.h"
#include "sound/adlib_machine.h"
#include "sound/sample_queue.h"
#include "support/logging_driver.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

using test::loggingDriver;
using test::requestLog;

// The logging driver with `body` run on request 4: the entry reads
//   cmp ah,4 / jne +len / body / iret   after the logging prologue.
Bytes faultingDriver(const Bytes& body) {
  // The driver runs the body on effect requests only. The starting calls use functions 3, 0 and 2,
  // so construction succeeds and the fault waits for the first playSfx.
  Bytes image = test::loggingPrologue();
  image.insert(image.end(), {0x80, 0xfc, 0x04, 0x75});
  // The jump distance is a signed byte, so a body may be at most 127 bytes long. When the function
  // is not 4, the jump lands on the iret behind the body.
  image.push_back(static_cast<uint8_t>(body.size()));
  for (uint8_t byte : body) image.push_back(byte);
  image.push_back(0xcf);
  return image;
}

// Samples are consecutive numbers, so a lost, doubled or swapped one shows at the first pop that
// differs. The bursts add up to 10710, which still fits an int16_t.
TEST(SampleQueue, KeepsOrderAcrossWrapAndGrowth) {
  SampleQueue queue;
  int16_t next = 0;
  int16_t expected = 0;
  // Bursts of uneven sizes, partly drained, so the ring wraps before and after it grows.
  for (int burst : {700, 500, 1500, 3000, 10, 5000}) {
    for (int i = 0; i < burst; ++i) queue.push(next++);
    // Two thirds, rounded down, are taken out: 466 of the first 700, leaving 234 in the queue when
    // the next 500 arrive.
    for (int i = 0; i < burst * 2 / 3; ++i) ASSERT_EQ(queue.pop(), expected++);
  }
  // 10710 went in and 7138 came out, so 3572 should be left.
  EXPECT_EQ(queue.size(), static_cast<size_t>(next - expected));
  while (!queue.empty()) ASSERT_EQ(queue.pop(), expected++);
  EXPECT_EQ(expected, next);
}

TEST(AdlibHost, ConstructionMakesTheFiveStartingCalls) {
  AdlibDriver driver(loggingDriver());
  EXPECT_EQ(driver.error, "");
  EXPECT_EQ(driver.sampleRate, 49715);
  // Each logged word holds the function in its high byte and the argument in its low byte: 0x0301
  // asks for tune 1, 0x0200 is a stop and 0x0000 a tick.
  EXPECT_EQ(requestLog(driver), (std::vector<uint16_t>{0x0301, 0x0000, 0x0300, 0x0200, 0x0000}));
}

TEST(AdlibHost, RequestsPassFunctionAndLowByteOfTheArgument) {
  AdlibDriver driver(loggingDriver());
  // 261 is 0x105, of which only 05 reaches the driver. In the same way the effect -1 arrives as
  // FF.
  driver.playMusic(256 + 5);
  driver.playSfx(0);
  driver.playSfx(-1);
  driver.stop();
  const std::vector<uint16_t> log = requestLog(driver);
  // The first five entries are the starting calls. A music request is followed at once by a tick,
  // hence the 0x0000 after 0x0305; effects and stop bring none.
  EXPECT_EQ(std::vector<uint16_t>(log.begin() + 5, log.end()),
            (std::vector<uint16_t>{0x0305, 0x0000, 0x0400, 0x04FF, 0x0200}));
}

TEST(AdlibHost, EveryDataWriteQueuesOneSampleAndAddressWritesNone) {
  AdlibDriver driver(loggingDriver());
  ASSERT_TRUE(driver.impl->pending.empty());
  // On an effect request the logging driver makes as many data writes as AL says, so the effect
  // number sets the length of the burst.
  driver.playSfx(256);  // AL = 0: only the address write
  EXPECT_EQ(driver.impl->pending.size(), 0u);
  driver.playSfx(3);
  EXPECT_EQ(driver.impl->pending.size(), 3u);
  driver.playSfx(250);  // AL = 250 (the low byte)
  EXPECT_EQ(driver.impl->pending.size(), 253u);

  // The queue is played first, one sample per output sample.
  std::vector<int16_t> out(250);
  // Of the 3 + 250 samples waiting, 250 are played here and 3 remain.
  driver.generate(out.data(), 250);
  EXPECT_EQ(driver.impl->pending.size(), 3u);
  driver.generate(out.data(), 3);
  EXPECT_TRUE(driver.impl->pending.empty());
}

TEST(AdlibHost, TicksEvery682Or683SamplesWithoutRegisterWrites) {
  AdlibDriver driver(loggingDriver());
  const size_t before = requestLog(driver).size();
  std::vector<long> tickAt;
  int16_t sample = 0;
  // Samples are pulled one at a time and the log measured around each, so i is the exact sample on
  // which a tick ran.
  for (long i = 0; i < 49715 * 2; ++i) {
    const size_t logged = requestLog(driver).size();
    driver.generate(&sample, 1);
    if (requestLog(driver).size() != logged) tickAt.push_back(i);
  }
  // 49715 / 72.826 is about 682.66 samples a tick, and 99430 samples hold 145 whole ticks. The
  // fraction is why gaps alternate between 682 and 683.
  ASSERT_EQ(tickAt.size(), 145u);  // 2 s at 72.826 ticks a second
  EXPECT_EQ(tickAt.front(), 682);  // phase crosses 1.0 on the 683rd sample
  for (size_t k = 1; k < tickAt.size(); ++k) {
    const long gap = tickAt[k] - tickAt[k - 1];
    EXPECT_TRUE(gap == 682 || gap == 683) << gap;
  }
  const std::vector<uint16_t> log = requestLog(driver);
  // Entries before this index are the starting calls, which are not all ticks.
  for (size_t k = before; k < log.size(); ++k) EXPECT_EQ(log[k], 0x0000);
}

TEST(AdlibHost, GenerateWithNoCountLeavesEverythingAlone) {
  AdlibDriver driver(loggingDriver());
  driver.playSfx(2);
  int16_t untouched = 1234;
  // Zero and negative counts must neither write to the buffer, nor advance the tick phase, nor
  // drain the two queued samples.
  driver.generate(&untouched, 0);
  driver.generate(&untouched, -5);
  EXPECT_EQ(untouched, 1234);
  EXPECT_EQ(driver.tickPhase, 0.0);
  EXPECT_EQ(driver.impl->pending.size(), 2u);
}

TEST(AdlibHost, ATickDueDuringAQueuedBurstRunsRightAfterIt) {
  AdlibDriver driver(loggingDriver());
  std::vector<int16_t> out(680);
  // The first tick is due on the 683rd sample, so 680 samples stop just short of it and the burst
  // of 10 carries the time past it.
  driver.generate(out.data(), 680);
  driver.playSfx(10);
  // Counted after the effect request, so that the request itself is not mistaken for the tick.
  const size_t logged = requestLog(driver).size();
  driver.generate(out.data(), 10);  // the burst; the tick came due meanwhile
  EXPECT_EQ(requestLog(driver).size(), logged);
  driver.generate(out.data(), 1);
  EXPECT_EQ(requestLog(driver).size(), logged + 1);
}

TEST(AdlibHost, AFaultingDriverFailsForGoodAndTheChipPlaysOn) {
  struct Case {
    Bytes body;
    std::string error;
  };
  // The jump goes back to itself, so nothing but the step limit can end that request.
  const std::vector<Case> cases = {
      {{0x0f}, "sound driver: unsupported opcode 0F at 1000:0015"},
      {{0x30, 0xdb, 0xf6, 0xf3}, "sound driver: division by zero"},  // xor bl,bl / div bl
      {{0xeb, 0xfe}, "sound driver: step limit reached"},            // jmp $
      {{0xf4}, "sound driver: "},                                    // hlt away from the trap
  };
  for (const Case& c : cases) {
    AdlibDriver driver(faultingDriver(c.body));
    ASSERT_EQ(driver.error, "");
    // A note keyed on through the host's own ports before the fault.
    Cpu8086& cpu = driver.impl->cpu;
    // These writes set up one channel of the chip. The last one keys the note on, so it has to
    // come after the sound and pitch are in place.
    for (auto [reg, value] : std::vector<std::pair<uint8_t, uint8_t>>{{0x20, 0x21},
                                                                      {0x23, 0x21},
                                                                      {0x40, 0x3f},
                                                                      {0x43, 0x00},
                                                                      {0x60, 0xf0},
                                                                      {0x63, 0xf0},
                                                                      {0x80, 0x00},
                                                                      {0x83, 0x00},
                                                                      {0xa0, 0x44},
                                                                      {0xb0, 0x31}}) {
      // The address port chooses the register that the following data write goes to, so the order
      // matters.
      cpu.portOut(0x388, reg);
      cpu.portOut(0x389, value);
    }
    driver.playSfx(1);
    EXPECT_EQ(driver.error, c.error);
    const std::vector<uint16_t> log = requestLog(driver);
    // Copied after the fault. The driver records its requests as it runs, so memory that stays
    // equal shows that no later call reached it.
    const std::vector<uint8_t> memory = cpu.mem;

    driver.playMusic(3);
    driver.playSfx(2);
    driver.stop();
    std::vector<int16_t> out(49715);
    // A full second, in which some 72 ticks fall due. They must not run the failed driver either.
    driver.generate(out.data(), static_cast<int>(out.size()));
    EXPECT_EQ(cpu.mem, memory) << "the driver ran again";
    EXPECT_EQ(driver.error, c.error);
    int loudest = 0;
    // Only the end of that second is measured, to show that the note is still held and not merely
    // fading out.
    for (size_t i = out.size() - 1000; i < out.size(); ++i) loudest = std::max(loudest, std::abs(out[i]));
    EXPECT_GT(loudest, 1000) << "the held note should keep sounding";
  }
}

TEST(AdlibHost, LoadReadsTheFirstSectionOfAdlibDat) {
  test::TempDir dir;
  // The second section is an opcode the processor does not support, so loading it by mistake would
  // give no driver. The name in capitals must be found as well as the lower-case one the other
  // tests write.
  writeFile(dir.file("ADLIB.DAT"), packDat({loggingDriver(), Bytes{0x0f}}));
  const std::unique_ptr<AdlibDriver> driver = AdlibDriver::load(dir.path());
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(requestLog(*driver).size(), 5u);
}

TEST(AdlibHost, LoadGivesNoDriverForAFailedStart) {
  test::TempDir dir;
  // This image is a jump to itself, so the very first starting call hits the step limit. A driver
  // that fails to start gives a null pointer, whereas a file that cannot be read or unpacked
  // throws.
  writeFile(dir.file("adlib.dat"), packDat({Bytes{0xeb, 0xfe}}));
  EXPECT_EQ(AdlibDriver::load(dir.path()), nullptr);
}

TEST(AdlibHost, LoadPassesOnReadAndContainerErrors) {
  test::TempDir dir;
  try {
    AdlibDriver::load(dir.path());
    FAIL() << "no exception";
  } catch (const std::runtime_error& error) {
    // The error itself carries the full path; playerMessage puts the bare file name in front of
    // it.
    EXPECT_EQ(std::string(error.what()), "cannot open " + dir.file("adlib.dat"));
    EXPECT_EQ(playerMessage(error), "adlib.dat: cannot open " + dir.file("adlib.dat")) << "the player reads its name";
  }
  // An empty file holds no driver: reported as a damaged one is, not a silent game.
  writeFile(dir.file("adlib.dat"), Bytes{});
  try {
    AdlibDriver::load(dir.path());
    ADD_FAILURE() << "no exception for an empty file";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(playerMessage(error), "adlib.dat: adlib: no sound driver in the file");
  }
  Bytes damaged = packDat({loggingDriver()});
  // Without its last three bytes the section ends early, which must throw rather than load a
  // shortened driver.
  damaged.resize(damaged.size() - 3);
  writeFile(dir.file("adlib.dat"), damaged);
  EXPECT_THROW(AdlibDriver::load(dir.path()), std::runtime_error);
}

}  // namespace
}  // namespace quib
