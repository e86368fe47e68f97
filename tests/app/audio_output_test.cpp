// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's audio device, with SDL's dummy audio driver.

#include "app/audio_output.h"

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kit/freedata/driver_image.h"
#include "kit/writers/writers.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

// Checks how AudioOutput opens a device and feeds a stream. SetUp writes a driver file into a
// temporary folder and opens audio from it, so a test begins with a loaded driver and SDL's audio
// running. TearDown quits that subsystem once, so a test that quits it early has to start it
// again. The feeding test uses a stream of its own, where the bytes can be counted.
class AudioOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the subsystem starts, which is when SDL picks its driver.
    SDL_SetHint(SDL_HINT_AUDIO_DRIVER, "dummy");  // whatever the machine has
    ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_AUDIO)) << SDL_GetError();
    writeFile(dir.file("adlib.dat"), packDat({driverImage()}));
    ASSERT_TRUE(audio.open(dir.path()));
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }

  test::TempDir dir;
  Audio audio;
};

TEST_F(AudioOutputTest, FeedsExactlyTheWholeSamplesAsked) {
  const auto output = AudioOutput::open(audio);
  ASSERT_NE(output, nullptr);
  audio.music(3);
  audio.pauseOutput(true);
  SDL_AudioSpec format{SDL_AUDIO_S16LE, 1, audio.sampleRate()};
  SDL_AudioStream* sink = SDL_CreateAudioStream(&format, &format);
  ASSERT_NE(sink, nullptr);
  // More than the output's buffer at once is fed in turns.
  for (auto [asked, supplied] : std::vector<std::pair<int, int>>{{1, 0}, {0, 0}, {7, 6}, {2, 2}, {9000, 9000}}) {
    // Emptied so the count is this round's alone. A 16-bit mono sample is two bytes, so 7 bytes
    // asked give 3 samples, 6 bytes.
    SDL_ClearAudioStream(sink);
    AudioOutput::feed(output.get(), sink, asked, asked);
    EXPECT_EQ(SDL_GetAudioStreamAvailable(sink), supplied) << asked;
  }
  SDL_DestroyAudioStream(sink);
}

// userData is the vector registered along with this function.
void captureLog(void* userData, int, SDL_LogPriority, const char* message) {
  static_cast<std::vector<std::string>*>(userData)->push_back(message);
}

TEST_F(AudioOutputTest, ADeviceThatCannotOpenIsLogged) {
  SDL_QuitSubSystem(SDL_INIT_AUDIO);  // no audio subsystem: opening the device fails
  std::vector<std::string> messages;
  SDL_LogOutputFunction previous = nullptr;
  void* previousData = nullptr;
  SDL_GetLogOutputFunction(&previous, &previousData);
  SDL_SetLogOutputFunction(captureLog, &messages);
  const auto output = AudioOutput::open(audio);
  // Put back before the checks: a failing ASSERT leaves the test, and SDL would keep a pointer to
  // the dead vector.
  SDL_SetLogOutputFunction(previous, previousData);
  EXPECT_EQ(output, nullptr);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("audio: ", 0), 0u) << messages[0];
  // The prefix is 7 characters long, so a longer message has a reason after it.
  EXPECT_GT(messages[0].size(), 7u);
  ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_AUDIO));
}

TEST_F(AudioOutputTest, NoDriverNoDevice) {
  audio.close();
  EXPECT_EQ(AudioOutput::open(audio), nullptr);
}

}  // namespace
}  // namespace quib
