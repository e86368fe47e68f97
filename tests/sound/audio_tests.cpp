// Audio output with SDL's dummy audio driver.

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kit/freedata/driver_image.h"
#include "kit/writers/writers.h"
#include "sound/adlib_machine.h"
#include "sound/audio.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

// Logs AX of every request at CS:0102 onwards (count at CS:0100), then IRET.
//   mov bx,[cs:0x100] / mov [cs:bx+0x102],ax / add word [cs:0x100],2 / iret
const Bytes kLoggingDriver = {0x2e, 0x8b, 0x1e, 0x00, 0x01, 0x2e, 0x89, 0x87, 0x02,
                              0x01, 0x2e, 0x83, 0x06, 0x00, 0x01, 0x02, 0xcf};

std::vector<uint16_t> requestsAfterStart(const AdlibDriver& driver) {
  const std::vector<uint8_t>& mem = driver.impl->cpu.mem;
  const int bytes = mem[0x10100] | mem[0x10101] << 8;
  std::vector<uint16_t> log;
  for (int i = 10; i < bytes; i += 2) log.push_back(static_cast<uint16_t>(mem[0x10102 + i] | mem[0x10103 + i] << 8));
  std::erase(log, 0x0000);  // ticks from the audio thread
  return log;
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_AUDIO_DRIVER, "dummy");  // whatever the machine has
    ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_AUDIO)) << SDL_GetError();
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }

  std::string folderWith(const Bytes& image) {
    writeFile(dir.file("adlib.dat"), packDat({image}));
    return dir.path();
  }

  test::TempDir dir;
};

TEST_F(AudioTest, OpensOnTheFreeDriverAndFeedsExactlyWhatIsAsked) {
  Audio audio;
  ASSERT_TRUE(audio.open(folderWith(driverImage())));
  EXPECT_NE(audio.stream, nullptr);
  EXPECT_NE(audio.mutex, nullptr);
  audio.music(3);
  audio.pauseOutput(true);

  SDL_AudioSpec format{SDL_AUDIO_S16LE, 1, 49715};
  SDL_AudioStream* sink = SDL_CreateAudioStream(&format, &format);
  ASSERT_NE(sink, nullptr);
  for (auto [asked, supplied] : std::vector<std::pair<int, int>>{{1, 0}, {0, 0}, {7, 6}, {2, 2}, {9000, 9000}}) {
    SDL_ClearAudioStream(sink);
    Audio::feed(&audio, sink, asked, asked);
    EXPECT_EQ(SDL_GetAudioStreamAvailable(sink), supplied) << asked;
  }
  SDL_DestroyAudioStream(sink);
  audio.pauseOutput(false);
}

TEST_F(AudioTest, CommandsRespectTheSwitches) {
  Audio audio;
  ASSERT_TRUE(audio.open(folderWith(kLoggingDriver)));
  audio.pauseOutput(true);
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
  SDL_LockMutex(audio.mutex);
  const std::vector<uint16_t> log = requestsAfterStart(*audio.driver);
  SDL_UnlockMutex(audio.mutex);
  EXPECT_EQ(log, (std::vector<uint16_t>{0x0300, 0x0407, 0x0200, 0x0309}));
}

TEST_F(AudioTest, WithoutADriverEverythingIsSilentlyIgnored) {
  Audio audio;
  audio.pauseOutput(true);  // before open
  audio.music(1);
  audio.sfx(1);
  audio.stop();
  writeFile(dir.file("adlib.dat"), Bytes{});
  EXPECT_FALSE(audio.open(dir.path()));
  EXPECT_EQ(audio.driver, nullptr);
  EXPECT_EQ(audio.stream, nullptr);
  audio.music(1);
  audio.pauseOutput(false);
}

TEST_F(AudioTest, AMissingAdlibDatReachesTheCaller) {
  Audio audio;
  EXPECT_THROW(audio.open(dir.path()), std::runtime_error);
}

void captureLog(void* userData, int, SDL_LogPriority, const char* message) {
  static_cast<std::vector<std::string>*>(userData)->push_back(message);
}

TEST_F(AudioTest, ADeviceThatCannotOpenIsLoggedAndReleasesTheDriver) {
  SDL_QuitSubSystem(SDL_INIT_AUDIO);  // no audio subsystem: opening the device fails
  std::vector<std::string> messages;
  SDL_LogOutputFunction previous = nullptr;
  void* previousData = nullptr;
  SDL_GetLogOutputFunction(&previous, &previousData);
  SDL_SetLogOutputFunction(captureLog, &messages);
  Audio audio;
  const bool opened = audio.open(folderWith(kLoggingDriver));
  SDL_SetLogOutputFunction(previous, previousData);
  EXPECT_FALSE(opened);
  EXPECT_EQ(audio.driver, nullptr);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("audio: ", 0), 0u) << messages[0];
  EXPECT_GT(messages[0].size(), 7u);
  audio.music(1);
  audio.sfx(1);
  audio.stop();
  audio.pauseOutput(true);
  ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_AUDIO));
}

}  // namespace
}  // namespace quib
