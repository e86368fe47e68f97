// The sound room's side of audio: requests, the switches and the samples the output pulls.

#include <gtest/gtest.h>

#include <algorithm>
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

using test::kLoggingDriver;
using test::requestsAfterStart;

class AudioTest : public ::testing::Test {
 protected:
  // Packs the image as the only section of adlib.dat and returns the folder, which is what open()
  // takes. Until this or a test writes the file, the folder has no adlib.dat.
  std::string folderWith(const Bytes& image) {
    writeFile(dir.file("adlib.dat"), packDat({image}));
    return dir.path();
  }

  test::TempDir dir;
};

TEST_F(AudioTest, CommandsRespectTheSwitches) {
  Audio audio;
  ASSERT_TRUE(audio.open(folderWith(kLoggingDriver)));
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
  // Tune 0 goes through as 0x0300, but effects 0 and -2 are dropped here, though the driver itself
  // would pass them on. Tune 5 and effect 8 fall to their switches, while stop() gets through with
  // music off.
  EXPECT_EQ(requestsAfterStart(*audio.driver), (std::vector<uint16_t>{0x0300, 0x0407, 0x0200, 0x0309}));
}

TEST_F(AudioTest, PausedOutputIsSilentAndHoldsTheDriver) {
  Audio audio;
  ASSERT_TRUE(audio.open(folderWith(driverImage())));
  EXPECT_EQ(audio.sampleRate(), 49715);
  audio.music(3);
  // Filled with 1, so the zeros found later must have been written by the paused generate() and
  // not merely left there.
  std::vector<int16_t> samples(20000, 1);
  audio.pauseOutput(true);
  audio.generate(samples.data(), static_cast<int>(samples.size()));
  EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](int16_t v) { return v == 0; }));
  audio.pauseOutput(false);
  audio.generate(samples.data(), static_cast<int>(samples.size()));
  EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](int16_t v) { return v != 0; })) << "the tune plays on";
}

TEST_F(AudioTest, WithoutADriverEverythingIsSilentlyIgnored) {
  Audio audio;
  audio.pauseOutput(true);  // before open
  audio.music(1);
  audio.sfx(1);
  audio.stop();
  // An empty file holds no sections, so open() returns false; a missing file throws instead.
  writeFile(dir.file("adlib.dat"), Bytes{});
  EXPECT_FALSE(audio.open(dir.path()));
  EXPECT_EQ(audio.driver, nullptr);
  EXPECT_EQ(audio.sampleRate(), 0);
  audio.music(1);
  audio.pauseOutput(false);
  std::vector<int16_t> samples(100, 7);
  // Samples are still asked for when there is no driver, and the buffer must come back as zeros,
  // not with its old 7s.
  audio.generate(samples.data(), 100);
  EXPECT_EQ(samples, std::vector<int16_t>(100, 0));
}

TEST_F(AudioTest, AMissingAdlibDatReachesTheCaller) {
  Audio audio;
  EXPECT_THROW(audio.open(dir.path()), std::runtime_error);
}

TEST_F(AudioTest, CloseDropsTheDriver) {
  Audio audio;
  ASSERT_TRUE(audio.open(folderWith(kLoggingDriver)));
  audio.close();
  EXPECT_EQ(audio.driver, nullptr);
  // With the driver gone these requests must do nothing; the test passes by getting through them.
  audio.music(1);
  audio.sfx(1);
  audio.stop();
}

}  // namespace
}  // namespace quib
