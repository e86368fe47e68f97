// SPDX-License-Identifier: GPL-3.0-or-later
// The kit's level and preview commands, run as programs on a synthetic folder.

#include <gtest/gtest.h>

#include <string>

#include "data/graphicset.h"
#include "data/levelpack.h"
#include "data/terrain.h"
#include "kit/writers/writers.h"
#include "support/fixtures.h"
#include "support/kit_run.h"

namespace quib {
namespace {

using test::kit;
using test::KitRun;

class LevelCommands : public testing::Test {
 protected:
  void SetUp() override { test::writeDataFolder(dir.path()); }
  test::TempDir dir;
};

TEST_F(LevelCommands, PrintsTheLevelAsJson) {
  // Record 0 (rating 1, number 0) replaced by a small level with an awkward title.
  std::vector<Bytes> records;
  Level level;
  level.releaseRate = 50;
  level.trudgelCount = 40;
  level.saveCount = 20;
  level.timeLimit = 5;
  level.skills = {1, 2, 3, 4, 5, 6, 7, 8};
  level.startX = 320;
  level.graphicSetNumber = 1;
  level.objects = {{100, 20, 1, 0, false, true, false, true}, {-16, 60, 4, 3, true, false, true, false}};
  level.terrainPieces = {{-16, -5, 6, true, false, true}};
  level.steelAreas = {{-4, 20, 12, 8}};
  level.title = std::string("A\"\\\x01\xE9Z");
  records.push_back(writeLevelRecord(level));
  for (int k = 1; k < 8; ++k) records.push_back(writeLevelRecord(test::syntheticLevel(k)));
  writeFile(dir.file("level000.dat"), packDat(records));

  const KitRun run = kit("level " + dir.path() + " 1 0");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out,
            "{\"releaseRate\":50,\"trudgelCount\":40,\"saveCount\":20,\"timeLimit\":5,\"skills\":[1,2,3,4,5,6,7,8],"
            "\"startX\":320,\"graphicSetNumber\":1,\"specialSetNumber\":0,\"objects\":["
            "{\"x\":100,\"y\":20,\"id\":1,\"recordSlot\":0,\"inert\":false,\"doNotOverwrite\":true,"
            "\"onlyOnTerrain\":false,\"upsideDown\":true},"
            "{\"x\":-16,\"y\":60,\"id\":4,\"recordSlot\":3,\"inert\":true,\"doNotOverwrite\":false,"
            "\"onlyOnTerrain\":true,\"upsideDown\":false}],"
            "\"terrainPieces\":[{\"x\":-16,\"y\":-5,\"piece\":6,\"doNotOverwrite\":true,\"upsideDown\":false,"
            "\"erase\":true}],"
            "\"steelAreas\":[{\"x\":-4,\"y\":20,\"width\":12,\"height\":8}],"
            "\"title\":\"A\\\"\\\\\\u0001\xC3\xA9Z\"}\n");
}

TEST_F(LevelCommands, WritesThePreviewAsBmp) {
  for (auto [rating, number] : {std::pair{1, 0}, std::pair{3, 21}}) {
    const std::string out = dir.file("preview.bmp");
    const KitRun run =
        kit("preview " + dir.path() + " " + std::to_string(rating) + " " + std::to_string(number) + " " + out);
    ASSERT_EQ(run.status, 0) << run.out;
    const Bytes bmp = readFile(out);
    // 54 header bytes, then 160 rows of 1600 * 3 = 4800 bytes. As 4800 is a multiple of 4, BMP's
    // row padding adds nothing.
    ASSERT_EQ(bmp.size(), 54u + 1600 * 3 * 160);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[28], 24);
    // Little-endian: 1600 is 0x640, stored as 0x40 then 0x06.
    EXPECT_EQ(bmp[18] | bmp[19] << 8, 1600);
    EXPECT_EQ(bmp[22] | bmp[23] << 8, 160);

    const Level level = LevelPack(dir.path()).level(rating, number);
    const GraphicSet set = loadGraphicSet(dir.path(), level.graphicSetNumber);
    const Bitmap preview = renderLevelPreview(level, set, nullptr);
    const Palette palette = levelPalette(set.vgaPreview);
    // Two opposite corners, an inner point and one near the first object's origin, so the chosen
    // levels need at least one object.
    for (auto [x, y] : {std::pair{0, 0}, {10, 150}, {1599, 159}, {level.objects[0].x + 3, level.objects[0].y + 2}}) {
      const Rgb c = palette[preview.at(x, y) & 15];
      // Row y = 159 starts right after the header at 54, and y = 0 comes last, at 54 + 159 * 4800
      // = 763254.
      const size_t at = 54 + static_cast<size_t>(159 - y) * 4800 + 3 * static_cast<size_t>(x);  // bottom-up rows
      EXPECT_EQ((Rgb{bmp[at + 2], bmp[at + 1], bmp[at]}), c) << x << "," << y;
    }
  }
}

TEST_F(LevelCommands, SpecialSetLevelUsesItsColours) {
  // Record 10 as stored is the synthetic folder's special-set level.
  int rating = -1, number = -1;
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      // The pair's second half is true for a level that borrows another's ground, so false picks
      // the level stored in record 10 itself.
      if (levelSlot(r, n) == std::make_pair(10, false)) rating = r, number = n;
    }
  }
  ASSERT_GE(rating, 0);
  const std::string out = dir.file("special.bmp");
  const KitRun run =
      kit("preview " + dir.path() + " " + std::to_string(rating) + " " + std::to_string(number) + " " + out);
  ASSERT_EQ(run.status, 0) << run.out;
  const Bytes bmp = readFile(out);
  const SpecialSet special = loadSpecialSet(dir.path(), 0);
  // Finds the leftmost opaque pixel of the top row. The row must contain one, since nothing else
  // ends the loop.
  int x = 0;
  while (special.bitmap.at(x, 0) == kTransparent) ++x;
  const Rgb c = levelPalette(special.colours)[special.bitmap.at(x, 0) & 15];
  // The special bitmap's column 0 is expected at preview column 304; for x = 0 the offset is 54 +
  // 763200 + 912 = 764166.
  const size_t at = 54 + 159 * 4800 + 3 * static_cast<size_t>(304 + x);
  EXPECT_EQ((Rgb{bmp[at + 2], bmp[at + 1], bmp[at]}), c);
}

TEST_F(LevelCommands, UsageAndErrors) {
  // In turn: number missing, one argument too many, a rating that is no number, trailing junk
  // after a digit, and an empty argument.
  for (const char* args : {"x 0", "x 0 1 2", "x a 0", "x 0 1b", "x 0 ''"}) {
    EXPECT_EQ(kit(std::string("level ") + args).status, 2) << args;
  }
  EXPECT_EQ(kit("preview " + dir.path() + " 0 0").status, 2);
  // Ratings run from 0 to 3, so 4 parses as a number and fails only the range check, hence status
  // 1.
  const KitRun range = kit("level " + dir.path() + " 4 0");
  EXPECT_EQ(range.status, 1);
  EXPECT_EQ(range.out, "quibrant-kit: level out of range\n");
  test::TempDir empty;
  const KitRun missing = kit("level " + empty.path() + " 0 0");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "quibrant-kit: level000.dat: cannot open " + empty.file("level000.dat") + "\n");
}

}  // namespace
}  // namespace quib
