// SPDX-License-Identifier: GPL-3.0-or-later
// The music and effects the frontend asks the sound driver for, read from a
// driver that only writes its requests down.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "data/levelpack.h"
#include "frontend_fixture.h"
#include "kit/writers/writers.h"
#include "support/logging_driver.h"

namespace quib::test {
namespace {

// Drives the frontend through level starts, keys and clicks, and compares the 16-bit words its
// driver logged with those expected. The high byte gives the kind of request, the low byte the
// tune or effect number. Reading the requests also consumes them, so each check covers just what
// happened since the one before, and the order of steps matters.
constexpr uint16_t kStop = 0x0200;
constexpr uint16_t tune(int n) { return static_cast<uint16_t>(0x0300 | n); }
constexpr uint16_t effect(int n) { return static_cast<uint16_t>(0x0400 | n); }

class SoundRequestTest : public FrontendTest {
 protected:
  void SetUp() override {
    folder = scratchDir() + "/logging-driver";
    // Made once; while the folder exists, later tests reuse the copy with its replaced adlib.dat.
    if (!std::filesystem::exists(folder)) {
      std::filesystem::copy(freeDataDir(), folder, std::filesystem::copy_options::recursive);
      writeFile(folder + "/adlib.dat", packDat({loggingDriver()}));
    }
    f = std::make_unique<Frontend>(folder, 0, 0, FrontendSetup{.prefDir = {}, .openAudio = true});
    // A fatal failure here keeps the test body from running, as requests() dereferences the
    // driver.
    ASSERT_NE(f->audio.driver, nullptr);
  }
  // The requests since the last call.
  std::vector<uint16_t> requests() {
    std::vector<uint16_t> all = requestsAfterStart(*f->audio.driver);
    // The whole log is fetched each time and the part already handed out skipped: with seen at 1
    // and three words logged, the last two are returned. The log must not shrink within a test.
    std::vector<uint16_t> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end());
    seen = all.size();
    return fresh;
  }
  using Log = std::vector<uint16_t>;

  std::string folder;
  size_t seen = 0;
};

TEST_F(SoundRequestTest, SpecialLevelsHaveTheirTunesOthersTakeTheRotation) {
  const LevelPack pack(folder);
  int specials = 0;
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      const int special = pack.level(r, n).specialSetNumber;
      if (special == 0) continue;
      f->loadLevel(r, n);
      f->levelsAdvanced = 5;  // not what chooses a special level's tune
      f->startPlaying();
      constexpr int kSpecialTunes[] = {1, 9, 3, 2};
      // Set numbers count from 1: set 2 reads entry 1, tune 9, and expects 0x0309.
      EXPECT_EQ(requests(), Log{tune(kSpecialTunes[special - 1])}) << "special ground " << special;
      ++specials;
    }
  }
  EXPECT_GT(specials, 0) << "the free levels have special grounds";

  f->loadLevel(0, 0);
  ASSERT_EQ(f->currentLevel.specialSetNumber, 0);
  struct Case {
    int advanced, tune;
  };
  // The cases fit a rotation of 17: 17 levels on gives the tune of 0 again, and 36 = 2 * 17 + 2
  // that of 2.
  for (const Case& c :
       {Case{0, 6}, Case{2, 8}, Case{3, 10}, Case{5, 4}, Case{10, 5}, Case{16, 21}, Case{17, 6}, Case{36, 8}}) {
    f->levelsAdvanced = c.advanced;
    f->startPlaying();
    EXPECT_EQ(requests(), Log{tune(c.tune)}) << c.advanced << " levels on";
  }
  f->audio.musicEnabled = false;
  f->startPlaying();
  EXPECT_EQ(requests(), Log{}) << "no music while it is off";
}

TEST_F(SoundRequestTest, PlayRequests) {
  f->startPlaying();
  // Drops the level's tune request.
  requests();
  press(Key::Num1);
  EXPECT_EQ(requests(), Log{}) << "skill 0 was selected already";
  press(Key::Num3);
  press(Key::Num3);
  press(Key::F5);  // skill 2 again
  EXPECT_EQ(requests(), Log{effect(1)}) << "a click only when the skill changes";
  click(2 * 40, 2 * 185);  // panel button 2: skill 0
  EXPECT_EQ(requests(), Log{effect(1)});

  press(Key::X);
  EXPECT_FALSE(f->audio.sfxEnabled);
  // Skill 0 is selected here, so this key would otherwise click.
  press(Key::Num5);
  EXPECT_EQ(requests(), Log{}) << "no clicks with effects off";
  press(Key::X);
  EXPECT_TRUE(f->audio.sfxEnabled);

  press(Key::M);
  EXPECT_FALSE(f->audio.musicEnabled);
  EXPECT_EQ(requests(), Log{kStop}) << "switching music off stops it";
  press(Key::M);
  EXPECT_TRUE(f->audio.musicEnabled);
  EXPECT_EQ(requests(), Log{}) << "switching it on waits for the next level";

  press(Key::Escape);
  ASSERT_EQ(f->screen, Screen::Result);
  EXPECT_EQ(requests(), Log{kStop}) << "finishing stops the sound";
}

TEST_F(SoundRequestTest, MenuSoundCycling) {
  struct Step {
    bool music, sfx;
    Log requests;
  };
  // A stop is expected only where music goes from on to off, so not at the second step. The fourth
  // step repeats the first, as the cycle has three states.
  for (const Step& s : {Step{false, true, Log{kStop}}, Step{false, false, Log{}}, Step{true, true, Log{}},
                        Step{false, true, Log{kStop}}}) {
    press(Key::F3);
    EXPECT_EQ(f->audio.musicEnabled, s.music);
    EXPECT_EQ(f->audio.sfxEnabled, s.sfx);
    EXPECT_EQ(requests(), s.requests);
  }
}

}  // namespace
}  // namespace quib::test
