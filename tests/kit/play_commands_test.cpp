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

class PlayCommands : public testing::Test {
 protected:
  std::string replay(const std::string& text) {
    writeFile(scratch.file("r.lrp"), Bytes(text.begin(), text.end()));
    return test::freeDataFolder() + " " + scratch.file("r.lrp");
  }
  test::TempDir scratch;
};

TEST_F(PlayCommands, VerifyRunsTheReplayAndOneMoreTick) {
  const test::KitRun run = kit("verify " + replay("quibrant replay 1\nlevel 0 0\nend 120\n"));
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out.substr(run.out.find(" finished")), " finished 0 ticks 121\n");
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
  EXPECT_NE(first.out.find("\nstep 30 T\n"), std::string::npos);
}

TEST_F(PlayCommands, Errors) {
  // Each error names the file at fault.
  const test::KitRun bad = kit("verify " + replay("not a replay\n"));
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "quibrant-kit: " + scratch.file("r.lrp") + ": bad replay\n");
  const test::KitRun range = kit("trace " + replay("quibrant replay 1\nlevel 4 0\nend 5\n"));
  EXPECT_EQ(range.status, 1);
  EXPECT_EQ(range.out, "quibrant-kit: " + scratch.file("r.lrp") + ": level out of range\n");
  EXPECT_EQ(kit("verify " + test::freeDataFolder()).status, 2);
}

TEST_F(PlayCommands, RenderAudioWritesAWav) {
  const std::string wav = scratch.file("tune.wav");
  ASSERT_EQ(kit("render-audio " + test::freeDataFolder() + " " + wav + " --tune 1 --seconds 1").status, 0);
  const Bytes bytes = readFile(wav);
  ASSERT_EQ(bytes.size(), 44u + 49715u * 2);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "WAVE");
  bool audible = false;
  for (size_t i = 44; i + 1 < bytes.size(); i += 2) audible |= bytes[i] != 0 || bytes[i + 1] != 0;
  EXPECT_TRUE(audible);
  EXPECT_EQ(kit("render-audio " + test::freeDataFolder() + " " + wav + " --sfx 4").status, 0);
  EXPECT_EQ(kit("render-audio " + test::freeDataFolder() + " " + wav).status, 2);
  // Beyond an hour the sample count would overflow: refused before any work.
  EXPECT_EQ(kit("render-audio " + test::freeDataFolder() + " " + wav + " --tune 1 --seconds 100000").status, 2);
  EXPECT_EQ(kit("render-audio " + scratch.file("nothing") + " " + wav + " --tune 1").status, 1);
}

}  // namespace
}  // namespace quib
