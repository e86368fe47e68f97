// SPDX-License-Identifier: GPL-3.0-or-later
// The OPL2 adapter over the OPL3 core.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sound/opl.h"

namespace quib {
namespace {

void write(OplInterface& opl, uint8_t reg, uint8_t value) {
  opl.writeAddress(reg);
  opl.writeData(value);
}

// One channel-0 tone: carrier only, loud, sustained, at about 440 Hz, with
// the carrier's waveform register set to `waveform`.
std::vector<int16_t> tone(bool enableWaveforms, bool enableAfterwards, uint8_t waveform) {
  OplInterface opl;
  if (enableWaveforms) write(opl, 0x01, 0x20);
  write(opl, 0x23, 0x21);
  write(opl, 0x43, 0x00);
  write(opl, 0x63, 0xF0);
  write(opl, 0x83, 0x00);
  write(opl, 0x40, 0x3F);  // modulator silent
  write(opl, 0xC0, 0x01);  // additive: the carrier alone
  write(opl, 0xE3, waveform);
  write(opl, 0xA0, 0x44);
  write(opl, 0xB0, 0x32);
  if (enableAfterwards) write(opl, 0x01, 0x20);
  std::vector<int16_t> out(4000);
  for (int16_t& sample : out) sample = opl.generate();
  return out;
}

int negativeSamples(const std::vector<int16_t>& samples) {
  int count = 0;
  for (size_t i = 1000; i < samples.size(); ++i) count += samples[i] < -200;
  return count;
}

TEST(Opl, StatusReadsAsAnOpl2WithNoTimerFlag) {
  OplInterface opl;
  EXPECT_EQ(opl.readStatus(), 0x06);
  write(opl, 0x04, 0x21);  // start timer 1
  EXPECT_EQ(opl.readStatus(), 0x06);
  EXPECT_EQ(OplInterface::kSampleRate, 49715);
}

TEST(Opl, WaveformSelectObeysTheEnableBit) {
  // Waveform 1 (half sine) has no negative half; waveform 0 has.
  EXPECT_GT(negativeSamples(tone(false, false, 0x01)), 500) << "disabled: plain sine";
  EXPECT_EQ(negativeSamples(tone(true, false, 0x01)), 0) << "enabled: half sine";
  EXPECT_EQ(negativeSamples(tone(false, true, 0x01)), 0) << "enabled later: the stored value applies";
  EXPECT_GT(negativeSamples(tone(true, false, 0x00)), 500);
}

}  // namespace
}  // namespace quib
