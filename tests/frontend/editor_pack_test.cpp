// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/editor_pack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "data/level_files.h"
#include "data/level_save.h"
#include "data/levelpack.h"
#include "data/maindata.h"
#include "frontend/editor_document.h"
#include "game/anims.h"
#include "game/game.h"
#include "support/expect_error.h"
#include "support/free_data.h"
#include "support/kit_run.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

namespace fs = std::filesystem;

// Reads the levels back through LevelPack, so two folders compare by what their levels hold and
// not by how the files are packed. The order is rating by rating: level (r, n) is at r *
// kLevelsPerRating + n.
std::vector<Bytes> everyRecord(const std::string& dir) {
  const LevelPack pack(dir);
  std::vector<Bytes> records;
  for (int r = 0; r < kRatings; ++r)
    for (int n = 0; n < kLevelsPerRating; ++n) records.push_back(packLevelRecord(pack, r, n).bytes());
  return records;
}

// Whole file contents keyed by name, so two snapshots of a folder are equal just when names and
// bytes agree. It does not go into subfolders.
std::map<std::string, Bytes> folderFiles(const std::string& dir) {
  std::map<std::string, Bytes> files;
  for (const auto& entry : fs::directory_iterator(dir))
    files[entry.path().filename().string()] = readFile(entry.path());
  return files;
}

// Rating 0, number 7 is record 6 with its odd-table entry; rating 1, number
// 21 plays record 6 as stored.
constexpr int kOddRating = 0;
constexpr int kOddNumber = 7;
constexpr int kPartnerRating = 1;
constexpr int kPartnerNumber = 21;

TEST(EditorPack, TheFirstSaveCopiesTheFolderAndWritesOnlyTheLevel) {
  const std::string& data = test::freeDataFolder();
  // Taken before anything is saved, as the yardstick for the data folder staying untouched.
  const auto dataBefore = folderFiles(data);
  test::TempDir pref;
  const std::string packDir = packPath(pref.path() + "/", "mine");
  const LevelPack original(data);
  EditorDocument doc(packLevelRecord(original, 2, 14).bytes());
  ASSERT_TRUE(doc.placeTerrain(1, 500, 60));
  ASSERT_TRUE(doc.setTitle("Saved in a pack"));
  saveLevelToPack(data, packDir, 2, 14, doc.record());

  EXPECT_EQ(folderFiles(data), dataBefore);  // the data folder is never written
  const auto packFiles = folderFiles(packDir);
  // Names only, since the file holding the edited level must differ from its original.
  for (const auto& [name, bytes] : dataBefore) EXPECT_TRUE(packFiles.contains(name)) << name;
  // Everything as in the data folder except the one edited level. This also catches a save that
  // disturbs another level stored in the same file.
  std::vector<Bytes> expected = everyRecord(data);
  expected[2 * kLevelsPerRating + 14] = doc.record();
  EXPECT_EQ(everyRecord(packDir), expected);
  EXPECT_EQ(listPacks(pref.path() + "/"), std::vector<std::string>{"mine"});
}

TEST(EditorPack, AnOddTableLevelsGroundIsTheRecordItShares) {
  const std::string& data = test::freeDataFolder();
  test::TempDir pref;
  const std::string packDir = packPath(pref.path() + "/", "odd");
  const LevelPack original(data);
  EditorDocument doc(packLevelRecord(original, kOddRating, kOddNumber).bytes());
  ASSERT_TRUE(doc.placeSteel(800, 40, 16, 16));
  // Counters and title belong to the odd-table entry, while the steel goes into the shared record.
  // Changing all three shows which of them reach the partner.
  ASSERT_TRUE(doc.setCounter(1, 77));
  ASSERT_TRUE(doc.setTitle("An odd one"));
  saveLevelToPack(data, packDir, kOddRating, kOddNumber, doc.record());

  const LevelPack saved(packDir);
  EXPECT_EQ(packLevelRecord(saved, kOddRating, kOddNumber).bytes(), doc.record());
  // The partner shows the new ground under its own counters and title.
  const Level partner = saved.level(kPartnerRating, kPartnerNumber);
  const Level partnerBefore = original.level(kPartnerRating, kPartnerNumber);
  EXPECT_EQ(partner.title, partnerBefore.title);
  EXPECT_EQ(partner.trudgelCount, partnerBefore.trudgelCount);
  // The one steel area placed above is the partner's only expected gain. Its trudgel count must
  // not become 77.
  EXPECT_EQ(partner.steelAreas.size(), partnerBefore.steelAreas.size() + 1);
}

TEST(EditorPack, APackThatCannotBeWrittenOrIsDamagedSaysWhy) {
  const std::string& data = test::freeDataFolder();
  test::TempDir pref;
  std::ofstream(pref.file("packs")) << "a file where the folder would be";
  const Bytes record = packLevelRecord(LevelPack(data), 0, 0).bytes();
  // EXPECT_THROW checks just the type, so the inner try looks at the wording and throws again for
  // the outer check to see.
  EXPECT_THROW(
      {
        try {
          saveLevelToPack(data, packPath(pref.path() + "/", "x"), 0, 0, record);
        } catch (const std::runtime_error& e) {
          EXPECT_NE(std::string(e.what()).find("cannot write"), std::string::npos) << e.what();
          throw;
        }
      },
      std::runtime_error);

  test::TempDir other;
  const std::string packDir = packPath(other.path() + "/", "damaged");
  // This save succeeds and makes a complete pack, which is then damaged.
  saveLevelToPack(data, packDir, 0, 0, record);
  const std::string levelFile = joinPath(packDir, levelFileName(3));
  Bytes bytes = readFile(levelFile);
  // Half a level file is left. The next save goes into a pack that already exists, and must fail
  // on the damage instead of copying the data folder afresh.
  bytes.resize(bytes.size() / 2);
  writeFile(levelFile, bytes);
  EXPECT_THROW(saveLevelToPack(data, packDir, 0, 0, record), std::runtime_error);
}

// A copy of the data folder that fails part way leaves nothing that looks
// like a pack, so the next save copies again rather than saving into a pack
// that lacks files.
TEST(EditorPack, ACopyCutShortLeavesNoPack) {
  test::TempDir data;
  // Works on a copy, because the shared data folder must not gain the oversized file.
  for (const auto& entry : fs::directory_iterator(test::freeDataFolder()))
    fs::copy_file(entry.path(), data.file(entry.path().filename().string()));
  // Too large to read: the copy fails on it, whichever file it reaches first.
  const std::string large = data.file("zz-too-large.bin");
  // Creates an empty file and closes it at once. The braces matter: with parentheses the statement
  // would declare a stream named large instead.
  std::ofstream{large};
  // One byte over the limit for reading a file, so the copy is sure to fail on it.
  fs::resize_file(large, kMaxFileBytes + 1);
  test::TempDir pref;
  const std::string packDir = packPath(pref.path() + "/", "cut");
  const Bytes record = packLevelRecord(LevelPack(data.path()), 0, 0).bytes();
  EXPECT_THROW(saveLevelToPack(data.path(), packDir, 0, 0, record), std::runtime_error);
  EXPECT_FALSE(fs::exists(packDir));
  // The copy is built under the .part name, and that must be gone too after a failure.
  EXPECT_FALSE(fs::exists(packDir + ".part"));
  EXPECT_TRUE(listPacks(pref.path() + "/").empty());
  // The second save has to fail the same way. Success would mean it took an incomplete folder for
  // a pack.
  EXPECT_THROW(saveLevelToPack(data.path(), packDir, 0, 0, record), std::runtime_error);
  EXPECT_FALSE(fs::exists(packDir));
}

// A level edited and played: the pack the editor wrote plays the game's
// recording of that play to the same end in the kit.
TEST(EditorPack, APackPlaysInTheKitAsInTheEditor) {
  const std::string& data = test::freeDataFolder();
  test::TempDir pref;
  const std::string packDir = packPath(pref.path() + "/", "played");
  const LevelPack original(data);
  EditorDocument doc(packLevelRecord(original, 0, 0).bytes());
  ASSERT_TRUE(doc.setCounter(1, doc.counter(1) + 5));  // more trudgels
  ASSERT_TRUE(doc.placeTerrain(0, 1200, 100));
  saveLevelToPack(data, packDir, 0, 0, doc.record());

  // The edit changes neither the ground nor the special set, so the files loaded for the stored
  // level also serve the edited one.
  const LevelPack pack(data);
  const LevelFiles files = loadLevelFiles(data, pack, 0, 0);
  const MainData mainData = loadMainData(data);
  const AnimSet animSet(mainData);
  Game game(doc.level(), *files.graphicSet, nullptr, animSet, mainData);
  // The solution was made for the stored level and need not win the edited one. The test asks just
  // that the game and the kit reach the same end.
  game.playToEnd(test::readSolution(0, 0));
  const GameResult result = game.result();
  const std::string replay = pref.file("test.lrp");
  // The recording comes from the game just played, so the kit replays what happened on the edited
  // level.
  const std::string text = game.recording(0, 0).save();
  writeFile(replay, Bytes(text.begin(), text.end()));

  const test::KitRun run = test::kit("verify " + packDir + " " + replay);
  ASSERT_EQ(run.status, 0) << run.out;
  // The spaces after the numbers keep a shorter number from matching the start of a longer one,
  // such as 1 in 12.
  EXPECT_NE(run.out.find("total " + std::to_string(result.total) + " saved " + std::to_string(result.saved) + " "),
            std::string::npos)
      << run.out;
  // Shows that the five added trudgels took part, so the match is not one between two runs of the
  // stored level.
  EXPECT_EQ(result.total, doc.counter(1));
}

}  // namespace
}  // namespace quib
