// SPDX-License-Identifier: GPL-3.0-or-later
// autosolve, run as a program: a win written as a replay that verify passes,
// a level that cannot be won ended by the search running out of tries, and
// the arguments it refuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/files.h"
#include "data/levelpack.h"
#include "kit/writers/writers.h"
#include "support/fixtures.h"
#include "support/free_data.h"
#include "support/kit_run.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

using test::kit;

// Runs the command through kit() and judges it by its exit status, its printed text and the replay
// it leaves behind. The status tells the outcomes apart: 0 for a win, 1 for data that cannot be
// loaded, 2 for bad arguments and 3 for a search that found nothing. GoogleTest builds a new
// fixture for every test, so the tests share no scratch folder object and out() names a file
// inside the test's own one.
class AutosolveCommand : public testing::Test {
 protected:
  std::string out() const { return scratch.file("out.lrp"); }
  test::TempDir scratch;
};

TEST_F(AutosolveCommand, WritesAWinThatVerifies) {
  // A one-skill tutorial.
  const test::FreeLevel easy = test::freeLevel("The floor gives way");
  const std::string level = std::to_string(easy.rating) + " " + std::to_string(easy.number);
  const test::KitRun run =
      kit("autosolve " + test::freeDataFolder() + " " + level + " " + out() + " --seconds 60 --jobs 2");
  ASSERT_EQ(run.status, 0) << run.out;
  // rfind with position 0 can match at the start alone, so this checks how the output begins.
  EXPECT_EQ(run.out.rfind("level " + level + " saved ", 0), 0u) << run.out;
  const test::KitRun check = kit("verify " + test::freeDataFolder() + " " + out());
  EXPECT_NE(check.out.find("passed 1"), std::string::npos) << check.out;
  EXPECT_NE(readFile(out()).size(), 0u);
}

// The synthetic data folder with its first level left without enough trudgels to pass.
void writeHopelessFolder(const std::string& dir) {
  test::writeDataFolder(dir);
  // The pack decides which record is its first level, so that record is looked up by title among
  // the synthetic ones instead of being assumed to be number 0.
  const std::string title = LevelPack(dir).level(0, 0).title;
  for (int k = 0; k < 80; ++k) {
    if (test::syntheticLevel(k).title != title) continue;
    std::vector<Bytes> records;
    // A file holds eight records and is rewritten whole. For k = 13 that is file 1 with levels 8
    // to 15, of which 13 alone is changed.
    for (int i = 0; i < 8; ++i) {
      Level level = test::syntheticLevel(k / 8 * 8 + i);
      if (k / 8 * 8 + i == k) level.trudgelCount = 1;
      records.push_back(writeLevelRecord(level));
    }
    writeFile(dir + "/level00" + std::to_string(k / 8) + ".dat", packDat(records));
    return;
  }
  FAIL() << "the first level is not one of the folder's records";
}

TEST_F(AutosolveCommand, HopelessLevelEndsWithoutWaitingForItsTime) {
  writeHopelessFolder(scratch.path());
  // The time limit is a full day, so the test can end promptly if the search gives up by itself.
  // It is also the largest value accepted, as 86401 is refused below.
  const test::KitRun run = kit("autosolve " + scratch.path() + " 0 0 " + out() + " --seconds 86400 --jobs 2");
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.out.find("no solution found within 86400 s\n"), std::string::npos) << run.out;
  EXPECT_FALSE(fileExists(out()));
}

TEST_F(AutosolveCommand, RefusesArgumentsOutOfRange) {
  const std::string level = "autosolve " + test::freeDataFolder() + " 0 0 " + out();
  for (const char* options :
       {" --seconds 0", " --seconds 86401", " --jobs 0", " --jobs 257", " --seconds", " --seed x", " extra"}) {
    const test::KitRun run = kit(level + options);
    EXPECT_EQ(run.status, 2) << options;
    EXPECT_NE(run.out.find("usage:"), std::string::npos) << options;
  }
}

TEST_F(AutosolveCommand, DamagedFolderGivesTheLoadersMessage) {
  // Nothing has been written to the scratch folder, so loading already fails at the first level
  // file.
  const test::KitRun run = kit("autosolve " + scratch.path() + " 0 0 " + out() + " --seconds 5");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "quibrant-kit: level000.dat: cannot open " + scratch.file("level000.dat") + "\n");
}

}  // namespace
}  // namespace quib
