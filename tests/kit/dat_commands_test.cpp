// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "data/dat.h"
#include "data/files.h"
#include "support/kit_run.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

// Exercises the dat-pack and dat-unpack commands on files in a temporary folder, checking exit
// status, exact output and the bytes written. Status 1 means a file could not be read or decoded,
// and status 2 a command line that was not understood.
TEST(KitDat, PackThenUnpack) {
  test::TempDir dir;
  writeFile(dir.file("a"), Bytes(300, 7));
  writeFile(dir.file("b"), {1, 2, 3});
  ASSERT_EQ(test::kit("dat-pack " + dir.file("x.dat") + " " + dir.file("a") + " " + dir.file("b")).status, 0);
  EXPECT_EQ(decompressDat(readFile(dir.file("x.dat"))).size(), 2u);
  // Neither out nor out/sub exists yet, so unpacking has to create both levels.
  const test::KitRun unpack = test::kit("dat-unpack " + dir.file("x.dat") + " " + dir.file("out/sub"));
  ASSERT_EQ(unpack.status, 0);
  // One line per section: its number, which also names the .bin file, and its unpacked size in
  // bytes.
  EXPECT_EQ(unpack.out, "000 300\n001 3\n");
  EXPECT_EQ(readFile(dir.file("out/sub/000.bin")), Bytes(300, 7));
  EXPECT_EQ(readFile(dir.file("out/sub/001.bin")), (Bytes{1, 2, 3}));
}

TEST(KitDat, ErrorsAndUsage) {
  test::TempDir dir;
  writeFile(dir.file("bad.dat"), {1, 2, 3});
  const test::KitRun bad = test::kit("dat-unpack " + dir.file("bad.dat") + " " + dir.file("o"));
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "quibrant-kit: " + dir.file("bad.dat") + ": dat: trailing bytes\n");
  const test::KitRun missing = test::kit("dat-unpack " + dir.file("none.dat") + " " + dir.file("o"));
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "quibrant-kit: cannot open " + dir.file("none.dat") + "\n");
  writeFile(dir.file("empty.dat"), {});
  const test::KitRun empty = test::kit("dat-unpack " + dir.file("empty.dat") + " " + dir.file("o"));
  // An empty file is a valid archive with no sections: it succeeds, prints nothing and creates
  // nothing at the output path.
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(empty.out, "");
  EXPECT_FALSE(fileExists(dir.file("o")));
  // An output name without any input file is a usage error.
  EXPECT_EQ(test::kit("dat-pack " + dir.file("x")).status, 2);
  EXPECT_EQ(test::kit("no-such-command").status, 2);
  EXPECT_EQ(test::kit("").status, 2);
}

}  // namespace
}  // namespace quib
