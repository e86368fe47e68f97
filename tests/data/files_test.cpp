#include "data/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "support/temp_dir.h"

namespace quib {
namespace {

using test::TempDir;

void touch(const std::string& path, const Bytes& bytes = {1}) { writeFile(path, bytes); }

TEST(Files, ReadsAndWritesWholeFiles) {
  TempDir dir;
  const Bytes bytes{0, 1, 2, 255, 0};
  writeFile(dir.file("a.bin"), bytes);
  EXPECT_EQ(readFile(dir.file("a.bin")), bytes);
  writeFile(dir.file("a.bin"), {7});
  EXPECT_EQ(readFile(dir.file("a.bin")), Bytes{7});
  writeFile(dir.file("empty"), {});
  EXPECT_TRUE(readFile(dir.file("empty")).empty());
  EXPECT_FALSE(fileExists(dir.file("a.bin.tmp")));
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
    writeFile(dir.file("no/such/folder/x"), {1});
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "cannot write " + dir.file("no/such/folder/x"));
  }
  EXPECT_THROW(readFile(dir.path()), std::runtime_error);  // a folder is not a file
}

TEST(Files, FailedWriteLeavesTheOldFile) {
  TempDir dir;
  const std::string target = dir.file("settings");
  writeFile(target, {1, 2, 3});
  // The temporary file lands on a full device: the write must not pass for success.
  std::filesystem::create_symlink("/dev/full", target + ".tmp");
  EXPECT_THROW(writeFile(target, Bytes(100000, 9)), std::runtime_error);
  EXPECT_EQ(readFile(target), (Bytes{1, 2, 3}));
}

TEST(Files, FileExistsForFilesAndFolders) {
  TempDir dir;
  EXPECT_TRUE(fileExists(dir.path()));
  EXPECT_FALSE(fileExists(dir.file("nothing")));
  std::filesystem::create_directory(dir.file("main.dat"));
  EXPECT_TRUE(fileExists(joinPath(dir.path(), "main.dat")));
}

TEST(Files, JoinPathMatchesNamesWithoutCase) {
  TempDir dir;
  touch(dir.file("MAIN.DAT"));
  EXPECT_EQ(joinPath(dir.path(), "main.dat"), dir.file("MAIN.DAT"));
  EXPECT_EQ(joinPath(dir.path() + "/", "main.dat"), dir.file("MAIN.DAT"));
  EXPECT_EQ(joinPath(dir.path() + "\\", "x.dat"), dir.path() + "\\x.dat");
  EXPECT_EQ(joinPath(dir.path(), "level000.dat"), dir.file("level000.dat"));
  EXPECT_EQ(joinPath(dir.file("nope"), "a.dat"), dir.file("nope") + "/a.dat");
  EXPECT_EQ(joinPath("", "main.dat"), "main.dat");
}

TEST(Files, JoinPathPrefersTheExactNameAndFoldsOnlyAscii) {
  TempDir dir;
  touch(dir.file("main.dat"));
  touch(dir.file("Main.Dat"));
  EXPECT_EQ(joinPath(dir.path(), "main.dat"), dir.file("main.dat"));
  touch(dir.file("\xC3\x89T\xC3\x89.dat"));
  EXPECT_EQ(joinPath(dir.path(), "\xC3\xA9t\xC3\xA9.dat"), dir.file("\xC3\xA9t\xC3\xA9.dat"));  // no fold beyond ASCII
  EXPECT_EQ(joinPath(dir.path(), "\xC3\x89t\xC3\x89.DAT"), dir.file("\xC3\x89T\xC3\x89.dat"));
}

}  // namespace
}  // namespace quib
