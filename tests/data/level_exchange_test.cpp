// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/level_exchange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "support/fixtures.h"
#include "support/odd_records.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

// Keyed by bare file name, so snapshots taken at different times compare directly. Subfolders are
// not entered, and readFile throws on one, so the folder must hold regular files alone.
std::map<std::string, Bytes> snapshot(const std::string& dir) {
  std::map<std::string, Bytes> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    files[entry.path().filename().string()] = readFile(entry.path().string());
  return files;
}

// The files whose bytes differ.
std::vector<std::string> changedFiles(const std::map<std::string, Bytes>& a, const std::map<std::string, Bytes>& b) {
  // Walks the later snapshot b, so changed and new files are listed but a deleted one is not. The
  // names come out sorted because the map is, and expected lists must follow that order.
  std::vector<std::string> names;
  for (const auto& [name, bytes] : b) {
    const auto found = a.find(name);
    if (found == a.end() || found->second != bytes) names.push_back(name);
  }
  return names;
}

// Goes through the written text and back instead of handing the record over, so whatever the text
// format lost would show up in the tests that import the result.
LevelText exported(const std::string& dir, int rating, int number) {
  return parseLevelText(formatLevelText(exportLevel(LevelPack(dir), rating, number)), "level.txt");
}

TEST(LevelExchange, ExportThenImportOfEveryLevelChangesNoByte) {
  test::TempDir dir;
  test::writeOddBitsFolder(dir.path());
  const auto before = snapshot(dir.path());
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      // The imports run one after another on the same folder, so a byte altered by one would still
      // be there in the comparison at the end.
      const LevelSave save = importLevel(dir.path(), r, n, exported(dir.path(), r, n), "level.txt");
      EXPECT_TRUE(save.written.empty()) << r << " " << n;
    }
  }
  EXPECT_EQ(snapshot(dir.path()), before);
}

// Saving level 1 0 (record 0 as stored) rewrites its section of level000.dat
// and nothing else; every other level reads as before.
TEST(LevelExchange, SavingALevelLeavesEveryOtherOneAlone) {
  test::TempDir dir;
  test::writeOddBitsFolder(dir.path());
  const auto before = snapshot(dir.path());
  const LevelPack old(dir.path());
  // Starts from the stored record so that the two edits below are the sole differences to save.
  LevelRecord level = packLevelRecord(old, 1, 0);
  level.setCounter(levelRecord::kReleaseRate, 77);
  level.pieces[399] = RecordPiece{.x = 100, .y = 20, .piece = 3};
  const LevelSave save = saveLevel(dir.path(), 1, 0, level);
  EXPECT_EQ(save.written, std::vector<std::string>{"level000.dat"});
  EXPECT_TRUE(save.groundAlsoOf.empty()) << "record 0 has no odd-table level";
  EXPECT_EQ(changedFiles(before, snapshot(dir.path())), std::vector<std::string>{"level000.dat"});
  const LevelPack now(dir.path());
  EXPECT_EQ(packLevelRecord(now, 1, 0), level);
  // Starts at 1 because record 0 is the one that was rewritten.
  for (size_t k = 1; k < now.records.size(); ++k) EXPECT_EQ(now.records[k], old.records[k]) << k;
  EXPECT_EQ(now.oddTable, old.oddTable);
}

// Level 1 18 is record 79 with odd-table entry 79; level 0 6 is record 79 as stored.
TEST(LevelExchange, AnOddTableLevelKeepsItsPartnersCountersAndTitle) {
  test::TempDir dir;
  test::writeOddBitsFolder(dir.path());
  const auto before = snapshot(dir.path());
  const LevelPack old(dir.path());

  // Counters and title of this level live in its odd-table entry, so changing them must leave the
  // shared record and level009.dat alone.
  LevelRecord counters = packLevelRecord(old, 1, 18);
  counters.setCounter(levelRecord::kMinutes, 9);
  counters.setTitle("NEW TITLE");
  LevelSave save = saveLevel(dir.path(), 1, 18, counters);
  EXPECT_EQ(save.written, std::vector<std::string>{"oddtable.dat"});
  EXPECT_EQ(packLevelRecord(LevelPack(dir.path()), 0, 6), packLevelRecord(old, 0, 6));

  // Built on the saved counters, so the second save differs from the folder in startX alone. That
  // belongs to record 79 = 9 * 8 + 7, the last one in level009.dat.
  LevelRecord ground = counters;
  ground.startX = 123;
  save = saveLevel(dir.path(), 1, 18, ground);
  EXPECT_EQ(save.written, std::vector<std::string>{"level009.dat"});
  // The caller is told which other level stands on the same record, since its ground changes as
  // well.
  EXPECT_EQ(save.groundAlsoOf, (std::vector<std::pair<int, int>>{{0, 6}}));
  const LevelPack now(dir.path());
  EXPECT_EQ(packLevelRecord(now, 1, 18), ground);
  // The expected partner is its old self with the new startX: it shares the ground but keeps its
  // own counters and title.
  LevelRecord partner = packLevelRecord(old, 0, 6);
  partner.startX = 123;
  EXPECT_EQ(packLevelRecord(now, 0, 6), partner);
  // Measured from before the first save, so the files of both saves appear.
  EXPECT_EQ(changedFiles(before, snapshot(dir.path())), (std::vector<std::string>{"level009.dat", "oddtable.dat"}));
}

TEST(LevelExchange, GroundOfMustNameTheSharedRecordsLevel) {
  test::TempDir dir;
  test::writeDataFolder(dir.path());
  const auto before = snapshot(dir.path());
  const LevelText odd = exported(dir.path(), 1, 18);
  ASSERT_TRUE(odd.groundOf);
  EXPECT_EQ(*odd.groundOf, "SYNTH 79");
  LevelText renamed = odd;
  renamed.groundOf = "SYNTH 78";
  struct Case {
    int rating, number;
    // A reference, so the texts must outlive the table; both are locals declared above it.
    const LevelText& text;
    const char* error;
  };
  // The line naming the ground is checked both ways: an odd-table level must name the title of the
  // record it shares, and a level with its own record must not have the line.
  const Case cases[] = {
      {1, 18, renamed, "odd.txt:2: level 1 18 plays on the ground of \"SYNTH 79\""},
      {1, 0, odd, "odd.txt:2: level 1 0 has a ground of its own"},
  };
  for (const Case& c : cases) {
    try {
      importLevel(dir.path(), c.rating, c.number, c.text, "odd.txt");
      ADD_FAILURE() << c.error;
    } catch (const LevelTextError& error) {
      EXPECT_STREQ(error.what(), c.error);
    }
  }
  EXPECT_EQ(snapshot(dir.path()), before);
}

// Level 1 0 is record 0 of the synthetic folder: graphic set 0, which has
// pieces 0..6 and objects 0, 1, 2 and 4; the folder has special set 0 only.
TEST(LevelExchange, RefusesWhatTheFoldersSetsDoNotHave) {
  test::TempDir dir;
  test::writeDataFolder(dir.path());
  const std::string base = formatLevelText(exportLevel(LevelPack(dir.path()), 1, 0));
  // The exported text ends with a newline, so a line appended to it is number lines + 1 and a
  // second one lines + 2.
  const int lines = static_cast<int>(std::count(base.begin(), base.end(), '\n'));
  const auto graphicSetLine = [&](const std::string& replacement) {
    std::string text = base;
    // 13 is the length of "graphic-set 0". Were that text not found, replace would throw instead
    // of leaving the case unedited.
    text.replace(text.find("graphic-set 0"), 13, replacement);
    return text;
  };
  struct Case {
    std::string text;
    int line;  // 0: accepted
    const char* message;
  };
  const Case cases[] = {
      {base + "piece 7 0 0\n", lines + 1, "graphic set 0 has no piece 7"},
      {base + "object 3 0 0\n", lines + 1, "graphic set 0 has no object 3"},
      {base + "object 4 0 0\npiece 6 0 0\n", 0, ""},
      {graphicSetLine("graphic-set 2"), 2, "the data folder has no graphic set 2"},
      {graphicSetLine("graphic-set 1"), 0, ""},
      {base + "special 1\n", lines + 1, "the data folder has no special set 1"},
      {base + "special 0\npiece 7 0 0\n", 0, ""},  // the special picture replaces the pieces
      {base + "special 0\nobject 5 0 0\n", lines + 2, "graphic set 0 has no object 5"},
  };
  for (const Case& c : cases) {
    const auto before = snapshot(dir.path());
    try {
      importLevel(dir.path(), 1, 0, parseLevelText(c.text, "set.txt"), "set.txt");
      EXPECT_EQ(c.line, 0) << "accepted: " << c.message;
    } catch (const LevelTextError& error) {
      EXPECT_EQ(error.line(), c.line) << c.message;
      EXPECT_EQ(error.message(), c.message);
      // A refusal must come before anything is written, so the folder still matches the snapshot
      // taken for this case.
      EXPECT_EQ(snapshot(dir.path()), before) << c.message;
    }
    // Accepted imports alter the files, so the folder is written anew before the next case.
    test::writeDataFolder(dir.path());
  }
}

// A level that already uses a piece its set lacks is written back as it is;
// only a new such use is refused.
TEST(LevelExchange, WhatTheFolderAlreadyHoldsIsNotRefused) {
  test::TempDir dir;
  test::writeDataFolder(dir.path());
  LevelRecord level = packLevelRecord(LevelPack(dir.path()), 1, 0);
  // Graphic set 0 has no piece 50. saveLevel stores it all the same, which sets up a folder that
  // already holds such a use.
  level.pieces[300] = RecordPiece{.x = 40, .y = 40, .piece = 50};
  saveLevel(dir.path(), 1, 0, level);
  EXPECT_TRUE(importLevel(dir.path(), 1, 0, exported(dir.path(), 1, 0), "same.txt").written.empty());
  const LevelRecord stored = packLevelRecord(LevelPack(dir.path()), 1, 0);
  // Moving the piece from x 40 to 44 makes it differ from the stored slot, so it counts as a new
  // use and is reported with its slot number.
  level.pieces[300]->x = 44;
  const std::vector<SetProblem> problems = setProblems(dir.path(), level, &stored);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].where, SetProblem::Where::Piece);
  EXPECT_EQ(problems[0].slot, 300u);
}

}  // namespace
}  // namespace quib
