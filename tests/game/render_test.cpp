// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "support/game_fixture.h"

namespace quib {
namespace {

using test::GameWorld;
using test::placeTrudgel;

// The table holds 80 pairs of signed bytes per frame, x before y. Particle 3 of frame 10 thus
// starts at byte (800 + 3) * 2 = 1606. The pair (-128, -128) means the particle is gone.
std::pair<int, int> particle(int frame, int i) {
  const int8_t* p = Game::particles() + (frame * 80 + i) * 2;
  return {p[0], p[1]};
}

TEST(Particles, TableShape) {
  // The first particle's documented path, to its last shown frame.
  const std::pair<int, std::pair<int, int>> path[] = {
      {0, {-2, -11}},   {1, {-4, -13}},  {2, {-7, -16}},  {3, {-9, -18}},    {4, {-11, -20}},
      {10, {-26, -27}}, {25, {-61, -4}}, {40, {-97, 74}}, {45, {-109, 112}}, {46, {-128, -128}},
  };
  for (const auto& [frame, offset] : path) EXPECT_EQ(particle(frame, 0), offset) << "frame " << frame;
  // One past the last frame, 51, so a table in which nothing vanishes cannot match the expected
  // 34.
  int firstGone = 52;
  int goneAtEnd = 0;
  for (int i = 0; i < 80; ++i) {
    const auto [x0, y0] = particle(0, i);
    EXPECT_LE(std::abs(x0), 2);
    EXPECT_GE(y0, -12);
    EXPECT_LE(y0, -8);
    bool gone = false;
    for (int f = 0; f < 52; ++f) {
      const auto [dx, dy] = particle(f, i);
      const bool marked = dx == -128 && dy == -128;
      // A particle that has gone must stay gone, since a later valid offset would make it
      // reappear.
      EXPECT_FALSE(gone && !marked) << "particle " << i << " came back at " << f;
      if (marked && !gone) firstGone = std::min(firstGone, f);
      gone = marked;
      if (!marked) {
        EXPECT_LE(dy, 120);
        EXPECT_LE(std::abs(dx), 119);
      }
    }
    // After the inner loop the flag tells the state in the last frame: 71 of 80 are gone and nine
    // still fly.
    goneAtEnd += gone ? 1 : 0;
  }
  EXPECT_EQ(firstGone, 34);
  EXPECT_EQ(goneAtEnd, 71);
}

TEST(Render, TerrainObjectsAndSkippedFrames) {
  GameWorld world;
  LevelObject a, b, c;
  a.id = b.id = c.id = test::kExitObject;
  a.x = 10;
  b.x = 40;
  c.x = 70;
  world.level.objects = {a, b, c};
  auto game = world.make();
  test::fillTerrain(*game, 0, 150, 5, 1, 7);
  // Each object gets its own frame, and the same spot of each, two columns in, is sampled below.
  game->objects[0].frame = 2;
  game->objects[1].frame = -1;
  game->objects[2].frame = 4;
  Bitmap out;
  game->render(out);
  EXPECT_EQ(out.width, 1600);
  EXPECT_EQ(out.at(0, 150), 7);
  EXPECT_EQ(out.at(0, 0), 0);
  EXPECT_EQ(out.at(12, 3), 22);  // frame 2 of the fixture's exit
  EXPECT_EQ(out.at(42, 3), 0);   // out of range: not drawn
  EXPECT_EQ(out.at(72, 3), 0);
}

TEST(Render, TrudgelsCountdownAndClipping) {
  GameWorld world;
  auto game = world.make();
  Trudgel& first = placeTrudgel(*game, 200, 100);
  first.frame = 3;
  first.explosionTimer = 79;
  // Standing five columns to the right, it begins at 205 - 8 = 197 and so overlaps the first,
  // whose sprite begins at 192. The later trudgel is drawn on top.
  placeTrudgel(*game, 205, 100).frame = 99;  // clamped to the last frame
  // Its sprite starts at (-4, -7), so the pixel at (0, 0) comes from inside the sprite.
  placeTrudgel(*game, 4, 3);                 // clipped at the top and left
  placeTrudgel(*game, 1598, 159).explosionTimer = 10;
  Bitmap out;
  game->render(out);
  EXPECT_EQ(out.at(192, 95), 4);      // walker frame 3 is colour 4
  EXPECT_EQ(out.at(200, 95), 8);      // covered by the later trudgel's frame 7
  EXPECT_EQ(out.at(199 + 5, 78), 3);  // digit 5 at (x - 1, y - 10 - 12)
  EXPECT_EQ(out.at(199 + 4, 78), 0);  // digit 5 has only pixel (5, 0)
  EXPECT_EQ(out.at(0, 0), 1);
}

TEST(Render, ExplodedTrudgelShowsOnlyParticles) {
  GameWorld world;
  auto game = world.make();
  Trudgel& t = placeTrudgel(*game, 5, 100, Action::Exploding);
  t.exploded = true;
  t.particleFrame = 10;
  Bitmap out;
  game->render(out);
  EXPECT_EQ(out.at(5, 95), 0);  // no sprite
  int drawn = 0;
  for (uint8_t pixel : out.pixels) drawn += pixel != 0;
  EXPECT_GT(drawn, 10);
  EXPECT_LT(drawn, 80);  // the ones left of column 0 are skipped
  // The table ends at frame 51, so nothing may be drawn. The bitmap is used again on purpose:
  // render has to clear the earlier particles.
  t.particleFrame = 52;
  game->render(out);
  for (uint8_t pixel : out.pixels) ASSERT_EQ(pixel, 0);
}

}  // namespace
}  // namespace quib
