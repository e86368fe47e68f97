// SPDX-License-Identifier: GPL-3.0-or-later
// The end of each level kept: progress, last.lrp and the replay library.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/files.h"
#include "frontend_fixture.h"
#include "support/free_data.h"

namespace quib::test {
namespace {

// Ends levels through a Frontend, then checks what it left in memory and in the preference folder:
// progress, the last replay and the replay library. Several tests start a second Frontend over the
// same folder, so what it shows must have come from the files. Others damage or block those files
// first and look at the messages handed to the player. Such a setup has to be on disk before the
// Frontend is made, since progress and index are read at its start.
std::string read(const std::string& path) {
  const Bytes bytes = readFile(path);
  return {bytes.begin(), bytes.end()};
}

void write(const std::string& path, const std::string& text) { writeFile(path, Bytes(text.begin(), text.end())); }

using KeepingTest = KeptTest;

TEST_F(KeepingTest, EachEndOfALevelKeepsItsProgressAndItsReplay) {
  {
    endLevelSoon(*f, 0, 3);
    EXPECT_TRUE(f->progress.level(0, 3).played);
    EXPECT_FALSE(f->progress.level(0, 3).passed);
    std::vector<ReplayEntry> kept = f->library.of(f->dataKey);
    ASSERT_EQ(kept.size(), 1u);
    // Levels count from 0 in the code but from 1, in two digits, in the name: rating 0, level 3
    // gives "0-04", while the rating stays as it is.
    EXPECT_EQ(kept[0].file, "0-04-20240501-120007.lrp");
    EXPECT_EQ(kept[0].saved, f->result.savedPercent);
    EXPECT_EQ(kept[0].needed, f->result.neededPercent);
    EXPECT_EQ(f->library.read(kept[0].file).save(), read(pref() + "last.lrp"));
    passAsThePlayer(*f, 0, 12);
    // The library lists the newest replay first, so index 0 is now level 12.
    kept = f->library.of(f->dataKey);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].file, "0-13-20240501-120007.lrp");
    EXPECT_TRUE(kept[0].passed);
    EXPECT_TRUE(f->takeMessages().empty());
  }
  // The first Frontend is gone before the second is made, so nothing below can come from its
  // memory.
  f.reset();
  auto again = make();
  EXPECT_TRUE(again->takeMessages().empty());
  EXPECT_TRUE(again->progress.level(0, 3).played);
  const LevelProgress& passed = again->progress.level(0, 12);
  EXPECT_TRUE(passed.passed);
  EXPECT_GT(passed.bestTimeLeft, 0);
  EXPECT_EQ(passed.bestSaved, again->library.of(again->dataKey)[0].saved);
  endLevelSoon(*again, 0, 3);
  EXPECT_EQ(again->library.of(again->dataKey)[0].file, "0-04-20240501-120007-2.lrp") << "the name was taken";
}

// Progress and replays follow the game, not the folder: a copy of the data
// folder elsewhere shows them, a folder of other levels does not, and a pack
// of the preference folder goes by its name.
TEST_F(KeepingTest, ACopiedDataFolderKeepsItsProgressAndReplays) {
  endLevelSoon(*f, 1, 2);
  const std::string key = f->dataKey;
  f.reset();
  const auto open = [&](const std::string& folder) {
    return std::make_unique<Frontend>(folder, 0, 0, FrontendSetup{.prefDir = pref(), .openAudio = false});
  };
  const TempDir elsewhere;
  const std::string copy = elsewhere.file("moved game");
  // A plain copy takes the files directly in the folder, without subfolders, and creates the
  // target folder itself.
  std::filesystem::copy(freeDataDir(), copy);
  auto copied = open(copy);
  EXPECT_EQ(copied->dataKey, key);
  EXPECT_TRUE(copied->progress.level(1, 2).played);
  EXPECT_EQ(copied->library.of(key).size(), 1u);
  EXPECT_TRUE(copied->takeMessages().empty());
  copied.reset();

  // Another ground file: another game.
  Bytes ground = readFile(copy + "/ground0o.dat");
  // One flipped bit leaves the file's size unchanged, so the key has to depend on the contents.
  ground[10] ^= 1;
  writeFile(copy + "/ground0o.dat", ground);
  EXPECT_FALSE(open(copy)->progress.level(1, 2).played);

  const std::string pack = pref() + "packs/My levels";
  std::filesystem::create_directories(pref() + "packs");
  std::filesystem::copy(freeDataDir(), pack);
  // The slash at the end must not get into the key, nor leave the pack's name empty.
  auto packed = open(pack + "/");
  EXPECT_EQ(packed->dataKey, "pack My levels");
  EXPECT_FALSE(packed->progress.level(1, 2).played);
}

TEST_F(KeepingTest, AWatchedReplayKeepsNothing) {
  const Replay solution = readSolution(0, 12);
  f->watchReplay(solution);
  // Allows one update more than the replay has frames, and stops there, so a level that never ends
  // fails the next check instead of hanging.
  for (int i = 0; i <= solution.frames && f->screen == Screen::Playing; ++i) f->update();
  ASSERT_EQ(f->screen, Screen::Result);
  EXPECT_FALSE(f->progress.level(0, 12).played);
  EXPECT_TRUE(f->library.of(f->dataKey).empty());
  EXPECT_FALSE(fileExists(pref() + "last.lrp"));
}

TEST_F(KeepingTest, DamagedFilesAreReportedAtStartAndPlayGoesOn) {
  write(pref() + progressFileName(f->dataKey), "level 0 0 1 100\n");
  std::filesystem::create_directory(pref() + "replays");
  write(pref() + "replays/index.txt", "quibrant replay index 1\nnonsense\n");
  f = make();
  const std::vector<std::string> messages = f->takeMessages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].find("progress file"), std::string::npos) << messages[0];
  EXPECT_NE(messages[1].find("replay index"), std::string::npos) << messages[1];
  endLevelSoon(*f, 0, 0);
  EXPECT_TRUE(f->takeMessages().empty());
  EXPECT_TRUE(make()->progress.level(0, 0).played);
}

TEST_F(KeepingTest, FilesThatCannotBeWrittenAreReportedAndTheResultShown) {
  // A folder under the progress file's name keeps that file from being opened for writing.
  std::filesystem::create_directory(pref() + progressFileName(f->dataKey));
  write(pref() + "replays", "a file where the folder goes");
  f = make();
  // Drops the messages from the start, so that the two counted below come from the level's end
  // alone.
  f->takeMessages();
  endLevelSoon(*f, 0, 0);
  const std::vector<std::string> messages = f->takeMessages();
  ASSERT_EQ(messages.size(), 2u);
  // Searching backwards from position 0 can match only at the very beginning, so this tests for a
  // prefix.
  EXPECT_EQ(messages[0].rfind("The progress was not saved: ", 0), 0u) << messages[0];
  EXPECT_EQ(messages[1].rfind("The replay was not kept in the library: ", 0), 0u) << messages[1];
  EXPECT_TRUE(fileExists(pref() + "last.lrp"));
}

}  // namespace
}  // namespace quib::test
