// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/terrain.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace quib {
namespace {

using test::solidBitmap;

// Piece 0: 4x3 with distinct values per row (10, 11, 12) and a transparent
// top-left pixel; piece 1: 4x3 solid 5; piece 2: 2x2 solid 7.
GraphicSet pieces() {
  Bitmap rows(4, 3, 0);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) rows.at(x, y) = static_cast<uint8_t>(10 + y);
  }
  rows.at(0, 0) = kTransparent;
  return test::graphicSetOf({rows, solidBitmap(4, 3, 5), solidBitmap(2, 2, 7)});
}

Level levelWith(std::vector<LevelTerrain> placements) {
  Level level;
  level.terrainPieces = std::move(placements);
  return level;
}

size_t solidCount(const Bitmap& terrain) {
  return static_cast<size_t>(
      std::count_if(terrain.pixels.begin(), terrain.pixels.end(), [](uint8_t v) { return v != kTransparent; }));
}

TEST(BuildTerrain, PlacesAndClipsAtEveryEdge) {
  const GraphicSet set = pieces();
  struct Case {
    int x, y;
    size_t solid;  // visible pixels of piece 1 (12 when whole)
  };
  const Case cases[] = {{10, 10, 12},   {-2, 10, 6}, {1598, 10, 6}, {10, -2, 4}, {10, 158, 8}, {-3, -2, 1},
                        {1599, 159, 1}, {-4, 10, 0}, {1600, 10, 0}, {10, -3, 0}, {10, 160, 0}, {-5000, 4000, 0}};
  for (const Case& c : cases) {
    const Bitmap terrain = buildTerrain(levelWith({{c.x, c.y, 1, false, false, false}}), set, nullptr);
    ASSERT_EQ(terrain.width, kLevelWidth);
    ASSERT_EQ(terrain.height, kLevelHeight);
    EXPECT_EQ(solidCount(terrain), c.solid) << c.x << "," << c.y;
  }
  const Bitmap corner = buildTerrain(levelWith({{-3, -2, 1, false, false, false}}), set, nullptr);
  EXPECT_EQ(corner.at(0, 0), 5);
}

TEST(BuildTerrain, FlippedPieceReversesRowsOnly) {
  const Bitmap terrain = buildTerrain(levelWith({{20, 30, 0, false, true, false}}), pieces(), nullptr);
  EXPECT_EQ(terrain.at(21, 30), 12);
  EXPECT_EQ(terrain.at(21, 32), 10);  // the top source row lands at the bottom
  EXPECT_EQ(terrain.at(20, 32), kTransparent);
  EXPECT_EQ(terrain.at(20, 30), 12);
  EXPECT_EQ(terrain.at(20, 29), kTransparent);
  EXPECT_EQ(terrain.at(20, 33), kTransparent);
}

TEST(BuildTerrain, EraseAndDoNotOverwriteActInListOrder) {
  const GraphicSet set = pieces();
  const Bitmap terrain = buildTerrain(levelWith({
                                          {100, 50, 1, false, false, false},  // 5s at 100..103 x 50..52
                                          {102, 51, 2, false, false, true},   // erases 102..103 x 51..52
                                          {102, 52, 2, false, false, false},  // drawn after: 7s at 102..103 x 52..53
                                          {99, 50, 0, true, false, false},    // only into gaps
                                      }),
                                      set, nullptr);
  EXPECT_EQ(terrain.at(100, 51), 5);
  EXPECT_EQ(terrain.at(102, 51), 11);            // erased, then filled by the do-not-overwrite piece
  EXPECT_EQ(terrain.at(103, 51), kTransparent);  // erased, beyond the gap filler
  EXPECT_EQ(terrain.at(102, 52), 7);             // the piece after the eraser stays
  EXPECT_EQ(terrain.at(102, 53), 7);
  EXPECT_EQ(terrain.at(99, 51), 11);            // gap left of the first piece
  EXPECT_EQ(terrain.at(101, 52), 5);            // existing terrain is not overwritten
  EXPECT_EQ(terrain.at(99, 50), kTransparent);  // the eraser's own transparent pixel clears nothing

  // An eraser's transparent pixels leave terrain alone.
  Bitmap holed = solidBitmap(2, 2, 9);
  holed.at(1, 1) = kTransparent;
  const GraphicSet eraser = test::graphicSetOf({solidBitmap(2, 2, 5), holed});
  const Bitmap cut =
      buildTerrain(levelWith({{0, 0, 0, false, false, false}, {0, 0, 1, false, false, true}}), eraser, nullptr);
  EXPECT_EQ(solidCount(cut), 1u);
  EXPECT_EQ(cut.at(1, 1), 5);
}

TEST(BuildTerrain, SkipsAbsentAndOutOfRangePieces) {
  const GraphicSet set = pieces();
  const Bitmap terrain = buildTerrain(levelWith({{0, 0, 3, false, false, false},
                                                 {0, 0, 63, false, false, false},
                                                 {0, 0, 64, false, false, false},
                                                 {0, 0, -1, false, false, false}}),
                                      set, nullptr);
  EXPECT_EQ(solidCount(terrain), 0u);
}

TEST(BuildTerrain, SpecialSetReplacesPlacements) {
  SpecialSet special;
  special.bitmap = test::specialPicture(1);
  const Bitmap terrain = buildTerrain(levelWith({{0, 0, 1, false, false, false}}), pieces(), &special);
  for (int y = 0; y < kLevelHeight; ++y) {
    for (int x = 0; x < kLevelWidth; ++x) {
      const uint8_t expected = x >= 304 && x < 1264 ? special.bitmap.at(x - 304, y) : kTransparent;
      ASSERT_EQ(terrain.at(x, y), expected) << x << "," << y;
    }
  }
  // A malformed picture neither crashes nor writes outside the terrain.
  special.bitmap = Bitmap(2000, 200, 3);
  EXPECT_EQ(buildTerrain(Level{}, pieces(), &special).at(1599, 159), 3);
  special.bitmap = Bitmap();
  EXPECT_EQ(solidCount(buildTerrain(levelWith({{0, 0, 1, false, false, false}}), pieces(), &special)), 0u);
}

TEST(BlitObject, FlagsAndClipping) {
  Bitmap terrain(8, 4, kTransparent);
  for (int x = 4; x < 8; ++x) {
    for (int y = 0; y < 4; ++y) terrain.at(x, y) = 1;
  }
  Bitmap frame(8, 2, 6);
  frame.at(0, 0) = kTransparent;
  frame.at(0, 1) = 7;
  struct Case {
    bool doNotOverwrite, onlyOnTerrain;
    uint8_t left, right;  // results at (1, 1) (no terrain) and (5, 1) (terrain)
  };
  const Case cases[] = {{false, false, 6, 6}, {true, false, 6, 0}, {false, true, 0, 6}, {true, true, 0, 0}};
  for (const Case& c : cases) {
    Bitmap dst(8, 4, 0);
    blitObject(dst, terrain, frame, 0, 0, c.doNotOverwrite, c.onlyOnTerrain, false);
    EXPECT_EQ(dst.at(1, 1), c.left) << c.doNotOverwrite << c.onlyOnTerrain;
    EXPECT_EQ(dst.at(5, 1), c.right) << c.doNotOverwrite << c.onlyOnTerrain;
  }
  Bitmap flipped(8, 4, 0);
  blitObject(flipped, terrain, frame, 0, 2, false, false, true);
  EXPECT_EQ(flipped.at(0, 2), 7);  // bottom source row now on top
  EXPECT_EQ(flipped.at(0, 3), 0);  // transparent top-left pixel skipped
  Bitmap clipped(8, 4, 0);
  blitObject(clipped, terrain, frame, -7, 3, false, false, false);
  EXPECT_EQ(std::count(clipped.pixels.begin(), clipped.pixels.end(), 6), 1);
  blitObject(clipped, terrain, frame, 100, -100, false, false, false);
  // A terrain smaller than the destination counts as empty beyond its edge.
  Bitmap wide(16, 4, 0);
  blitObject(wide, terrain, frame, 8, 0, false, true, false);
  EXPECT_EQ(std::count(wide.pixels.begin(), wide.pixels.end(), 6), 0);
}

// Terrain: piece 1 (solid 5) at (10, 10); object 0: 4x3 of 8; object 1: 2x2 of 9.
struct PreviewScene {
  GraphicSet set =
      test::graphicSetOf({solidBitmap(2, 2, 7), solidBitmap(4, 3, 5)}, {solidBitmap(4, 3, 8), solidBitmap(2, 2, 9)});
  Level level = levelWith({{10, 10, 1, false, false, false}});
};

TEST(RenderLevelPreview, TwoObjectPasses) {
  PreviewScene scene;
  scene.level.objects = {
      {8, 10, 0, 0, false, true, false, false},    // behind the terrain: shows left of it
      {12, 11, 1, 1, false, false, false, false},  // in front of the terrain
      {30, 30, 0, 2, false, true, true, false},    // both flags: invisible
      {40, 40, 0, 3, false, false, true, false},   // only on terrain, none there: invisible
      {50, 50, 0, 4, true, false, false, false},   // inert
      {60, 60, 3, 5, false, false, false, false},  // empty slot
      {70, 70, 16, 6, false, false, false, false},
  };
  // Terrain under the both-flags object so that it is drawn and then covered.
  scene.level.terrainPieces.push_back({30, 30, 1, false, false, false});
  const Bitmap preview = renderLevelPreview(scene.level, scene.set, nullptr);
  EXPECT_EQ(preview.at(8, 10), 8);
  EXPECT_EQ(preview.at(9, 12), 8);
  EXPECT_EQ(preview.at(10, 10), 5);  // terrain covers the first pass
  EXPECT_EQ(preview.at(12, 11), 9);  // second pass covers terrain
  EXPECT_EQ(preview.at(13, 12), 9);
  EXPECT_EQ(preview.at(13, 10), 5);
  EXPECT_EQ(preview.at(14, 11), 0);
  EXPECT_EQ(preview.at(30, 30), 5);
  EXPECT_EQ(preview.at(33, 31), 5);
  EXPECT_EQ(std::count(preview.pixels.begin(), preview.pixels.end(), 8),
            6);  // the first object's two columns left of the terrain
  EXPECT_EQ(std::count(preview.pixels.begin(), preview.pixels.end(), kTransparent), 0);
}

TEST(RenderLevelPreview, UsesPreviewFrameAndFlips) {
  PreviewScene scene;
  Bitmap topRow = solidBitmap(4, 3, 0);
  std::fill(topRow.pixels.begin(), topRow.pixels.begin() + 4, uint8_t{11});
  ObjectInfo& info = scene.set.objectInfo[0];
  info.frames = {solidBitmap(4, 3, 8), topRow};
  info.imageOffset = 100;
  info.frameSize = 20;
  info.previewOffset = 120;
  scene.level.objects = {{100, 100, 0, 0, false, false, false, true}, {200, 100, 0, 1, false, false, true, false}};
  scene.level.terrainPieces.push_back({200, 101, 1, false, false, false});
  const Bitmap preview = renderLevelPreview(scene.level, scene.set, nullptr);
  EXPECT_EQ(preview.at(100, 102), 11);  // frame 1's top row, flipped to the bottom
  EXPECT_EQ(preview.at(100, 100), 0);
  EXPECT_EQ(preview.at(200, 100), 0);  // only on terrain: nothing above the piece
  EXPECT_EQ(preview.at(200, 101), 0);  // frame 1's value 0 over terrain
}

}  // namespace
}  // namespace quib
