// SPDX-License-Identifier: GPL-3.0-or-later
// The kit's export-level and import-level commands: a level of a data folder
// as text and back, without changing any other byte of the folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "data/level_exchange.h"
#include "kit/freedata/level_expander.h"
#include "kit/freedata/levels.h"
#include "support/fixtures.h"
#include "support/free_data.h"
#include "support/kit_run.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

using test::kit;
using test::KitRun;

// Maps each file's name to its bytes, so comparing two snapshots shows a file added, removed or
// altered, whatever order the directory is listed in. It does not descend into subdirectories.
std::map<std::string, Bytes> snapshot(const std::string& dir) {
  std::map<std::string, Bytes> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    files[entry.path().filename().string()] = readFile(entry.path().string());
  return files;
}

std::string readText(const std::string& path) {
  const Bytes bytes = readFile(path);
  return std::string(bytes.begin(), bytes.end());
}

void writeText(const std::string& path, const std::string& text) { writeFile(path, Bytes(text.begin(), text.end())); }

// Every test works on its own copy of the free data folder, so imports can rewrite level files
// there while the source folder stays as it was for the next test.
class LevelTextCommands : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy(test::freeDataFolder(), data.path(), std::filesystem::copy_options::recursive);
  }
  test::TempDir data;
  // Kept apart from data, so that exported texts never show up in a snapshot of the data folder.
  test::TempDir texts;
};

TEST_F(LevelTextCommands, ExportThenImportOfEveryFreeLevelChangesNoByte) {
  const auto before = snapshot(data.path());
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      // The pack is opened anew for each level, so an export reads the folder as the earlier
      // imports left it.
      const std::string text = formatLevelText(exportLevel(LevelPack(data.path()), r, n));
      const LevelSave save =
          importLevel(data.path(), r, n, parseLevelText(text, "free.txt"), "free.txt", levelExpander());
      EXPECT_TRUE(save.written.empty()) << r << " " << n;
    }
  }
  // Compares the bytes on disk as well, which would catch a write that save.written failed to
  // report.
  EXPECT_EQ(snapshot(data.path()), before);
}

// The free levels' own texts, shorthand and all, are what the free data set holds.
TEST_F(LevelTextCommands, ImportingTheFreeLevelTextsChangesNothing) {
  const auto before = snapshot(data.path());
  const std::vector<LevelText> freeTexts = freeLevelTexts();
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      // Texts are ordered by rating, then number: with 30 levels to a rating, rating 1 number 21
      // is index 51.
      const LevelText& text = freeTexts[static_cast<size_t>(r * kLevelsPerRating + n)];
      EXPECT_TRUE(importLevel(data.path(), r, n, text, freeLevelName(r, n), levelExpander()).written.empty())
          << freeLevelName(r, n);
    }
  }
  EXPECT_EQ(snapshot(data.path()), before);
}

TEST_F(LevelTextCommands, WriteOnlyTheLevelGiven) {
  const auto before = snapshot(data.path());
  const std::string out = texts.file("level.txt");
  KitRun run = kit("export-level " + data.path() + " 1 0 " + out);
  ASSERT_EQ(run.status, 0) << run.out;
  run = kit("import-level " + data.path() + " 1 0 " + out);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "level 1 0 unchanged\n");
  EXPECT_EQ(snapshot(data.path()), before);

  // Level 1 0 is record 0, section 0 of level000.dat.
  std::string text = readText(out);
  const size_t rate = text.find("release-rate ");
  // Replaces up to but not including the newline, so the line count stays the same.
  text.replace(rate, text.find('\n', rate) - rate, "release-rate 9");
  // The bad line goes only into the file; text itself stays valid and is written again below.
  writeText(out, text + "walk exit\n");
  run = kit("import-level " + data.path() + " 1 0 " + out);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "quibrant-kit: " + out + ":" + std::to_string(std::count(text.begin(), text.end(), '\n') + 1) +
                         ": walk before any course line\n");
  writeText(out, text);
  run = kit("import-level " + data.path() + " 1 0 " + out);
  EXPECT_EQ(run.status, 0) << run.out;
  // This also shows that the refused import stored nothing: had it already saved release rate 9,
  // the answer here would be "unchanged".
  EXPECT_EQ(run.out, "level 1 0 written (level000.dat)\n");
  const LevelPack pack(data.path());
  EXPECT_EQ(pack.level(1, 0).releaseRate, 9);
  const auto after = snapshot(data.path());
  for (const auto& [name, bytes] : before) {
    // Only the file holding record 0 may differ. For the others, at() throws if a file has
    // vanished.
    if (name != "level000.dat") {
      EXPECT_EQ(after.at(name), bytes) << name;
    }
  }
}

// A level on another's ground comes out as its counters and the other's title.
TEST_F(LevelTextCommands, AnOddTableLevelNamesTheGroundItPlaysOn) {
  // Fun 8 plays on the ground of Tricky 22.
  const std::string title = test::freeTitle(0, 7);
  const std::string ground = test::freeTitle(1, 21);
  const std::string out = texts.file("odd.txt");
  ASSERT_EQ(kit("export-level " + data.path() + " 0 7 " + out).status, 0);
  const std::string text = readText(out);
  // Everything before the first counter must be exactly these two lines, so the ground is named by
  // title and not by record number.
  EXPECT_EQ(text.substr(0, text.find("release-rate")), "title \"" + title + "\"\nground-of \"" + ground + "\"\n");
  EXPECT_EQ(text.find("piece"), std::string::npos);

  std::string wrong = text;
  // Names the ground of Fun 3, a real level but not the one Fun 8 plays on, so the import must
  // refuse it instead of moving the level to other ground.
  wrong.replace(wrong.find(ground), ground.size(), test::freeTitle(0, 2));
  writeText(out, wrong);
  const KitRun run = kit("import-level " + data.path() + " 0 7 " + out);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "quibrant-kit: " + out + ":2: level 0 7 plays on the ground of \"" + ground + "\"\n");
}

TEST_F(LevelTextCommands, RefuseWrongArguments) {
  // A number that doesn't parse, a missing output path, a rating past the last one and a surplus
  // argument. Only a nonzero status is asked for, as the cases may fail at different stages.
  for (const char* arguments : {"export-level DIR 1 x OUT", "export-level DIR 1 0", "import-level DIR 4 0 IN",
                                "import-level DIR 1 0 IN extra"}) {
    std::string line = arguments;
    line.replace(line.find("DIR"), 3, data.path());
    EXPECT_NE(kit(line).status, 0) << arguments;
  }
  // The arguments are well formed here and only the text file is absent, so the status is 1, not
  // the usage status 2.
  EXPECT_EQ(kit("import-level " + data.path() + " 1 0 " + texts.file("missing.txt")).status, 1);
}

}  // namespace
}  // namespace quib
