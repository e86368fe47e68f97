// SPDX-License-Identifier: GPL-3.0-or-later
// The level vocabulary: a course walked leftwards is the mirror image of the
// same course walked rightwards, and carving cuts exactly its rectangle.

#include "kit/freedata/level_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "data/terrain.h"
#include "kit/freedata/course.h"
#include "kit/freedata/level_expander.h"
#include "kit/freedata/pieces.h"
#include "kit/freedata/scenery_space.h"

namespace quib {
namespace {

constexpr int kFloor = 128;

Level walk(int dir) {
  LevelBuilder b("Walk", 0);
  Course(b, dir > 0 ? 0 : kLevelWidth, kFloor, dir)
      .run(96)
      .entrance(-48)
      .wall(16, 40)
      .pit(48)
      .step(-8)
      .steelWall(32, 16)
      .pool(64)
      .firePit(48)
      .trap()
      .oneWay(64, 48, true)
      .run(40)
      .exit();
  return b.build();
}

TEST(LevelBuilder, LeftwardCourseMirrorsTheRightwardOne) {
  const Level right = walk(1);
  const Level left = walk(-1);
  const PixelMask a = solidMask(right);
  const PixelMask b = solidMask(left);
  int solid = 0;
  for (int y = 0; y < kLevelHeight; ++y)
    for (int x = 0; x < kLevelWidth; ++x) {
      solid += a.at(x, y);
      ASSERT_EQ(a.at(x, y), b.at(kLevelWidth - 1 - x, y)) << x << "," << y;
    }
  EXPECT_GT(solid, 0);

  // Objects are snapped to 4-pixel cells, so a mirrored one may sit up to 3 pixels off; rows of
  // fires or arrows come in the other order. One-way walls keep their absolute direction.
  ASSERT_EQ(right.objects.size(), left.objects.size());
  for (const LevelObject& r : right.objects) {
    const int width = kObjectGeometry[r.id].width;
    const bool mirrored = std::any_of(left.objects.begin(), left.objects.end(), [&](const LevelObject& l) {
      return l.id == r.id && l.y == r.y && std::abs(r.x + width / 2 - (kLevelWidth - l.x - width / 2)) <= 3;
    });
    EXPECT_TRUE(mirrored) << "object " << r.id << " at " << r.x << "," << r.y;
  }
  ASSERT_EQ(right.steelAreas.size(), left.steelAreas.size());
  EXPECT_EQ(right.steelAreas[0].x, kLevelWidth - left.steelAreas[0].x - left.steelAreas[0].width);
}

TEST(LevelBuilder, CarveCutsItsRectangleOutOfEarlierRock) {
  const Level level =
      LevelBuilder("Carved", 0).block(0, 256, 40, 120).carve(56, 88, 48, 120).block(64, 80, 100, 108).build();
  const PixelMask m = solidMask(level);
  const struct {
    int x, y;
    bool solid;
  } cases[] = {
      {55, 60, true},  {56, 60, false}, {87, 60, false},  {88, 60, true},  // the shaft's walls
      {70, 47, true},  {70, 48, false}, {70, 119, false},                  // its roof, open to the bottom
      {70, 104, true},                                                     // rock laid after the cut stays
  };
  for (const auto& c : cases) EXPECT_EQ(m.at(c.x, c.y), c.solid) << c.x << "," << c.y;
}

// Every word of the level text's shorthand lays what the builder call it names lays,
// in the same order (the free levels do not use all of them).
TEST(LevelExpander, EachWordIsItsBuilderCall) {
  const LevelText text = parseLevelText(
      "floor 0 400 128\nblock 0 32 64 128\ncarve 8 24 72 120\nshelf 400 600 96 144\n"
      "steel-plate 600 664 112 128\nramp 40 128 up wide\nramp 80 128 down narrow\nentrance 100 60\n"
      "exit 300 128\nwater 700 828 136\nfire 900 128\ntrap 1000 128 second\none-way 1100 96 right\n"
      "course 1600 120 leftwards\n"
      "walk run 40 gap 16 pit 32 pit 32 24 pool 64 fire-pit 48 wall 16 24 steel-wall 32 16\n"
      "walk one-way-wall 32 32 left trap trap second steel-floor 64 step -8 entrance entrance 8 entrance 8 20 exit\n",
      "all.txt");
  LevelBuilder b("", 0);
  b.floor(0, 400, 128).block(0, 32, 64, 128).carve(8, 24, 72, 120).shelf(400, 600, 96, 144);
  b.steel(600, 664, 112, 128).ramp(40, 128, true, true).ramp(80, 128, false, false).entrance(100, 60);
  b.exit(300, 128).water(700, 828, 136).fire(900, 128).trap(1000, 128, true).oneWay(1100, 96, true);
  Course(b, 1600, 120, -1)
      .run(40)
      .gap(16)
      .pit(32)
      .pit(32, 24)
      .pool(64)
      .firePit(48)
      .wall(16, 24)
      .steelWall(32, 16)
      .oneWay(32, 32, false)
      .trap()
      .trap(true)
      .steelFloor(64)
      .step(-8)
      .entrance()
      .entrance(8)
      .entrance(8, 20)
      .exit();
  const LevelRecord expected = LevelRecord::fromLevel(b.build());
  const LevelRecord record = recordOf(text, "all.txt", levelExpander());
  EXPECT_EQ(record.pieces, expected.pieces);
  EXPECT_EQ(record.objects, expected.objects);
  EXPECT_EQ(record.steel, expected.steel);
  EXPECT_GT(record.level().terrainPieces.size(), 40u);
  EXPECT_GT(record.level().objects.size(), 15u);
}

}  // namespace
}  // namespace quib
