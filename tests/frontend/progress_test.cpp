// The progress kept per data folder: best results, the file read back, damage.

#include "frontend/progress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/files.h"
#include "frontend/kept_file.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

// The passed flag is set apart from the percentages, so a case can pass with 0 saved against 50
// needed; record() goes by the flag.
GameResult ended(int saved, bool passed) {
  GameResult r;
  r.savedPercent = saved;
  r.neededPercent = 50;
  r.passed = passed;
  return r;
}

// Copies byte for byte, so text with zero bytes can be compared in full.
std::string read(const std::string& path) {
  const Bytes bytes = readFile(path);
  return {bytes.begin(), bytes.end()};
}

void write(const std::string& path, const std::string& text) { writeFile(path, Bytes(text.begin(), text.end())); }

// Every test gets its own empty folder and message list. Each load() builds a new Progress over
// that same folder, which is how the tests see what really reached the disk.
class ProgressTest : public ::testing::Test {
 protected:
  // The slash at the end is needed because file names are appended directly.
  std::string pref() const { return dir.path() + "/"; }
  Progress load(const std::string& data = "/games/a") { return Progress(pref(), data, messages); }
  std::string file(const std::string& data = "/games/a") const { return pref() + progressFileName(data); }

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
  // Expected values are played, passed, best percentage and best time left, with -1 for no time.
  // The best values are kept apart: 80 saved in a failed end counts, but its 5 left does not, so
  // 100 stays. In the fourth case 90 and 150 come from different ends. A negative time on a pass
  // counts as 0.
  const Case cases[] = {
      {{}, {false, false, 0, -1}},
      {{{30, false, 200}}, {true, false, 30, -1}},
      {{{60, true, 100}, {80, false, 5}}, {true, true, 80, 100}},
      {{{60, true, 100}, {55, true, 150}, {90, true, 50}}, {true, true, 90, 150}},
      {{{0, true, -20}}, {true, true, 0, 0}},
  };
  for (const Case& c : cases) {
    // Built without a folder, so these results live in memory alone.
    Progress p;
    for (const End& e : c.ends) p.record(1, 7, ended(e.saved, e.passed), e.timeLeft);
    EXPECT_EQ(p.level(1, 7), c.expected) << c.ends.size() << " ends";
    EXPECT_EQ(p.passedCount(1), c.expected.passed ? 1 : 0);
    EXPECT_EQ(p.level(1, 8), LevelProgress{});
  }
}

TEST_F(ProgressTest, IsWrittenAtEachEndAndReadBackPerDataFolder) {
  {
    Progress p = load();
    p.record(0, 0, ended(100, true), 245);
    // The time given with a failed end is dropped and reads back as -1.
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
  const Progress other = load("/games/b");
  EXPECT_EQ(other.level(0, 0), LevelProgress{});
  EXPECT_NE(progressFileName("/games/a"), progressFileName("/games/b"));
  // Lines are sorted by rating and level, not by the order of recording, and hold rating, level,
  // passed, percentage and time left. Levels never played get no line.
  EXPECT_EQ(read(file()),
            "quibrant progress 1\ndata /games/a\nlevel 0 0 1 100 245\nlevel 2 4 1 70 61\nlevel 3 29 0 12 -1\n");
}

TEST_F(ProgressTest, ADamagedFileIsReportedKeptAsideAndReplacedByWhatCouldBeRead) {
  const std::string good = "level 1 2 1 90 30\n";
  // Each text holds one readable line, which must survive whatever surrounds it. The last one
  // needs its explicit length of 10, as a plain literal would end at the first zero byte.
  const std::string cases[] = {
      "quibrant progress 1\n" + good + "level 1 3 1 90\n",      // cut short
      "quibrant progress 1\n" + good + "level 4 0 0 10 -1\n",   // no such rating
      "quibrant progress 1\n" + good + "level 1 3 0 10 99\n",   // a time left without a pass
      "quibrant progress 1\n" + good + "level 1 3 1 101 5\n",   // more than everyone
      "quibrant progress 1\n" + good + "level 1 3 1 50 5 x\n",  // something after
      good,                                                     // no header
      std::string("\x89PNG\r\n\x1a\n\0\0", 10) + "\n" + good,   // not ours at all
  };
  for (const std::string& text : cases) {
    write(file(), text);
    messages.clear();
    const Progress p = load();
    // One message per file, however many of its lines are unreadable.
    ASSERT_EQ(messages.size(), 1u) << text;
    EXPECT_NE(messages[0].find(baseName(file())), std::string::npos) << messages[0];
    EXPECT_EQ(p.level(1, 2), (LevelProgress{true, true, 90, 30})) << text;
    EXPECT_EQ(p.level(1, 3), LevelProgress{}) << text;
    // The copy set aside must equal the damaged text exactly, so nothing is lost when the file is
    // replaced.
    EXPECT_EQ(read(file() + ".damaged"), text);
    messages.clear();
    EXPECT_EQ(load().level(1, 2), p.level(1, 2));
    // The message text is evaluated only when the check fails, so messages[0] is not touched while
    // the list is empty.
    EXPECT_TRUE(messages.empty()) << "the replaced file reads cleanly: " << messages[0];
  }
}

TEST_F(ProgressTest, AFileThatCannotBeReadOrWrittenIsReportedAndPlayGoesOn) {
  std::filesystem::create_directory(file());  // a folder in the file's place
  Progress p = load();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("could not be read"), std::string::npos) << messages[0];
  // The result is stored before the file is written, so it can still be read from memory after the
  // exception.
  EXPECT_THROW(p.record(0, 1, ended(40, false), 0), std::runtime_error);
  EXPECT_TRUE(p.level(0, 1).played) << "kept in memory all the same";
}

TEST_F(ProgressTest, WithoutAPreferenceFolderNothingIsWritten) {
  Progress p("", "/games/a", messages);
  // An empty preference folder is no error: record() returns normally and path() stays empty.
  p.record(0, 0, ended(100, true), 10);
  EXPECT_TRUE(p.path().empty());
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace quib
