// SPDX-License-Identifier: GPL-3.0-or-later
// Every effect of the free data set's driver dies away on its own.

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "kit/freedata/driver_image.h"
#include "sound/free_driver_audio.h"

namespace quib {
namespace {

using test::kRate;

// The end of the last 10 ms stretch whose RMS reaches a thousandth of full
// scale, in seconds from the start.
double soundingUntil(const std::vector<int16_t>& samples) {
  constexpr size_t kWindow = kRate / 100;
  double end = 0;
  for (size_t from = 0; from + kWindow <= samples.size(); from += kWindow) {
    if (test::rms(samples, from, from + kWindow) >= 0.001 * test::kFullScale) end = double(from + kWindow) / kRate;
  }
  return end;
}

class FreeEffect : public ::testing::TestWithParam<int> {};

TEST_P(FreeEffect, FallsSilentWithinThreeSecondsWhenPlayedAlone) {
  AdlibDriver driver(driverImage());
  driver.playSfx(GetParam());
  const std::vector<int16_t> out = test::render(driver, 5.0);
  ASSERT_EQ(driver.error, "");
  const double end = soundingUntil(out);
  std::printf("effect %d sounds for %.2f s\n", GetParam(), end);
  EXPECT_GT(end, 0.0);
  EXPECT_LT(end, 3.0);
}

INSTANTIATE_TEST_SUITE_P(Effects, FreeEffect, ::testing::Range(1, 19));

}  // namespace
}  // namespace quib
