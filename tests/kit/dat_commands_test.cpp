#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "data/dat.h"
#include "data/files.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

// Runs a command line, returning its exit status and standard output.
int run(const std::string& command, std::string* out = nullptr) {
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  std::string text;
  char buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, got);
  const int status = ::pclose(pipe);
  if (out) *out = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(KitDat, PackThenUnpack) {
  test::TempDir dir;
  writeFile(dir.file("a"), Bytes(300, 7));
  writeFile(dir.file("b"), {1, 2, 3});
  const std::string kit = QUIB_KIT;
  ASSERT_EQ(run(kit + " dat-pack " + dir.file("x.dat") + " " + dir.file("a") + " " + dir.file("b")), 0);
  EXPECT_EQ(decompressDat(readFile(dir.file("x.dat"))).size(), 2u);
  std::string out;
  ASSERT_EQ(run(kit + " dat-unpack " + dir.file("x.dat") + " " + dir.file("out/sub"), &out), 0);
  EXPECT_EQ(out, "000 300\n001 3\n");
  EXPECT_EQ(readFile(dir.file("out/sub/000.bin")), Bytes(300, 7));
  EXPECT_EQ(readFile(dir.file("out/sub/001.bin")), (Bytes{1, 2, 3}));
}

TEST(KitDat, ErrorsAndUsage) {
  test::TempDir dir;
  const std::string kit = QUIB_KIT;
  std::string out;
  writeFile(dir.file("bad.dat"), {1, 2, 3});
  EXPECT_EQ(run(kit + " dat-unpack " + dir.file("bad.dat") + " " + dir.file("o"), &out), 1);
  EXPECT_EQ(out, "quibrant-kit: dat: trailing bytes\n");
  EXPECT_EQ(run(kit + " dat-unpack " + dir.file("none.dat") + " " + dir.file("o"), &out), 1);
  EXPECT_EQ(out, "quibrant-kit: cannot open " + dir.file("none.dat") + "\n");
  writeFile(dir.file("empty.dat"), {});
  EXPECT_EQ(run(kit + " dat-unpack " + dir.file("empty.dat") + " " + dir.file("o"), &out), 0);
  EXPECT_EQ(out, "");
  EXPECT_FALSE(fileExists(dir.file("o")));
  EXPECT_EQ(run(kit + " dat-pack " + dir.file("x")), 2);
  EXPECT_EQ(run(kit + " no-such-command"), 2);
  EXPECT_EQ(run(kit), 2);
}

}  // namespace
}  // namespace quib
