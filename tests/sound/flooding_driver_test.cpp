// A driver that floods the chip with writes is stopped at a ceiling: the
// queue of samples stays small, the driver counts as failed and goes silent,
// and the game around it keeps its pace.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kit/writers/writers.h"
#include "sound/adlib_driver.h"
#include "sound/adlib_machine.h"
#include "sound/audio.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

constexpr size_t kSecond = OplInterface::kSampleRate;

// Request 4 (an effect) writes `loops` x `perLoop` data bytes, every other
// request just returns. Well inside the step limit: only the ceiling stops it.
//   cmp ah,4 / jne done / mov dx,0x389 / mov bx,loops
//   outer: mov cx,perLoop / inner: out dx,al / loop inner / dec bx / jnz outer / done: iret
Bytes floodingDriver(uint8_t loops, uint16_t perLoop = 50000) {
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

TEST(FloodingDriver, ARequestPastOneSecondOfWritesFailsTheDriverAndSilencesIt) {
  AdlibDriver driver(floodingDriver(4));  // 200,000 writes: four seconds
  ASSERT_TRUE(driver.error.empty()) << driver.error;
  driver.playSfx(1);
  EXPECT_EQ(driver.error, "sound driver: too many chip writes");
  EXPECT_EQ(driver.impl->pending.size(), 0u);
  std::vector<int16_t> samples(kSecond, 1);
  driver.generate(samples.data(), static_cast<int>(samples.size()));
  EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](int16_t v) { return v == 0; }));
  driver.playSfx(1);  // a failed driver is not called again
  EXPECT_EQ(driver.impl->pending.size(), 0u);
}

TEST(FloodingDriver, RequestsWithinTheCeilingPlayButTheQueueStaysBounded) {
  AdlibDriver driver(floodingDriver(1, 30000));  // 30,000 writes: well under a second each
  // Effects come faster than the output drains them: the queue never holds
  // more than two seconds before the driver is failed.
  size_t most = 0;
  int played = 0;
  for (; played < 10 && driver.error.empty(); ++played) {
    driver.playSfx(1);
    most = std::max(most, driver.impl->pending.size());
  }
  EXPECT_EQ(played, 4) << "three requests fit in the queue, the fourth overflows it";
  EXPECT_EQ(most, 3 * 30000u);
  EXPECT_FALSE(driver.error.empty());
}

// The frontend's side: effects requested every step of a long game never
// let the sound queue grow past its ceiling.
TEST(FloodingDriver, TheAudioQueueStaysBoundedOverManySteps) {
  test::TempDir dir;
  writeFile(dir.file("adlib.dat"), packDat({floodingDriver(1, 30000)}));
  Audio audio;
  ASSERT_TRUE(audio.open(dir.path()));
  std::vector<int16_t> frameOfSound(kSecond / 15);
  for (int step = 0; step < 300; ++step) {
    audio.sfx(1 + step % 18);
    audio.generate(frameOfSound.data(), static_cast<int>(frameOfSound.size()));
    ASSERT_LE(audio.driver->impl->pending.size(), 2 * kSecond) << step;
  }
  EXPECT_FALSE(audio.driver->error.empty());
}

}  // namespace
}  // namespace quib
