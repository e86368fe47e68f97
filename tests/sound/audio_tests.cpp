// SPDX-License-Identifier: GPL-3.0-or-later
// The sound room's side of audio: requests, the switches and the samples the output pulls.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/freedata/driver_image.h"
#include "kit/writers/writers.h"
#include "sound/audio.h"
#include "support/logging_driver.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

using test::loggingDriver;
using test::requestsAfterStart;

// gtest builds a new fixture for each test, so every test begins with a folder that has no
// adlib.dat until it writes one.
class AudioTest : public ::testing::Test {
 protected:
  // Packs the image as the only section of adlib.dat. A second call in the same test replaces the
  // file and returns the same folder.
  std::string folderWith(const Bytes& image) {
    writeFile(dir.file("adlib.dat"), packDat({image}));
    return dir.path();
  }

  test::TempDir dir;
};

// Tune 0 is passed on, while effects of zero or below are dropped. With music off, tune 5 is lost
// but the stop still goes through; with effects off, effect 8 is lost and tune 9 is not. That
// leaves four requests.
TEST_F(AudioTest, CommandsRespectTheSwitches) {
  Audio audio;
  ASSERT_TRUE(audio.open(folderWith(loggingDriver())));
  audio.music(0);
  audio.sfx(0);
  audio.sfx(-2);
  audio.sfx(7);
  audio.musicEnabled = false;
  audio.music(5);
  audio.stop();
  audio.musicEnabled = true;
  audio.sfxEnabled = false;
  audio.sfx(8);
  audio.music(9);
  EXPECT_EQ(requestsAfterStart(*audio.driver), (std::vector<uint16_t>{0x0300, 0x0407, 0x0200, 0x0309}));
}

TEST_F(AudioTest, PausedOutputIsSilentAndHoldsTheDriver) {
  Audio audio;
  ASSERT_TRUE(audio.open(folderWith(driverImage())));
  EXPECT_EQ(audio.sampleRate(), 49715);
  audio.music(3);
  // Filled with ones, so the zeros found later prove that the paused output writes silence instead
  // of leaving the buffer as it was.
  std::vector<int16_t> samples(20000, 1);
  audio.pauseOutput(true);
  audio.generate(samples.data(), static_cast<int>(samples.size()));
  EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](int16_t v) { return v == 0; }));
  audio.pauseOutput(false);
  // No new music request is made: the tune must go on from the earlier one.
  audio.generate(samples.data(), static_cast<int>(samples.size()));
  EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](int16_t v) { return v != 0; })) << "the tune plays on";
}

TEST_F(AudioTest, WithoutADriverEverythingIsSilentlyIgnored) {
  Audio audio;
  audio.pauseOutput(true);  // before open
  audio.music(1);
  audio.sfx(1);
  audio.stop();
  writeFile(dir.file("adlib.dat"), packDat({Bytes{0xeb, 0xfe}}));  // a driver that never returns
  // A driver that fails to start makes open return false, and the object then behaves as if it had
  // never been opened. A missing file throws instead.
  EXPECT_FALSE(audio.open(dir.path()));
  EXPECT_EQ(audio.driver, nullptr);
  EXPECT_EQ(audio.sampleRate(), 0);
  audio.music(1);
  audio.pauseOutput(false);
  std::vector<int16_t> samples(100, 7);
  audio.generate(samples.data(), 100);
  EXPECT_EQ(samples, std::vector<int16_t>(100, 0));
}

TEST_F(AudioTest, AMissingAdlibDatReachesTheCaller) {
  Audio audio;
  EXPECT_THROW(audio.open(dir.path()), std::runtime_error);
}

TEST_F(AudioTest, CloseDropsTheDriver) {
  Audio audio;
  ASSERT_TRUE(audio.open(folderWith(loggingDriver())));
  audio.close();
  EXPECT_EQ(audio.driver, nullptr);
  // Requests after closing must be ignored, just as they are before opening.
  audio.music(1);
  audio.sfx(1);
  audio.stop();
}

// Pulling moves the driver on in time, so two objects can be compared only if the same counts are
// pulled from both.
std::vector<int16_t> pull(Audio& audio, int count) {
  std::vector<int16_t> samples(static_cast<size_t>(count));
  audio.generate(samples.data(), count);
  return samples;
}

bool silent(const std::vector<int16_t>& samples) {
  return std::all_of(samples.begin(), samples.end(), [](int16_t v) { return v == 0; });
}

// The idle chip hums at a level of one or two.
bool quiet(const std::vector<int16_t>& samples) {
  return std::all_of(samples.begin(), samples.end(), [](int16_t v) { return std::abs(v) <= 4; });
}

// Both objects get the same requests and pulls, so their drivers run alike and each sample can be
// compared exactly. Equal volumes need no second driver.
TEST_F(AudioTest, EqualVolumesScaleTheOneDriversOutput) {
  const std::string folder = folderWith(driverImage());
  Audio full;
  Audio half;
  ASSERT_TRUE(full.open(folder));
  ASSERT_TRUE(half.open(folder));
  half.setVolumes(40, 40);
  EXPECT_EQ(half.effectsDriver(), nullptr);
  for (Audio* a : {&full, &half}) {
    a->music(3);
    a->sfx(2);
  }
  const std::vector<int16_t> loud = pull(full, 30000);
  const std::vector<int16_t> soft = pull(half, 30000);
  ASSERT_FALSE(silent(loud));
  // The product is formed before the division, which drops the fraction toward zero: 33 gives 1320
  // / 100 = 13, and -33 gives -13.
  for (size_t i = 0; i < loud.size(); ++i) ASSERT_EQ(soft[i], loud[i] * 40 / 100) << i;
  half.setVolumes(0, 0);
  EXPECT_TRUE(silent(pull(half, 5000)));
  // Volumes outside 0 to 100 are brought to the nearest end of the range.
  half.setVolumes(-5, 250);
  EXPECT_EQ(half.musicVolume(), 0);
  EXPECT_EQ(half.sfxVolume(), 100);
}

TEST_F(AudioTest, DifferentVolumesPlayTheEffectsOnADriverOfTheirOwn) {
  Audio audio;
  ASSERT_TRUE(audio.open(folderWith(loggingDriver())));
  // Unequal volumes cannot be applied to one mixed output, so effects move to a second driver.
  // From here music goes to the first, effects to the second, and stop to both.
  audio.setVolumes(80, 20);
  ASSERT_NE(audio.effectsDriver(), nullptr);
  audio.music(4);
  audio.sfx(5);
  audio.stop();
  EXPECT_EQ(requestsAfterStart(*audio.driver), (std::vector<uint16_t>{0x0304, 0x0200}));
  EXPECT_EQ(requestsAfterStart(*audio.effectsDriver()), (std::vector<uint16_t>{0x0405, 0x0200}));
  audio.setVolumes(50, 50);
  EXPECT_EQ(audio.effectsDriver(), nullptr);
  audio.sfx(6);
  // The earlier requests are still in the log, so the first driver was kept when the volumes
  // became equal again and now takes the effects too.
  EXPECT_EQ(requestsAfterStart(*audio.driver), (std::vector<uint16_t>{0x0304, 0x0200, 0x0406}));
}

TEST_F(AudioTest, EachVolumeSilencesOnlyItsOwnSound) {
  const std::string folder = folderWith(driverImage());
  Audio noMusic;
  ASSERT_TRUE(noMusic.open(folder));
  // The start is drained at full volume, so that it cannot break the quiet expected below.
  pull(noMusic, 5000);  // the driver's own start
  noMusic.setVolumes(0, 100);
  noMusic.music(3);
  // Checked with quiet and not silent, because the effects driver is audible here and its idle
  // chip does not give exact zeros.
  EXPECT_TRUE(quiet(pull(noMusic, 20000))) << "not even the new driver's start";
  noMusic.sfx(2);
  EXPECT_FALSE(quiet(pull(noMusic, 20000)));
  Audio noEffects;
  ASSERT_TRUE(noEffects.open(folder));
  pull(noEffects, 5000);
  // The mirrored case: the music driver stays audible and idle while the effect plays on the muted
  // one.
  noEffects.setVolumes(100, 0);
  noEffects.sfx(2);
  EXPECT_TRUE(quiet(pull(noEffects, 20000)));
  noEffects.music(3);
  EXPECT_FALSE(quiet(pull(noEffects, 20000)));
}

}  // namespace
}  // namespace quib
