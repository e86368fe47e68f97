// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <thread>

#include "support/temp_dir.h"
#include "support/write_targets.h"

namespace quib {
namespace {

using test::TempDir;

// For the lookup tests, where the name matters and the content does not.
void touch(const std::string& path, const Bytes& bytes = {1}) { writeFile(path, bytes); }

TEST(Files, ReadsAndWritesWholeFiles) {
  TempDir dir;
  const Bytes bytes{0, 1, 2, 255, 0};
  writeFile(dir.file("a.bin"), bytes);
  EXPECT_EQ(readFile(dir.file("a.bin")), bytes);
  // The second write is shorter than the first; overwriting in place without truncation would
  // leave 7, 1, 2, 255, 0.
  writeFile(dir.file("a.bin"), {7});
  EXPECT_EQ(readFile(dir.file("a.bin")), Bytes{7});
  writeFile(dir.file("empty"), {});
  EXPECT_TRUE(readFile(dir.file("empty")).empty());
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 2) << "no temporary file is left behind";
}

TEST(Files, ReportsTheFailingPath) {
  TempDir dir;
  try {
    readFile(dir.file("missing.dat"));
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "cannot open " + dir.file("missing.dat"));
  }
  try {
    // Missing parent folders are not created; the write fails and names the full target path.
    writeFile(dir.file("no/such/folder/x"), {1});
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "cannot write " + dir.file("no/such/folder/x"));
  }
}

TEST(Files, FailedWriteLeavesTheOldFile) {
  TempDir dir;
  const std::string target = dir.file("settings");
  writeFile(target, {1, 2, 3});
  // The device fills up half way: a short write must not pass for success.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit small = before;
  // Lowering the soft limit alone lets the test raise it again without special rights. The write
  // of 100000 bytes then runs out at 50000.
  small.rlim_cur = 50000;
  setrlimit(RLIMIT_FSIZE, &small);
  EXPECT_THROW(writeFile(target, Bytes(100000, 9)), std::runtime_error);
  // The limit holds for the whole process, so it is restored before anything else is done. The
  // check above is an EXPECT for the same reason: a fatal one would skip this line.
  setrlimit(RLIMIT_FSIZE, &before);
  // The old three bytes survive because the new content never took the target's place.
  EXPECT_EQ(readFile(target), (Bytes{1, 2, 3}));
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1) << "the temporary file is removed";
}

// A folder left where a fixed temporary name would go, and a target that is
// a symbolic link: writes go on, and the link stays a link.
TEST(Files, WritesPastLeftoversAndThroughLinks) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("config.txt.tmp"));
  std::filesystem::create_directory(dir.file(".quibrant-write-0.tmp"));
  writeFile(dir.file("config.txt"), {4});
  EXPECT_EQ(readFile(dir.file("config.txt")), Bytes{4});
  std::filesystem::create_directory(dir.file("real"));
  writeFile(dir.file("real/settings"), {1});
  std::filesystem::create_symlink("real/settings", dir.file("link"));
  writeFile(dir.file("link"), {2, 2});
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link")));
  EXPECT_EQ(readFile(dir.file("real/settings")), (Bytes{2, 2}));
  std::filesystem::create_symlink("real/new", dir.file("dangling"));
  writeFile(dir.file("dangling"), {3});
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("dangling")));
  EXPECT_EQ(readFile(dir.file("real/new")), Bytes{3});
}

// A write goes to a regular file or a new one; anything else that is there
// (followed through links) is refused and left as it was.
TEST(Files, WritesOnlyToRegularFilesOrNewOnes) {
  TempDir dir;
  for (const test::WriteTarget& t : test::makeWriteTargets(dir)) {
    const std::string path = dir.file(t.name);
    if (t.refused) {
      try {
        writeFile(path, {7});
        ADD_FAILURE() << t.name;
      } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "not a regular file: " + path);
      }
      EXPECT_TRUE(test::leftAlone(dir, t.name)) << t.name;
    } else {
      writeFile(path, {7});
      EXPECT_EQ(readFile(dir.file(t.lands)), Bytes{7}) << t.name;
    }
  }
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link-to-regular")));
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

// Temporary files that a killed copy left are removed once they are a
// minute old (a younger one may be another copy's write in progress): the
// program's own at the folder's next write, those of earlier versions too
// when the folder is swept; files of other shapes are not ours.
TEST(Files, StaleTemporaryFilesAreRemoved) {
  TempDir dir;
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2);
  struct Case {
    const char* name;
    bool stale;
    bool byWrite;
    bool bySweep;
  };
  const Case cases[] = {
      {".quibrant-write-0.tmp", true, true, true},      {".quibrant-write-7.tmp", true, true, true},
      {".quibrant-write-1.tmp", false, false, false},   {"config.txt.123456-0.tmp", true, false, true},
      {"config.txt.123456-1.tmp", false, false, false}, {"notes.tmp", true, false, false},
      {"config.txt.12a-0.tmp", true, false, false},     {".1-2.tmp", true, false, false},
  };
  for (const Case& c : cases) {
    touch(dir.file(c.name));
    if (c.stale) std::filesystem::last_write_time(dir.file(c.name), old);
  }
  writeFile(dir.file("other"), {1});
  for (const Case& c : cases) EXPECT_EQ(fileExists(dir.file(c.name)), !c.byWrite) << c.name;
  removeStaleTemporaryFiles(dir.path());
  for (const Case& c : cases) EXPECT_EQ(fileExists(dir.file(c.name)), !c.bySweep) << c.name;
  EXPECT_EQ(readFile(dir.file("other")), Bytes{1});
}

TEST(Files, ANewFileIsNeverWrittenInThePlaceOfAnything) {
  TempDir dir;
  EXPECT_TRUE(writeNewFile(dir.file("a"), {1}));
  EXPECT_FALSE(writeNewFile(dir.file("a"), {2}));
  std::filesystem::create_symlink("nowhere", dir.file("dangling"));
  EXPECT_FALSE(writeNewFile(dir.file("dangling"), {3}));
  EXPECT_EQ(readFile(dir.file("a")), Bytes{1});
  EXPECT_FALSE(fileExists(dir.file("nowhere")));
  EXPECT_THROW(writeNewFile(dir.file("no/such/folder"), {1}), std::runtime_error);
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 2) << "no temporary file is left behind";
}

// Copies take turns: a second lock on the same file waits until the first is
// let go.
TEST(Files, ALockIsHeldUntilLetGo) {
  TempDir dir;
  const std::string path = dir.file("data.lock");
  auto first = std::make_unique<FileLock>(path);
  std::atomic<bool> taken{false};
  std::thread other([&] {
    const FileLock second(path);
    taken = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(taken);
  first.reset();
  other.join();
  EXPECT_TRUE(taken);
  EXPECT_THROW(FileLock(dir.file("no/such/folder/lock")), std::runtime_error);
}

// What is not a plain file is refused before it is opened (a FIFO would
// block, a device never end), and so is a file past the ceiling.
TEST(Files, ReadsOnlyRegularFilesOfSaneSize) {
  TempDir dir;
  ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir.file("zero"));
  std::filesystem::create_directory(dir.file("folder"));
  { std::ofstream big(dir.file("big"), std::ios::binary); }
  std::filesystem::resize_file(dir.file("big"), kMaxFileBytes + 1);  // sparse: nothing is really written
  struct Case {
    std::string name, message;
  };
  for (const Case& c : {Case{"fifo", "not a regular file: "}, Case{"zero", "not a regular file: "},
                        Case{"folder", "not a regular file: "}, Case{"big", "file too large: "}}) {
    try {
      readFile(dir.file(c.name));
      ADD_FAILURE() << c.name;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message + dir.file(c.name));
    }
  }
  // The same file one byte shorter sits exactly on the limit, which pins the comparison to
  // "greater than".
  std::filesystem::resize_file(dir.file("big"), kMaxFileBytes);
  EXPECT_EQ(readFile(dir.file("big")).size(), kMaxFileBytes) << "the ceiling itself is allowed";
}

TEST(Files, FileExistsForFilesAndFolders) {
  TempDir dir;
  EXPECT_TRUE(fileExists(dir.path()));
  EXPECT_FALSE(fileExists(dir.file("nothing")));
  // A folder counts as existing even under the name of a data file.
  std::filesystem::create_directory(dir.file("main.dat"));
  EXPECT_TRUE(fileExists(joinPath(dir.path(), "main.dat")));
}

TEST(Files, JoinPathMatchesNamesWithoutCase) {
  TempDir dir;
  touch(dir.file("MAIN.DAT"));
  // The result carries the spelling found on disk, not the one asked for, so it can be opened on a
  // case-sensitive file system.
  EXPECT_EQ(joinPath(dir.path(), "main.dat"), dir.file("MAIN.DAT"));
  EXPECT_EQ(joinPath(dir.path() + "/", "main.dat"), dir.file("MAIN.DAT"));
  // A trailing backslash counts as a separator, so no slash is added. With no match in that folder
  // the requested name is kept.
  EXPECT_EQ(joinPath(dir.path() + "\\", "x.dat"), dir.path() + "\\x.dat");
  EXPECT_EQ(joinPath(dir.path(), "level000.dat"), dir.file("level000.dat"));
  // A folder that cannot be listed still gives a plain joined path, which a later open can name in
  // its error.
  EXPECT_EQ(joinPath(dir.file("nope"), "a.dat"), dir.file("nope") + "/a.dat");
  // An empty folder adds no separator; "/main.dat" would point at the root.
  EXPECT_EQ(joinPath("", "main.dat"), "main.dat");
}

TEST(Files, JoinPathPrefersTheExactNameAndFoldsOnlyAscii) {
  TempDir dir;
  touch(dir.file("main.dat"));
  // Both spellings exist side by side, so a lookup that took the first case-blind match could
  // return the wrong one.
  touch(dir.file("Main.Dat"));
  EXPECT_EQ(joinPath(dir.path(), "main.dat"), dir.file("main.dat"));
  touch(dir.file("\xC3\x89T\xC3\x89.dat"));
  EXPECT_EQ(joinPath(dir.path(), "\xC3\xA9t\xC3\xA9.dat"), dir.file("\xC3\xA9t\xC3\xA9.dat"));  // no fold beyond ASCII
  // The accented letters match byte for byte here and just the ASCII letters differ in case, so
  // the stored file is found.
  EXPECT_EQ(joinPath(dir.path(), "\xC3\x89t\xC3\x89.DAT"), dir.file("\xC3\x89T\xC3\x89.dat"));
}

}  // namespace
}  // namespace quib
