// SPDX-License-Identifier: GPL-3.0-or-later
// The progress kept per data folder: best results, the file read back, damage.

#include "frontend/progress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "data/files.h"
#include "frontend/kept_file.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

// Checks how level results are merged into a best record, written to a file and read back. Most
// tests record results made here through one Progress and load another over the same temporary
// folder, so what is compared has passed through the file. Two plain helpers read and write that
// file's bytes directly, to compare its exact text or to damage it. Reports collect in the
// fixture's message list, which tests clear before a load whose reports they count.
GameResult ended(int saved, bool passed) {
  GameResult r;
  r.savedPercent = saved;
  r.neededPercent = 50;
  r.passed = passed;
  return r;
}

std::string read(const std::string& path) {
  const Bytes bytes = readFile(path);
  return {bytes.begin(), bytes.end()};
}

void write(const std::string& path, const std::string& text) { writeFile(path, Bytes(text.begin(), text.end())); }

class ProgressTest : public ::testing::Test {
 protected:
  // The slash matters because file names are appended to this as they are.
  std::string pref() const { return dir.path() + "/"; }
  // Keyed by the game; the folder only names the file earlier versions kept.
  Progress load(const std::string& key = "levels a", const std::string& data = "/games/a") {
    return Progress(pref(), key, data, messages);
  }
  std::string file(const std::string& key = "levels a") const { return pref() + progressFileName(key); }

  test::TempDir dir;
  std::vector<std::string> messages;
};

TEST_F(ProgressTest, KeepsTheBestOfEveryEnd) {
  struct End {
    int saved;
    bool passed;
    int timeLeft;
  };
  struct Case {
    std::vector<End> ends;
    LevelProgress expected;
  };
  // The expected fields are played, passed, most saved and most time left, with -1 while there is
  // no pass. In the third case the failed end gives the 80 and the passed one the 100. A pass with
  // a time of -20 counts as 0 left.
  const Case cases[] = {
      {{}, {false, false, 0, -1}},
      {{{30, false, 200}}, {true, false, 30, -1}},
      {{{60, true, 100}, {80, false, 5}}, {true, true, 80, 100}},
      {{{60, true, 100}, {55, true, 150}, {90, true, 50}}, {true, true, 90, 150}},
      {{{0, true, -20}}, {true, true, 0, 0}},
  };
  for (const Case& c : cases) {
    // A fresh Progress for each case, or the best of one case would carry into the next.
    Progress p;
    for (const End& e : c.ends) p.record(1, 7, ended(e.saved, e.passed), e.timeLeft);
    EXPECT_EQ(p.level(1, 7), c.expected) << c.ends.size() << " ends";
    EXPECT_EQ(p.passedCount(1), c.expected.passed ? 1 : 0);
    EXPECT_EQ(p.level(1, 8), LevelProgress{});
  }
}

TEST_F(ProgressTest, IsWrittenAtEachEndAndReadBackPerGame) {
  {
    // This Progress is gone before the next load, so the file alone must carry the results.
    Progress p = load();
    p.record(0, 0, ended(100, true), 245);
    p.record(3, 29, ended(12, false), 0);
    p.record(2, 4, ended(70, true), 61);
  }
  const Progress again = load();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(again.level(0, 0), (LevelProgress{true, true, 100, 245}));
  EXPECT_EQ(again.level(3, 29), (LevelProgress{true, false, 12, -1}));
  EXPECT_EQ(again.level(2, 4), (LevelProgress{true, true, 70, 61}));
  EXPECT_EQ(again.passedCount(0), 1);
  EXPECT_EQ(again.passedCount(3), 0);
  // The key decides which progress is read, and the folder has no say in it.
  EXPECT_EQ(load("levels a", "/elsewhere").level(0, 0), again.level(0, 0)) << "the same game in another folder";
  const Progress other = load("levels b");
  EXPECT_EQ(other.level(0, 0), LevelProgress{});
  EXPECT_NE(progressFileName("levels a"), progressFileName("levels b"));
  EXPECT_NE(progressFileName("levels a"), progressFileName("pack a"));
  // Levels are written in order of rating and number, although 3 29 was recorded before 2 4. After
  // those two come passed, saved and time left, and levels never played get no line.
  EXPECT_EQ(read(file()),
            "quibrant progress 1\nkey levels a\nlevel 0 0 1 100 245\nlevel 2 4 1 70 61\nlevel 3 29 0 12 -1\n");
}

TEST_F(ProgressTest, ADamagedFileIsReportedKeptAsideAndReplacedByWhatCouldBeRead) {
  const std::string good = "level 1 2 1 90 30\n";
  // Each text holds one good line, and each spoils something else. The one with NUL bytes gives
  // its length of 10, because a string made from the bare literal would end at the first NUL.
  const std::string cases[] = {
      "quibrant progress 1\n" + good + "level 1 3 1 90\n",      // cut short
      "quibrant progress 1\n" + good + "level 4 0 0 10 -1\n",   // no such rating
      "quibrant progress 1\n" + good + "level 1 3 0 10 99\n",   // a time left without a pass
      "quibrant progress 1\n" + good + "level 1 3 1 101 5\n",   // more than everyone
      "quibrant progress 1\n" + good + "level 1 3 1 50 5 x\n",  // something after
      good,                                                     // no header
      std::string("\x89PNG\r\n\x1a\n\0\0", 10) + "\n" + good,   // not ours at all
  };
  std::string kept = file() + ".damaged";
  for (const std::string& text : cases) {
    write(file(), text);
    messages.clear();
    const Progress p = load();
    ASSERT_EQ(messages.size(), 1u) << text;
    EXPECT_NE(messages[0].find(baseName(file())), std::string::npos) << messages[0];
    EXPECT_EQ(p.level(1, 2), (LevelProgress{true, true, 90, 30})) << text;
    // A bad line is dropped whole, so none of its readable numbers may show up here.
    EXPECT_EQ(p.level(1, 3), LevelProgress{}) << text;
    EXPECT_EQ(read(kept), text) << "each damaged copy under a name of its own";
    // The next case's copy must find the earlier names taken. After case 0 this gives .damaged-2,
    // after case 1 .damaged-3. The loop variable has to be a reference into the array for the
    // subtraction to work.
    kept = file() + ".damaged-" + std::to_string(&text - cases + 2);
    messages.clear();
    EXPECT_EQ(load().level(1, 2), p.level(1, 2));
    // messages[0] is evaluated only when the check fails, and then there is a message to show.
    EXPECT_TRUE(messages.empty()) << "the replaced file reads cleanly: " << messages[0];
  }
}

// A file that cannot be read is the player's to look at: it is never written
// over, and play goes on with the progress kept in memory.
TEST_F(ProgressTest, AFileThatCannotBeReadIsReportedAndNeverWrittenOver) {
  const auto folderInItsPlace = [&] { std::filesystem::create_directory(file()); };
  const auto tooLarge = [&] {
    write(file(), "quibrant progress 1\nlevel 0 1 1 100 50\n");
    // One byte over the limit is enough for the read to be refused.
    std::filesystem::resize_file(file(), kMaxFileBytes + 1);
  };
  // The two lambdas have different types, so they are wrapped in std::function to share one list.
  for (const auto& make : {std::function<void()>(folderInItsPlace), std::function<void()>(tooLarge)}) {
    std::filesystem::remove_all(file());
    make();
    // A folder has no size to compare, so 0 marks that case and the size check below is skipped.
    const auto sizeBefore = std::filesystem::is_regular_file(file()) ? std::filesystem::file_size(file()) : 0;
    messages.clear();
    Progress p = load();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("could not be read"), std::string::npos) << messages[0];
    // The record is taken into memory before the write fails, so a caller that catches the error
    // still has the result.
    EXPECT_THROW(p.record(0, 1, ended(40, false), 0), std::runtime_error);
    EXPECT_TRUE(p.level(0, 1).played) << "kept in memory all the same";
    if (sizeBefore > 0) {
      EXPECT_EQ(std::filesystem::file_size(file()), sizeBefore) << "left as it was";
    }
  }
  std::filesystem::remove(file());
  // Nothing else may be left behind, neither a damaged copy nor a half-written file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "only the lock is left";
}

// Copies playing at once on one preference folder: each write keeps what the
// other wrote since it started, and per level the best of both.
TEST_F(ProgressTest, CopiesPlayingAtOnceMergeTheirRecords) {
  // Both copies load before either writes, so neither starts out knowing the other's results.
  Progress a = load();
  Progress b = load();
  a.record(0, 0, ended(50, true), 10);
  b.record(0, 1, ended(20, false), 0);
  b.record(0, 0, ended(80, false), 0);
  a.record(0, 2, ended(60, true), 30);
  // Only the time of this end counts. Level 0 0 already has 80 saved from b's failed end, and 25
  // left beats the earlier 10.
  a.record(0, 0, ended(40, true), 25);
  const Progress after = load();
  EXPECT_EQ(after.level(0, 0), (LevelProgress{true, true, 80, 25})) << "most saved, most time left";
  EXPECT_EQ(after.level(0, 1), (LevelProgress{true, false, 20, -1}));
  EXPECT_EQ(after.level(0, 2), (LevelProgress{true, true, 60, 30}));
  EXPECT_EQ(a.level(0, 1), after.level(0, 1)) << "a write reads the other's records too";
}

// The browser merges the two texts in its store's transaction: the same
// merge as a write under the lock.
TEST(ProgressText, TwoTextsMergeAsTwoCopiesDo) {
  const std::string stored = "quibrant progress 1\nkey levels a\nlevel 0 0 1 50 10\nlevel 0 1 0 20 -1\n";
  const std::string ours = "quibrant progress 1\nkey levels a\nlevel 0 0 0 80 -1\nlevel 2 2 1 60 30\n";
  // For level 0 0 the stored pass with 10 left joins our 80 saved without a pass, giving 1 80 10.
  // Lines found in only one text are taken over unchanged.
  EXPECT_EQ(mergeProgressText(stored, ours),
            "quibrant progress 1\nkey levels a\nlevel 0 0 1 80 10\nlevel 0 1 0 20 -1\nlevel 2 2 1 60 30\n");
  EXPECT_EQ(mergeProgressText("", ours), mergeProgressText(ours, ours));
  LevelProgressTable edited{};
  EXPECT_TRUE(readProgressText("quibrant progress 1\r\nlevel 0 0 1 50 10\r\n", edited)) << "Windows line ends";
  EXPECT_EQ(edited[0], (LevelProgress{true, true, 50, 10}));
}

// Earlier versions kept the progress under the folder's path: it joins the
// game's own on the first start and is then set aside.
TEST_F(ProgressTest, TheFileOfTheFoldersPathIsMergedOnce) {
  const std::string legacy = pref() + legacyProgressFileName("/games/a");
  // The old form names the folder in a data line where the current one has a key line.
  write(legacy, "quibrant progress 1\ndata /games/a\nlevel 1 1 1 70 40\nlevel 0 0 0 10 -1\n");
  // Loading merges the old file and the record is then added: 30 beats the old 10, and level 1 1
  // comes over untouched.
  load().record(0, 0, ended(30, false), 0);
  const Progress p = load();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(p.level(1, 1), (LevelProgress{true, true, 70, 40}));
  EXPECT_EQ(p.level(0, 0), (LevelProgress{true, false, 30, -1}));
  EXPECT_FALSE(fileExists(legacy));
  EXPECT_TRUE(fileExists(legacy + ".merged"));
  EXPECT_EQ(load("levels a", "/games/b").level(1, 1), p.level(1, 1)) << "moved: the same game";
  // This load names the same folder, but the old file has been renamed by then, so there is
  // nothing to merge.
  EXPECT_EQ(load("levels b").level(1, 1), LevelProgress{}) << "another game at that path gets none of it";
}

TEST_F(ProgressTest, WithoutAPreferenceFolderNothingIsWritten) {
  Progress p("", "levels a", "/games/a", messages);
  // Nothing may be thrown here, unlike the case of a file that cannot be read.
  p.record(0, 0, ended(100, true), 10);
  EXPECT_TRUE(p.path().empty());
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace quib
