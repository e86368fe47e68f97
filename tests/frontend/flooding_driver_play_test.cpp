// SPDX-License-Identifier: GPL-3.0-or-later
// A level played on a data folder whose sound driver floods the chip: the
// driver is failed at its ceiling and falls silent, and the game keeps its
// pace, one game tick a step, counted in steps and samples.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "frontend/step.h"
#include "frontend_fixture.h"
#include "kit/writers/writers.h"
#include "sound/adlib_machine.h"
#include "support/flooding_driver.h"

namespace quib::test {
namespace {

TEST(FloodingDriverInPlay, TheGameKeepsItsStepsAndTheSoundQueueItsCeiling) {
  const std::string folder = scratchDir() + "/flooding-driver";
  if (!std::filesystem::exists(folder)) {
    std::filesystem::copy(freeDataDir(), folder, std::filesystem::copy_options::recursive);
    writeFile(folder + "/adlib.dat", packDat({floodingDriver(1, 30000)}));  // each effect: 30,000 writes
  }
  Frontend f(folder, 0, 0, FrontendSetup{.prefDir = {}, .openAudio = true});
  ASSERT_NE(f.audio.driver, nullptr);
  f.startPlaying();
  ASSERT_EQ(f.screen, Screen::Playing);

  const size_t second = static_cast<size_t>(f.audio.sampleRate());
  std::vector<int16_t> stepOfSound(static_cast<size_t>(second * kStepMicros / 1000000));
  const int ticksBefore = f.game->tickCount;
  constexpr int kSteps = 300;
  for (int step = 0; step < kSteps; ++step) {
    f.audio.sfx(1 + step % 18);  // an effect every step, far more than play raises
    f.update();
    f.audio.generate(stepOfSound.data(), static_cast<int>(stepOfSound.size()));
    ASSERT_LE(f.audio.driver->impl->pending.size(), 2 * second) << "step " << step;
  }
  EXPECT_EQ(f.game->tickCount - ticksBefore, kSteps) << "one game tick a step, however the driver behaves";
  EXPECT_EQ(f.screen, Screen::Playing);
  EXPECT_FALSE(f.audio.driver->error.empty()) << "the flooding driver is failed";
  EXPECT_TRUE(std::all_of(stepOfSound.begin(), stepOfSound.end(), [](int16_t v) { return v == 0; }))
      << "and silent once failed";
}

}  // namespace
}  // namespace quib::test
