// SPDX-License-Identifier: GPL-3.0-or-later
// verify, trace and render-audio, run as programs on the free data set.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "data/files.h"
#include "support/free_data.h"
#include "support/kit_run.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

using test::kit;

// Fixture that puts a replay's text into a scratch folder and returns the two arguments verify and
// trace take, the data folder and then the replay. The kit runs as a separate program, so the
// tests judge it by its exit status, its output and the files it leaves.
class PlayCommands : public testing::Test {
 protected:
  std::string replay(const std::string& text) {
    // Each call writes the same r.lrp, so run the kit on one replay before making the next.
    writeFile(scratch.file("r.lrp"), Bytes(text.begin(), text.end()));
    return test::freeDataFolder() + " " + scratch.file("r.lrp");
  }
  test::TempDir scratch;
};

TEST_F(PlayCommands, VerifyRunsTheReplayAndOneMoreTick) {
  const test::KitRun run = kit("verify " + replay("quibrant replay 1\nlevel 0 0\nend 120\n"));
  ASSERT_EQ(run.status, 0) << run.out;
  // The replay ends at step 120 and one tick follows it, which makes 121. Comparing from "
  // finished" to the end of the output leaves the figures before it free.
  EXPECT_EQ(run.out.substr(run.out.find(" finished")), " finished 0 ticks 121\n");
  // rfind from position 0 can only match at the very start, so this is a prefix test.
  EXPECT_EQ(run.out.rfind("total ", 0), 0u);
}

TEST_F(PlayCommands, TracePrintsABlockPerStepAndIsRepeatable) {
  const std::string args = replay("quibrant replay 1\nlevel 1 3\n5 C 100 80 0\n6 P\n7 A 2\nend 30\n");
  const test::KitRun first = kit("trace " + args);
  ASSERT_EQ(first.status, 0) << first.out;
  EXPECT_EQ(kit("trace " + args).out, first.out);
  std::istringstream lines(first.out);
  std::string line;
  int blocks = 0, paused = 0;
  while (std::getline(lines, line)) {
    if (line == "init" || line.rfind("step ", 0) == 0) ++blocks;
    if (line == "step 6 P") ++paused;
    EXPECT_NE(line.back(), ' ') << line;
  }
  EXPECT_EQ(blocks, 1 + 30 + 1);  // init, every step, the extra tick
  EXPECT_EQ(paused, 1);
  // The newline on either side makes this match a whole line, the one for the replay's last step.
  EXPECT_NE(first.out.find("\nstep 30 T\n"), std::string::npos);
}

TEST_F(PlayCommands, Errors) {
  // Each error names the file at fault.
  const test::KitRun bad = kit("verify " + replay("not a replay\n"));
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "quibrant-kit: " + scratch.file("r.lrp") + ": bad replay\n");
  // This text reads as a replay, unlike the one above; what is refused is its level, 4 0.
  const test::KitRun range = kit("trace " + replay("quibrant replay 1\nlevel 4 0\nend 5\n"));
  EXPECT_EQ(range.status, 1);
  EXPECT_EQ(range.out, "quibrant-kit: " + scratch.file("r.lrp") + ": level out of range\n");
  // With no replay argument the command line itself is wrong, which is status 2; a file or level
  // that cannot be used is status 1.
  EXPECT_EQ(kit("verify " + test::freeDataFolder()).status, 2);
}

TEST_F(PlayCommands, RenderAudioWritesAWav) {
  const std::string wav = scratch.file("tune.wav");
  ASSERT_EQ(kit("render-audio " + test::freeDataFolder() + " " + wav + " --tune 1 --seconds 1").status, 0);
  const Bytes bytes = readFile(wav);
  // A 44-byte header, then one second of 49715 samples at two bytes each: 99474 bytes.
  ASSERT_EQ(bytes.size(), 44u + 49715u * 2);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "WAVE");
  bool audible = false;
  // Samples start right after the header, and a single one that is not zero is enough.
  for (size_t i = 44; i + 1 < bytes.size(); i += 2) audible |= bytes[i] != 0 || bytes[i + 1] != 0;
  EXPECT_TRUE(audible);
  EXPECT_EQ(kit("render-audio " + test::freeDataFolder() + " " + wav + " --sfx 4").status, 0);
  EXPECT_EQ(kit("render-audio " + test::freeDataFolder() + " " + wav).status, 2);
  // Beyond an hour the sample count would overflow: refused before any work.
  EXPECT_EQ(kit("render-audio " + test::freeDataFolder() + " " + wav + " --tune 1 --seconds 100000").status, 2);
  EXPECT_EQ(kit("render-audio " + scratch.file("nothing") + " " + wav + " --tune 1").status, 1);
}

TEST_F(PlayCommands, RenderAudioRefusesNumbersTheDriverDoesNotHave) {
  const std::string wav = scratch.file("none.wav");
  // The free driver's last tune is 21 and its last effect 18; the driver sees
  // only a number's low 8 bits, so 257 is no way to tune 1.
  const struct {
    const char* option;
    const char* out;
  } refused[] = {
      {"--tune 22", "quibrant-kit: the sound driver has no tune 22\n"},
      {"--tune 0", "quibrant-kit: the sound driver has no tune 0\n"},
      {"--sfx 19", "quibrant-kit: the sound driver has no effect 19\n"},
      {"--tune 257", "quibrant-kit: tune numbers are 0 to 255\n"},
      {"--sfx -1", "quibrant-kit: effect numbers are 0 to 255\n"},
  };
  for (const auto& r : refused) {
    const test::KitRun run =
        kit("render-audio " + test::freeDataFolder() + " " + wav + " " + r.option + " --seconds 0");
    EXPECT_EQ(run.status, 1) << r.option;
    EXPECT_EQ(run.out, r.out) << r.option;
  }
  // The refused runs share one path, so one look after the loop covers them; it must come before
  // the accepted run below, which creates the file.
  EXPECT_FALSE(fileExists(wav)) << "nothing is written for a number the driver lacks";
  // Tune 21 is the accepted neighbour of the refused 22. Zero seconds leaves the header alone in
  // the file.
  EXPECT_EQ(kit("render-audio " + test::freeDataFolder() + " " + wav + " --tune 21 --seconds 0").status, 0);
  EXPECT_EQ(readFile(wav).size(), 44u) << "the probe's samples are not written";
}

}  // namespace
}  // namespace quib
