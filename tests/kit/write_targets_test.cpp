// SPDX-License-Identifier: GPL-3.0-or-later
// The kit's outputs go to regular files or new ones, never in the place of a
// device, a FIFO or a folder (run as root, as in a container, a device would
// otherwise be replaced).

#include "support/write_targets.h"

#include <gtest/gtest.h>

#include <string>

#include "data/files.h"
#include "support/free_data.h"
#include "support/kit_run.h"

namespace quib {
namespace {

TEST(KitWrites, OutputsGoOnlyToRegularFilesOrNewOnes) {
  test::TempDir dir;
  writeFile(dir.file("section"), {1, 2, 3});
  for (const test::WriteTarget& t : test::makeWriteTargets(dir)) {
    const std::string path = dir.file(t.name);
    const test::KitRun run = test::kit("dat-pack '" + path + "' '" + dir.file("section") + "'");
    if (t.refused) {
      EXPECT_EQ(run.status, 1) << t.name;
      EXPECT_EQ(run.out, "quibrant-kit: not a regular file: " + path + "\n");
      EXPECT_TRUE(test::leftAlone(dir, t.name)) << t.name;
    } else {
      EXPECT_EQ(run.status, 0) << t.name << run.out;
      EXPECT_GT(readFile(dir.file(t.lands)).size(), 3u) << t.name;
    }
  }
  // A picture and a sound, each aimed at the device.
  const std::string data = test::freeDataFolder();
  for (const std::string& args : {"preview '" + data + "' 0 0 '" + dir.file("device") + "'",
                                  "render-audio '" + data + "' '" + dir.file("device") + "' --sfx 1 --seconds 1"}) {
    const test::KitRun run = test::kit(args);
    EXPECT_EQ(run.status, 1) << args;
    EXPECT_EQ(run.out, "quibrant-kit: not a regular file: " + dir.file("device") + "\n");
    EXPECT_TRUE(test::leftAlone(dir, "device"));
  }
}

}  // namespace
}  // namespace quib
