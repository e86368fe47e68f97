// SPDX-License-Identifier: GPL-3.0-or-later
// The free data set's music: every tune number plays a long loop at a
// steady, unclipped level. Loops are found in the chip writes the driver makes
// tick by tick; levels are measured over one loop through the host and chip.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "sound/free_driver_audio.h"

namespace quib {
namespace {

constexpr double kTicksPerSecond = 72.8260498046875;  // the rate the host ticks the driver at
constexpr double kLongestLoop = 80.0;                 // seconds; a loop must be heard twice to be found

// A hash of the chip writes of each tick of a tune, from its start.
std::vector<uint64_t> writesPerTick(int tune, int ticks) {
  test::DriverMachine machine;
  uint64_t hash = 0;
  machine.cpu.portOut = [&hash](uint16_t port, uint8_t value) {
    for (const uint32_t byte : {uint32_t(port & 0xFF), uint32_t(value)}) hash = (hash ^ byte) * 0x100000001B3ull;
  };
  std::vector<uint64_t> log;
  machine.request(3, static_cast<uint8_t>(tune));
  for (int tick = 0; tick < ticks; ++tick) {
    hash = 0xCBF29CE484222325ull;
    machine.request(0, 0);
    log.push_back(hash);
  }
  return log;
}

// The period of the longest stretch at the end of `log` that repeats at least
// twice, or 0 when none does. An introduction before the loop is allowed.
size_t loopPeriod(const std::vector<uint64_t>& log) {
  const std::vector<uint64_t> backwards(log.rbegin(), log.rend());
  std::vector<size_t> border(backwards.size(), 0);  // prefix function
  size_t period = 0;
  for (size_t i = 1; i < backwards.size(); ++i) {
    size_t k = border[i - 1];
    while (k > 0 && backwards[i] != backwards[k]) k = border[k - 1];
    if (backwards[i] == backwards[k]) ++k;
    border[i] = k;
    const size_t length = i + 1;
    if (2 * (length - k) <= length) period = length - k;
  }
  return period;
}

double decibels(double amplitude) { return 20 * std::log10(amplitude / test::kFullScale); }

class FreeTune : public ::testing::TestWithParam<int> {};

TEST_P(FreeTune, LoopsAfterFortyFiveSecondsOrMoreAtAnEvenUnclippedLevel) {
  const int tune = GetParam();
  const size_t period = loopPeriod(writesPerTick(tune, int(2 * kLongestLoop * kTicksPerSecond) + 200));
  ASSERT_GT(period, 0u) << "tune " << tune << " does not loop within " << kLongestLoop << " s";
  const double loop = double(period) / kTicksPerSecond;

  // One whole loop, once the opening is over.
  AdlibDriver driver(driverImage());
  driver.playMusic(tune);
  const std::vector<int16_t> out = test::render(driver, 1.0 + loop);
  ASSERT_EQ(driver.error, "");
  int peak = 0;
  for (size_t i = test::kRate; i < out.size(); ++i) peak = std::max(peak, std::abs(int(out[i])));
  const double level = decibels(test::acRms(out, test::kRate, out.size()));
  std::printf("tune %2d: loop %5.1f s, RMS %6.1f dBFS, peak %5.1f dBFS\n", tune, loop, level, decibels(peak));

  EXPECT_GE(loop, 45.0) << "tune " << tune;
  EXPECT_NEAR(level, -16.0, 1.0) << "tune " << tune;
  // Well short of the clamp at full scale, so nothing clips.
  EXPECT_LT(decibels(peak), -3.0) << "tune " << tune;
}

INSTANTIATE_TEST_SUITE_P(TuneNumbers, FreeTune, ::testing::Range(1, 22));

}  // namespace
}  // namespace quib
