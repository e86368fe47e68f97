// SPDX-License-Identifier: GPL-3.0-or-later
// The free data set's own sound driver, through the real host and chip.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "kit/freedata/driver_image.h"
#include "sound/adlib_driver.h"
#include "sound/free_driver_audio.h"

namespace quib {
namespace {

using test::kRate;
using test::render;
using test::rms;

// Power at one frequency over a Hann-windowed stretch (Goertzel).
double powerAt(const std::vector<int16_t>& samples, size_t from, size_t length, double frequency) {
  // The caller keeps from + length within the samples and length above 1, since the window divides
  // by length - 1.
  const double coefficient = 2 * std::cos(2 * std::numbers::pi * frequency / kRate);
  double s1 = 0;
  double s2 = 0;
  for (size_t i = 0; i < length; ++i) {
    // The window falls to zero at both ends of the stretch, which keeps a loud note from leaking
    // into its neighbours and winning there.
    const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(length - 1));
    const double s0 = samples[from + i] * window + coefficient * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  // The last two states give the power without regard to phase. It is not scaled by length, so
  // only results over equally long stretches compare.
  return s1 * s1 + s2 * s2 - coefficient * s1 * s2;
}

// The equal-tempered note (MIDI numbering) with the most power.
int strongestNote(const std::vector<int16_t>& samples, size_t from, size_t length) {
  // Power starts below zero so that note 36 is always taken first. A silent stretch therefore
  // gives 36, which is no tune's expected first note.
  int best = 0;
  double bestPower = -1;
  for (int note = 36; note <= 100; ++note) {
    // Note 69 is 440 Hz and twelve notes double it: note 81 gives 880 Hz.
    const double power = powerAt(samples, from, length, 440.0 * std::pow(2.0, (note - 69) / 12.0));
    if (power > bestPower) {
      bestPower = power;
      best = note;
    }
  }
  return best;
}

TEST(FreeDriver, EveryTuneOpensWithItsFirstNoteAndKeepsPlaying) {
  // First note of each tune number's melody (tune 0 is silence).
  const int kFirstNote[22] = {0, 69, 76, 69, 74, 69, 67, 77, 72, 74, 67, 71, 78, 69, 74, 76, 69, 76, 71, 70, 78, 69};
  // Each tune gets a new driver, so nothing left sounding by the tune before can be taken for its
  // first note.
  for (int tune = 1; tune < 22; ++tune) {
    AdlibDriver driver(driverImage());
    ASSERT_EQ(driver.error, "");
    driver.playMusic(tune);
    const std::vector<int16_t> out = render(driver, 3.0);
    ASSERT_EQ(driver.error, "") << "tune " << tune;
    // At 49715 samples a second, 8192 samples tell apart frequencies about 6 Hz from each other.
    // The lowest expected note, 67 at 392 Hz, is some 23 Hz from the next, so neighbouring notes
    // stay distinct.
    EXPECT_EQ(strongestNote(out, 1000, 8192), kFirstNote[tune]) << "tune " << tune;
    EXPECT_GT(rms(out, 0, out.size()), 500) << "tune " << tune;
    EXPECT_GT(rms(out, out.size() - kRate / 2, out.size()), 300) << "tune " << tune << " fell silent";
  }
}

TEST(FreeDriver, TuneZeroAndUnknownTunesAreSilent) {
  // 22 is the first number past the tunes and 255 the largest that fits the request's byte.
  for (int tune : {0, 22, 255}) {
    AdlibDriver driver(driverImage());
    driver.playMusic(tune);
    const std::vector<int16_t> out = render(driver, 1.0);
    EXPECT_EQ(driver.error, "");
    EXPECT_LT(rms(out, kRate / 100, out.size()), 1.0) << "tune " << tune;
  }
}

TEST(FreeDriver, StopSilencesWithinAFewMilliseconds) {
  AdlibDriver driver(driverImage());
  driver.playMusic(3);
  render(driver, 2.0);
  // The effect is started over the running tune, so the stop has to silence both.
  driver.playSfx(12);
  render(driver, 0.05);
  driver.stop();
  const std::vector<int16_t> out = render(driver, 0.5);
  EXPECT_EQ(driver.error, "");
  EXPECT_LT(rms(out, kRate / 200, out.size()), 4.0);  // from 5 ms on
}

TEST(FreeDriver, EveryEffectSoundsAndMusicGoesOnBeneathIt) {
  for (int effect = 1; effect <= 18; ++effect) {
    AdlibDriver alone(driverImage());
    alone.playSfx(effect);
    const std::vector<int16_t> effectAlone = render(alone, 0.5);
    EXPECT_GT(rms(effectAlone, 0, effectAlone.size()), 200) << "effect " << effect;

    // Both drivers get the same tune and render the same lengths, so their last seconds cover the
    // same part of the tune and differ only by the effect.
    AdlibDriver withMusic(driverImage());
    AdlibDriver musicOnly(driverImage());
    withMusic.playMusic(6);
    musicOnly.playMusic(6);
    render(withMusic, 1.0);
    render(musicOnly, 1.0);
    withMusic.playSfx(effect);
    const std::vector<int16_t> mixed = render(withMusic, 3.0);
    const std::vector<int16_t> plain = render(musicOnly, 3.0);
    ASSERT_EQ(withMusic.error, "");
    // The music carries on at its level once the effect is over.
    const double later = rms(mixed, 2 * kRate, 3 * kRate);
    // This compares the third second after the effect's start. The 0.7 leaves room for small
    // differences but not for music that stayed cut off.
    EXPECT_GT(later, 0.7 * rms(plain, 2 * kRate, 3 * kRate)) << "effect " << effect;
  }
}

TEST(FreeDriver, ANewEffectReplacesTheSoundingOne) {
  AdlibDriver driver(driverImage());
  driver.playSfx(12);  // a long roar
  // The roar has to be sounding already when the click arrives.
  render(driver, 0.05);
  driver.playSfx(1);  // a short click
  const std::vector<int16_t> out = render(driver, 1.0);
  EXPECT_LT(rms(out, kRate / 2, out.size()), 4.0);
}

TEST(FreeDriver, RequestsStayFarBelowTheStepLimit) {
  // One machine serves all the tunes, so each starts from whatever state the previous tune and
  // effects left.
  test::DriverMachine machine;
  for (int tune = 0; tune < 22; ++tune) {
    machine.request(3, static_cast<uint8_t>(tune), 5000);
    // At about 73 ticks a second this makes 4745 ticks for each tune.
    for (int tick = 0; tick < 65 * 73; ++tick) machine.request(0, 0, 5000);  // 65 s: past the longest loop
    for (int effect = 0; effect <= 18; effect += 3) {
      machine.request(4, static_cast<uint8_t>(effect), 5000);
      for (int tick = 0; tick < 10; ++tick) machine.request(0, 0, 5000);
    }
    machine.request(2, 0, 5000);
  }
}

}  // namespace
}  // namespace quib
