// SPDX-License-Identifier: GPL-3.0-or-later
// A driver that floods the chip with writes is stopped at a ceiling: the
// queue of samples stays small and the driver counts as failed and goes
// silent. The frontend's side is in tests/frontend.

#include "support/flooding_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "sound/adlib_driver.h"
#include "sound/adlib_machine.h"

namespace quib {
namespace {

using test::floodingDriver;

constexpr size_t kSecond = OplInterface::kSampleRate;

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

}  // namespace
}  // namespace quib
