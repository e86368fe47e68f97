// SPDX-License-Identifier: GPL-3.0-or-later
// The replay library: names, the files and index read back, deleting, damage.

#include "frontend/replay_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/files.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

// Checks a folder of replay files together with the text index that lists them. Adding a replay
// chooses a free file name from level and time, writes the file and updates the index, and a later
// load reads that index and compares it with the files present. Most tests therefore act through
// one library and judge by a freshly loaded one, with reports gathered in the fixture's messages.
// One fixed time is used for nearly all replays, so that names clash and the numbering of copies
// is exercised.
constexpr DateTime kNoon{2024, 5, 1, 12, 0, 7};

// The frame count is what tells replays of the same level apart when their saved texts are
// compared.
Replay replayOf(int rating, int number, int frames) {
  Replay r;
  r.rating = rating;
  r.number = number;
  r.frames = frames;
  r.events = {{3, 'A', 2, 0, 0}};
  return r;
}

GameResult ended(int saved, int needed, bool passed) {
  GameResult r;
  r.savedPercent = saved;
  r.neededPercent = needed;
  r.passed = passed;
  return r;
}

void write(const std::string& path, const std::string& text) { writeFile(path, Bytes(text.begin(), text.end())); }

std::string read(const std::string& path) {
  const Bytes bytes = readFile(path);
  return {bytes.begin(), bytes.end()};
}

TEST(ReplayFileName, CountsLevelsFromOneAndReadsBackOnlyItsOwnShape) {
  // Level number 0 becomes 01 and second 7 becomes 07, while the rating is written as it is.
  EXPECT_EQ(replayFileName(0, 0, kNoon), "0-01-20240501-120007.lrp");
  EXPECT_EQ(replayFileName(3, 29, {1999, 12, 31, 23, 59, 59}, 3), "3-30-19991231-235959-3.lrp");
  struct Case {
    const char* name;
    bool valid;
  };
  // Only names the writer could have made are accepted. A copy number starts at 2 and has no
  // leading zero, levels run from 01 to 30 and ratings from 0 to 3, and month 13 or hour 24 is
  // refused.
  for (const Case& c : {Case{"2-15-20240501-120007.lrp", true}, Case{"2-15-20240501-120007-2.lrp", true},
                        Case{"2-15-20240501-120007-12.lrp", true}, Case{"2-15-20240501-120007-1.lrp", false},
                        Case{"2-15-20240501-120007-02.lrp", false}, Case{"2-00-20240501-120007.lrp", false},
                        Case{"2-31-20240501-120007.lrp", false}, Case{"4-01-20240501-120007.lrp", false},
                        Case{"2-15-20241301-120007.lrp", false}, Case{"2-15-20240501-240007.lrp", false},
                        Case{"2-15-2024050a-120007.lrp", false}, Case{"2-15-20240501-120007.txt", false},
                        Case{"2-15-20240501-120007", false}, Case{"last.lrp", false}, Case{"", false}}) {
    int rating = -1, number = -1;
    DateTime when;
    EXPECT_EQ(parseReplayFileName(c.name, rating, number, when), c.valid) << c.name;
  }
  int rating = -1, number = -1;
  DateTime when;
  ASSERT_TRUE(parseReplayFileName("3-30-19991231-235959-3.lrp", rating, number, when));
  EXPECT_EQ(rating, 3);
  // The 30 in the name is read back as 29. The copy number at the end is accepted but not handed
  // out.
  EXPECT_EQ(number, 29);
  EXPECT_EQ(when, (DateTime{1999, 12, 31, 23, 59, 59}));
}

class ReplayLibraryTest : public ::testing::Test {
 protected:
  std::string pref() const { return dir.path() + "/"; }
  ReplayLibrary load() { return ReplayLibrary(pref(), messages); }
  std::string index() const { return pref() + "replays/index.txt"; }

  test::TempDir dir;
  std::vector<std::string> messages;
};

TEST_F(ReplayLibraryTest, KeepsEachReplayUnderAFreeNameAndReadsTheIndexBack) {
  {
    ReplayLibrary library = load();
    EXPECT_EQ(library.add(replayOf(1, 4, 300), ended(80, 50, true), kNoon, "/data/a").file, "1-05-20240501-120007.lrp");
    // The same level in the same second: the plain name is taken, so this becomes copy 2. The
    // third below becomes copy 3, although another level was added in between.
    EXPECT_EQ(library.add(replayOf(1, 4, 310), ended(20, 50, false), kNoon, "/data/a").file,
              "1-05-20240501-120007-2.lrp");
    EXPECT_EQ(library.add(replayOf(0, 0, 5), ended(0, 10, false), kNoon, "/data/other folder").file,
              "0-01-20240501-120007.lrp");
    EXPECT_EQ(library.add(replayOf(1, 4, 320), ended(100, 50, true), kNoon, "/data/a").file,
              "1-05-20240501-120007-3.lrp");
  }
  const ReplayLibrary library = load();
  EXPECT_TRUE(messages.empty());
  const std::vector<ReplayEntry> a = library.of("/data/a");
  ASSERT_EQ(a.size(), 3u);
  // All three share one time, yet the last added still comes first.
  EXPECT_EQ(a[0], (ReplayEntry{"1-05-20240501-120007-3.lrp", 1, 4, kNoon, 100, 50, true, "/data/a"})) << "newest first";
  EXPECT_EQ(a[1].file, "1-05-20240501-120007-2.lrp");
  EXPECT_EQ(a[1].saved, 20);
  EXPECT_FALSE(a[1].passed);
  EXPECT_EQ(a[2].file, "1-05-20240501-120007.lrp");
  // A key may contain spaces, so it has to survive the index, where spaces also separate the
  // fields.
  ASSERT_EQ(library.of("/data/other folder").size(), 1u);
  EXPECT_EQ(library.of("/data/other folder")[0].needed, 10);
  EXPECT_TRUE(library.of("/data/none").empty());
  EXPECT_EQ(library.read(a[1].file).save(), replayOf(1, 4, 310).save());
}

TEST_F(ReplayLibraryTest, DeletesAFileAndItsEntry) {
  ReplayLibrary library = load();
  const std::string first = library.add(replayOf(2, 9, 40), ended(60, 50, true), kNoon, "/d").file;
  const std::string second = library.add(replayOf(2, 9, 41), ended(60, 50, true), kNoon, "/d").file;
  library.remove(first);
  EXPECT_FALSE(fileExists(library.folder() + first));
  EXPECT_TRUE(fileExists(library.folder() + second));
  // The new load shows that the entry has gone from the index file too, not only from the first
  // library's memory.
  ASSERT_EQ(load().of("/d").size(), 1u);
  EXPECT_EQ(load().of("/d")[0].file, second);
}

TEST_F(ReplayLibraryTest, ADamagedIndexIsReportedAndWhatCouldBeReadIsKept) {
  ReplayLibrary library = load();
  const std::string kept = library.add(replayOf(0, 3, 40), ended(60, 50, true), kNoon, "/d").file;
  // The bad lines follow a good one, each wrong in its own way. In the last, one \r goes with the
  // line end as in a Windows text, and the other is left inside the key.
  const std::string text = read(index()) +
                           "0-04-20240501-120007.lrp 60 50 2 /d\n"       // passed must be 0 or 1
                           "0-04-20240501-1200.lrp 60 50 1 /d\n"         // not a library name
                           "0-04-20240501-120008.lrp 60\n"               // cut short
                           "0-04-20240501-120009.lrp 60 50 1 /d\r\r\n";  // a key is one line
  write(index(), text);
  const ReplayLibrary again = load();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("index.txt"), std::string::npos) << messages[0];
  ASSERT_EQ(again.of("/d").size(), 1u);
  EXPECT_EQ(again.of("/d")[0].file, kept);
  EXPECT_EQ(read(index() + ".damaged"), text);
  messages.clear();
  // The first load has replaced the index with what it could read, so the second has nothing to
  // report.
  EXPECT_EQ(load().of("/d").size(), 1u);
  EXPECT_TRUE(messages.empty());
}

TEST_F(ReplayLibraryTest, LeavesOutReplaysWhoseFilesAreGoneAndRefusesOneThatIsNoReplay) {
  ReplayLibrary library = load();
  const std::string gone = library.add(replayOf(0, 3, 40), ended(60, 50, true), kNoon, "/d").file;
  const std::string broken = library.add(replayOf(0, 3, 41), ended(60, 50, true), kNoon, "/d").file;
  // A replay file that has gone is not damage: its entry is dropped without a message.
  std::filesystem::remove(library.folder() + gone);
  write(library.folder() + broken, "not a replay\n");
  const ReplayLibrary again = load();
  EXPECT_TRUE(messages.empty());
  ASSERT_EQ(again.of("/d").size(), 1u);
  // The broken file stays listed because it is still there. Its contents are refused only when it
  // is read.
  EXPECT_THROW(again.read(broken), std::runtime_error);
}

// A copy killed between writing a replay and its index line: the replay
// carries its own result and game, so it is listed again the next time.
TEST_F(ReplayLibraryTest, AReplayMissingFromTheIndexIsListedAgain) {
  ReplayLibrary library = load();
  const ReplayEntry lost = library.add(replayOf(2, 6, 70), ended(75, 60, true), kNoon, "levels 00ff");
  library.add(replayOf(0, 0, 9), ended(0, 10, false), kNoon, "pack my levels");
  // Only the header is left, so whatever is listed afterwards must come from the replay files
  // themselves.
  write(index(), "quibrant replay index 2\n");
  // A text from save() alone carries neither result nor key, so this replay belongs to no game
  // that is asked for, and it causes no message either.
  write(library.folder() + "0-02-20240501-120007.lrp", replayOf(0, 1, 5).save());  // from before: no record of its own
  const ReplayLibrary again = load();
  EXPECT_TRUE(messages.empty());
  ASSERT_EQ(again.of("levels 00ff").size(), 1u);
  // The whole entry is compared, so time, result and key must all have been recovered.
  EXPECT_EQ(again.of("levels 00ff")[0], lost);
  EXPECT_EQ(again.of("pack my levels").size(), 1u);
  EXPECT_EQ(again.read(lost.file).save(), replayOf(2, 6, 70).save()) << "the record is nothing the replay reads";
  // Loading also writes the recovered entries back, so the next start finds them in the index.
  EXPECT_NE(read(index()).find(lost.file), std::string::npos) << "and the index has it again";
}

// Copies at once on one preference folder, their writes interleaved: every
// replay of both is kept and listed, and a deletion by one holds.
TEST_F(ReplayLibraryTest, CopiesAtOnceMergeTheIndex) {
  // Both copies start from the same empty index, before either adds anything.
  ReplayLibrary a = load();
  ReplayLibrary b = load();
  const std::string first = a.add(replayOf(1, 1, 10), ended(10, 5, true), kNoon, "k").file;
  // Copy b has not seen the first replay, yet it must not choose the same name and overwrite that
  // file.
  const std::string second = b.add(replayOf(1, 1, 11), ended(20, 5, true), kNoon, "k").file;
  EXPECT_NE(first, second) << "the same second, the same level: two names";
  const std::string third = a.add(replayOf(1, 2, 12), ended(30, 5, true), kNoon, "k").file;
  b.remove(second);
  // Copy a writes the index again after the removal, and the merge must not bring the removed
  // entry back.
  a.add(replayOf(1, 3, 13), ended(40, 5, true), kNoon, "k");
  const std::vector<ReplayEntry> listed = load().of("k");
  // Four were added and one removed. The newest is at the front, the first at the end.
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[1].file, third);
  EXPECT_EQ(listed[2].file, first);
  EXPECT_EQ(a.of("k"), listed);
  EXPECT_TRUE(messages.empty());
  // The other copy lists it all once it reads the index again, less a replay
  // whose file went meanwhile.
  EXPECT_NE(b.of("k"), listed);
  b.refresh();
  EXPECT_EQ(b.of("k"), listed);
  std::filesystem::remove(b.folder() + first);
  b.refresh();
  // The first replay is the oldest and so the last in the list, which is why the expected list
  // stops one entry earlier.
  EXPECT_EQ(b.of("k"), std::vector<ReplayEntry>(listed.begin(), listed.end() - 1));
}

// The browser merges the two texts in its store's transaction.
TEST(ReplayIndexText, TwoTextsMergeByFileName) {
  const std::string stored =
      "quibrant replay index 2\n0-01-20240501-120007.lrp 60 50 1 levels a\n"
      "0-02-20240501-120007.lrp 10 50 0 folder /games/a\n";
  const std::string ours =
      "quibrant replay index 2\n0-02-20240501-120007.lrp 10 50 0 levels a\n"
      "0-03-20240501-120007.lrp 70 50 1 levels a\n";
  std::vector<ReplayEntry> edited;
  EXPECT_TRUE(readReplayIndex("quibrant replay index 2\r\n0-01-20240501-120007.lrp 60 50 1 levels a\r\n", edited));
  ASSERT_EQ(edited.size(), 1u) << "Windows line ends";
  EXPECT_EQ(edited[0].key, "levels a");
  // 0-02 stands in both texts under different keys. It is kept once, with the key from our text,
  // and the lines come out in the order of their names.
  EXPECT_EQ(mergeReplayIndexText(stored, ours),
            "quibrant replay index 2\n0-01-20240501-120007.lrp 60 50 1 levels a\n"
            "0-02-20240501-120007.lrp 10 50 0 levels a\n0-03-20240501-120007.lrp 70 50 1 levels a\n");
}

// Earlier versions listed replays by the folder's path: they become the
// game's when that folder is played.
TEST_F(ReplayLibraryTest, ReplaysOfAFoldersPathAreAdopted) {
  std::filesystem::create_directories(pref() + "replays");
  // The files have to exist, because entries without a file are dropped on loading and there would
  // be nothing to adopt.
  write(pref() + "replays/0-01-20240501-120007.lrp", replayOf(0, 0, 5).save());
  write(pref() + "replays/0-02-20240501-120007.lrp", replayOf(0, 1, 5).save());
  write(index(),
        "quibrant replay index 1\n0-01-20240501-120007.lrp 60 50 1 /games/a b\n"
        "0-02-20240501-120007.lrp 0 50 0 /games/c\n");
  // The library is a temporary, so the change of key has to reach the index file for the next load
  // to see it.
  load().adopt("/games/a b", "levels 01", messages);
  const ReplayLibrary again = load();
  EXPECT_TRUE(messages.empty());
  ASSERT_EQ(again.of("levels 01").size(), 1u);
  EXPECT_EQ(again.of("levels 01")[0].saved, 60);
  // In the old index the key was a bare path. Until its folder is adopted, such an entry is found
  // under the word folder and that path.
  EXPECT_EQ(again.of("folder /games/c").size(), 1u) << "another folder's wait for it";
}

TEST_F(ReplayLibraryTest, AnIndexThatCannotBeReadIsNeverWrittenOver) {
  // A folder named like the index exists but cannot be read as a file, and making it also makes
  // the replays folder above it.
  std::filesystem::create_directories(index());
  ReplayLibrary library = load();
  ASSERT_EQ(messages.size(), 1u);
  // The load only reports the trouble. The add fails, as its entry could not be kept in the index.
  EXPECT_THROW(library.add(replayOf(0, 0, 1), ended(0, 0, false), kNoon, "k"), std::runtime_error);
  EXPECT_TRUE(std::filesystem::is_directory(index()));
}

TEST_F(ReplayLibraryTest, AFolderThatCannotBeMadeIsAnError) {
  write(pref() + "replays", "a file where the folder goes");
  // Loading does not throw even here. The error comes with the first add, which needs the folder.
  ReplayLibrary library = load();
  EXPECT_THROW(library.add(replayOf(0, 0, 1), ended(0, 0, false), kNoon, "/d"), std::runtime_error);
  // A library made without a folder says that it keeps nothing, so callers can ask before they
  // add.
  EXPECT_FALSE(ReplayLibrary().keeps());
}

}  // namespace
}  // namespace quib
