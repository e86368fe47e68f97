// SPDX-License-Identifier: GPL-3.0-or-later
// solve, run as a program: scripts become replays that verify as passed, and
// a script it cannot read names its line.

#include <gtest/gtest.h>

#include <string>

#include "data/files.h"
#include "support/free_data.h"
#include "support/kit_run.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

using test::kit;

// Fixture that saves a script as s.txt and runs solve on it, with out.lrp in the same scratch
// folder as the replay to write. Both names are the same for every call, so a later run in one
// test replaces the earlier script.
class SolveCommand : public testing::Test {
 protected:
  test::KitRun solve(const std::string& script) {
    writeFile(scratch.file("s.txt"), Bytes(script.begin(), script.end()));
    return kit("solve " + test::freeDataFolder() + " " + scratch.file("s.txt") + " " + scratch.file("out.lrp"));
  }
  test::TempDir scratch;
};

TEST_F(SolveCommand, SearchedScriptGivesAReplayThatPasses) {
  // Only a miner started in a narrow stretch of the plateau comes out of the cliff low enough; the
  // search finds the column.
  const test::FreeLevel plateau = test::freeLevel("Downhill all the way");
  // The level is looked up by title, so the script follows it if its rating or number changes. The
  // first rule gives a range of columns to search; after=1 ties the second to that first rule.
  const test::KitRun run = solve("level " + std::to_string(plateau.rating) + " " + std::to_string(plateau.number) +
                                 "\nminer x=300..590 dir=right\nminer x=1060 dir=right wall after=1\n");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("passed 1"), std::string::npos) << run.out;
  // Playing the written file through verify shows that the replay itself passes, apart from what
  // solve reported.
  const test::KitRun check = kit("verify " + test::freeDataFolder() + " " + scratch.file("out.lrp"));
  EXPECT_NE(check.out.find("passed 1"), std::string::npos) << check.out;
}

TEST_F(SolveCommand, FailingPlayIsWrittenAndReported) {
  // The range holds 11 columns but only 3 tries are allowed. A search that finds no pass exits
  // with 1 and still leaves a replay.
  const test::KitRun run = solve("level 0 5\ntries 3\nbasher x=10..20 dir=left\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("passed 0"), std::string::npos) << run.out;
  EXPECT_TRUE(fileExists(scratch.file("out.lrp")));
}

TEST_F(SolveCommand, ScriptErrorsNameTheLine) {
  const struct {
    const char* script;
    const char* message;
  } cases[] = {
      {"climber count=all\n", "solution script: no level line"},
      {"level 0 0\njumper\n", "solution script line 2: unknown skill \"jumper\""},
      {"level 0 0\nbuilder x=9..3\n", "solution script line 2: empty range \"9..3\""},
      {"level 0 0\nbuilder on=sleeping\n", "solution script line 2: unknown action \"sleeping\""},
      {"level 0 0\n# a note\nbuilder same=1\n", "solution script line 3: after and same name an earlier rule"},
      {"level 0\n", "solution script line 1: wrong count of numbers"},
      {"level 0 0\nbuilder x=-2147483648..2147483647\n", "solution script line 2: number out of range \"-2147483648\""},
      {"level 0 0\nrate 2\n", "solution script line 2: rate is -1, 0 or 1"},
      {"level 0 0\ntries 99999999\n", "solution script line 2: number out of range \"99999999\""},
  };
  for (const auto& c : cases) {
    const test::KitRun run = solve(c.script);
    EXPECT_EQ(run.status, 1) << c.script;
    // The whole output is compared, so an error prints this one line and nothing else.
    EXPECT_EQ(run.out, "quibrant-kit: " + scratch.file("s.txt") + ": " + c.message + "\n") << c.script;
  }
}

}  // namespace
}  // namespace quib
