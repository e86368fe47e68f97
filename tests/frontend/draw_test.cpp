// SPDX-License-Identifier: GPL-3.0-or-later
#include <vector>

#include "frontend/texts.h"
#include "frontend_fixture.h"

namespace quib::test {
namespace {

// Checks what the front end's draw writes into a window buffer against the bitmaps and palettes
// the front end itself holds. drawFrame draws into frame, which starts out filled with one marker
// colour so that untouched pixels can be told apart; pixel reads the result back, and low reads
// the half-size play screen. The tests set state by hand, draw, then compare, so a changed state
// shows only after another drawFrame. PlayDrawTest adds a started level for the play screen.
class DrawTest : public FrontendTest {
 protected:
  void drawFrame() { f->draw(frame.data(), kStride); }
  uint32_t pixel(int x, int y) const { return frame[static_cast<size_t>(y) * kStride + x]; }
  uint8_t low(int x, int y) const { return f->units.play.lowScreen.at(x, y); }
  static constexpr int kStride = 700;  // wider than the frame: rows must honour the stride
  std::vector<uint32_t> frame = std::vector<uint32_t>(static_cast<size_t>(kStride) * 400, 0xDEADBEEF);
};

TEST_F(DrawTest, OtherScreensSitBetweenBlackBands) {
  for (Screen s :
       {Screen::Menu, Screen::Code, Screen::Help, Screen::Preview, Screen::Result, Screen::Levels, Screen::Replays}) {
    f->screen = s;
    drawFrame();
    // The menu screen's 350 rows stand in the middle of 400, with 25 black rows above and below.
    // Rows 24 and 375 are the band rows that touch the picture, and window row 374 shows menu row
    // 349.
    for (int y : {0, 24, 375, 399}) {
      for (int x : {0, 320, 639}) EXPECT_EQ(pixel(x, y), 0u) << "screen " << static_cast<int>(s) << " row " << y;
    }
    for (int y : {25, 200, 374}) {
      EXPECT_EQ(pixel(600, y), packRgb(f->menuColors[f->menuScreen.at(600, y - 25) & 15])) << y;
    }
    EXPECT_EQ(pixel(639, 100) == 0xDEADBEEF, false);
    EXPECT_EQ(frame[640], 0xDEADBEEF) << "pixels beyond the row are left alone";
  }
}

TEST_F(DrawTest, MenuBackgroundTilesAndTheScrollerMoves) {
  f->screen = Screen::Menu;
  f->units.menu.blinks.clear();
  drawFrame();
  const Bitmap& tile = f->mainData.background;
  ASSERT_GT(tile.width, 0);
  // The background repeats from the top left corner, so each coordinate is reduced by the tile's
  // size; this is why the width must not be zero.
  EXPECT_EQ(f->menuScreen.at(639, 115), tile.at(639 % tile.width, 115 % tile.height));
  const Bitmap before = f->menuScreen;
  f->units.menu.menuFrame = 150;  // the first credit line stands centred
  drawFrame();
  int changed = 0;
  for (int y = 334; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) changed += before.at(x, y) != f->menuScreen.at(x, y);
  }
  EXPECT_GT(changed, 100);
}

TEST_F(DrawTest, PreviewStripShowsTheLevelPicture) {
  f->loadLevel(0, 0);
  drawFrame();
  bool differs = false;
  // Window row 65 is menu row 40, inside the strip. Some picture pixels may match the menu's
  // colours, so one difference among the sampled columns is enough.
  for (int x = 0; x < 640; x += 7) differs |= pixel(x, 25 + 40) != packRgb(f->menuColors[f->menuScreen.at(x, 40) & 15]);
  EXPECT_TRUE(differs) << "rows 16..79 carry the level picture";
}

// Starts play and runs one update, so a test can overwrite scroll, skill or hover just before
// drawing.
class PlayDrawTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    f->startPlaying();
    f->update();
  }
};

TEST_F(PlayDrawTest, PanelSitsAtRow160AndPixelsAreDoubled) {
  drawFrame();
  const Bitmap& panel = f->mainData.panel;
  ASSERT_GE(panel.width, 320);
  for (auto [x, y] : {std::pair{315, 199}, std::pair{196, 176}, std::pair{310, 190}}) {
    EXPECT_EQ(low(x, y), panel.at(x, y - 160)) << x << "," << y;
  }
  for (auto [x, y] : {std::pair{0, 0}, std::pair{315, 199}, std::pair{100, 50}}) {
    const uint32_t colour = packRgb(f->levelColors[low(x, y) & 15]);
    // d counts through a two by two block: low pixel (315, 199) must fill window columns 630 and
    // 631 on rows 398 and 399.
    for (int d = 0; d < 4; ++d) EXPECT_EQ(pixel(2 * x + d % 2, 2 * y + d / 2), colour);
  }
}

TEST_F(PlayDrawTest, ViewFollowsScroll) {
  for (int scroll : {0, 1280, 333}) {
    f->units.play.scrollX = scroll;
    drawFrame();
    for (int r : {10, 80, 150}) {
      // A field column is the scroll plus the screen column, so scroll 1280 and column 311 read
      // field column 1591. The rows stay under 160, above the panel.
      for (int c : {8, 160, 311}) EXPECT_EQ(low(c, r), f->units.play.playField.at(scroll + c, r)) << scroll;
    }
  }
}

TEST_F(PlayDrawTest, SelectedSkillAndPauseAreFramed) {
  f->units.play.skill = 2;
  f->units.play.paused = true;
  drawFrame();
  // Buttons are 16 pixels wide: skill 2 has columns 64 to 79 and pause has 160 to 175. The points
  // lie on the edges of those two frames.
  for (auto [x, y] : {std::pair{64, 176}, std::pair{79, 176}, std::pair{64, 199}, std::pair{79, 190},
                      std::pair{70, 199}, std::pair{160, 176}, std::pair{175, 199}}) {
    EXPECT_EQ(low(x, y), 3) << x << "," << y;
  }
}

TEST_F(PlayDrawTest, ButtonDigits) {
  struct Case {
    int count, tens, units;
  };
  // There are two digits at most: 120 shows as 99, 5 gets a leading zero, and -1 means that a
  // count of 0 leaves both places blank.
  for (const Case& c : {Case{57, 5, 7}, Case{120, 9, 9}, Case{5, 0, 5}, Case{0, -1, -1}}) {
    f->game->skills[3] = c.count;  // button 5
    drawFrame();
    const int left = 16 * 5 + 4;
    for (int j = 0; j < 8; ++j) {
      for (int i = 0; i < 4; ++i) {
        // 255 marks a clear glyph pixel. A place outside the bitmap counts as clear too, so a
        // small glyph is not read past its edge.
        const auto lit = [](const Bitmap& g, int x, int y) { return x < g.width && y < g.height && g.at(x, y) != 255; };
        const uint8_t wantTens = c.tens >= 0 && lit(f->mainData.tensDigits[c.tens], i, j) ? 3 : 0;
        // The units glyph holds its figure from column 4 on, hence the offset. Pixels that are not
        // lit must be 0, not the panel behind them.
        const uint8_t wantUnits = c.units >= 0 && lit(f->mainData.unitsDigits[c.units], 4 + i, j) ? 3 : 0;
        ASSERT_EQ(low(left + i, 177 + j), wantTens) << c.count;
        ASSERT_EQ(low(left + 4 + i, 177 + j), wantUnits) << c.count;
      }
    }
  }
}

TEST_F(PlayDrawTest, MinimapFrameMarksTheView) {
  f->units.play.scrollX = 640;
  drawFrame();
  // One map pixel stands for 16 field pixels, so scroll 640 moves the frame 40 to the right, to
  // columns 248 to 268.
  const int o = 640 / 16;
  for (int x = 208 + o; x <= 228 + o; ++x) {
    EXPECT_EQ(low(x, 178), 3);
    EXPECT_EQ(low(x, 197), 3);
  }
  for (int y = 178; y <= 197; ++y) {
    EXPECT_EQ(low(208 + o, y), 3);
    EXPECT_EQ(low(228 + o, y), 3);
  }
  EXPECT_NE(low(207 + o, 178), 3);
}

// The minimap draws the ground in colour 7, the set's first colour (also the
// builders' bricks): on every free ground and special set it is a colour the
// ground itself shows, not a pink over blue crystal.
TEST_F(PlayDrawTest, EveryFreeMinimapShowsItsGroundInOneOfTheGroundsColours) {
  const auto distance = [](const Rgb& a, const Rgb& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  };
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      f->loadLevel(r, n);
      f->startPlaying();
      std::array<int, 16> uses{};
      int ground = 0;
      for (uint8_t p : f->game->terrain.pixels) {
        if (p == kTransparent) continue;
        ++uses[p & 15];
        ++ground;
      }
      bool shown = false;
      // A ground that uses colour 7 itself often enough passes with distance 0. With 20000 ground
      // pixels, a colour needs 400 of them to count.
      for (size_t c = 0; c < uses.size(); ++c) {
        // A colour on at least one ground pixel in fifty, and near enough to read as the same.
        shown |= uses[c] * 50 >= ground && distance(f->levelColors[c], f->levelColors[7]) <= 64;
      }
      EXPECT_TRUE(shown) << "level " << r << "-" << n << ", ground style " << f->currentLevel.graphicSetNumber
                         << ", special set " << f->currentLevel.specialSetNumber;
    }
  }
}

TEST_F(PlayDrawTest, CursorIsACrossOrABoxInColour3AndHiddenForTouch) {
  f->touchInput = true;
  drawFrame();
  const Bitmap bare = f->units.play.lowScreen;
  f->touchInput = false;
  f->mouseX = 300;
  f->mouseY = 150;
  f->game->hovered = -1;
  drawFrame();
  // Mouse (300, 150) halves to low pixel (150, 75). Each arm covers distances 2 to 6, so distances
  // 0, 1 and 7 must still show the picture behind.
  for (int k = 2; k <= 6; ++k) {
    for (auto [x, y] :
         {std::pair{150 + k, 75}, std::pair{150 - k, 75}, std::pair{150, 75 + k}, std::pair{150, 75 - k}}) {
      EXPECT_EQ(low(x, y), 3);
    }
  }
  for (auto [x, y] : {std::pair{150, 75}, std::pair{151, 75}, std::pair{150, 74}, std::pair{157, 75}}) {
    EXPECT_EQ(low(x, y), bare.at(x, y)) << x << "," << y;
  }
  // Over the panel the cross shows even with a trudgel under the cursor.
  f->mouseY = 340;
  drawFrame();
  EXPECT_EQ(low(150, 172), 3);
  // Right edge: only what falls inside is drawn.
  f->mouseX = 639;
  f->mouseY = 150;
  drawFrame();
  // Column 639 halves to 319, so the left arm reaches 317 while the right one would begin at 321,
  // past the last column.
  EXPECT_EQ(low(317, 75), 3);
}

TEST_F(PlayDrawTest, HoveredTrudgelGetsTheBox) {
  playUpAndOver(1);
  const Trudgel& t = f->game->trudgels[0];
  const int cx = std::max(t.x - t.anim->footX, 0) + 6;
  const int cy = std::max(t.y - t.anim->footY, 0) + 6;
  f->units.play.scrollX = std::clamp(cx - 160, 0, 1280);
  // A motion event is sent, not a plain write to mouseX, so that hovered is worked out from the
  // position. With cx 500 the scroll is 340 and the pointer lands on low column 163.
  send(motion(static_cast<float>(2 * (cx - f->units.play.scrollX + 3)), static_cast<float>(2 * (cy - 2))));
  ASSERT_GE(f->game->hovered, 0);
  drawFrame();
  const int sx = f->mouseX / 2;
  const int sy = f->mouseY / 2;
  // The box reaches 7 pixels each way, 15 to a side. The offsets keep near the corners and leave
  // the middle of each side unchecked.
  for (int i : {0, 3, 11, 14}) {
    EXPECT_EQ(low(sx - 7 + i, sy - 7), 3) << i;
    EXPECT_EQ(low(sx - 7 + i, sy + 7), 3) << i;
    EXPECT_EQ(low(sx - 7, sy - 7 + i), 3) << i;
    EXPECT_EQ(low(sx + 7, sy - 7 + i), 3) << i;
  }
}

TEST_F(PlayDrawTest, HoveredTrudgelIsNamedByItsAbilitiesOnlyWhenWalkingOrFalling) {
  playUpAndOver(1);
  Trudgel& t = f->game->trudgels[0];
  // Status column 0 holds exactly the panel font's glyph of `c` over the panel.
  const auto shows = [&](char c) {
    // The letters start at entry 12 of the panel font, so 'A' is at 12 and 'W' at 34.
    const Bitmap& glyph = f->mainData.panelFont[static_cast<size_t>(12 + (c - 'A'))];
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 8; ++x) {
        const uint8_t want = glyph.at(x, y) != 255 ? glyph.at(x, y) : f->mainData.panel.at(x, y);
        if (low(x, 160 + y) != want) return false;
      }
    }
    return true;
  };
  struct Case {
    Action action;
    bool climber, floater;
    char first;
  };
  for (const Case& c : {Case{Action::Walker, true, true, 'A'}, Case{Action::Walker, true, false, 'C'},
                        Case{Action::Faller, false, true, 'F'}, Case{Action::Walker, false, false, 'W'},
                        Case{Action::Digger, true, true, 'D'}}) {
    t.action = c.action;
    t.isClimber = c.climber;
    t.isFloater = c.floater;
    f->game->hovered = 0;
    drawFrame();
    EXPECT_TRUE(shows(c.first)) << actionName(c.action) << " " << c.climber << c.floater;
  }
}

TEST(ResultMessage, FollowsThePercentagesTable) {
  struct Case {
    int saved, needed, message;
  };
  // The message hangs on the distance from needed. With 80 needed, 40 is half and gives 2, 75 is
  // five short and gives 3, 79 gives 4 and 80 gives 5; 19 over gives 6, and 70 of 50, 20 over,
  // gives 7. Saving 100 or 0 has its own message.
  for (const Case& c : {Case{100, 100, 8}, Case{0, 0, 0}, Case{39, 80, 1}, Case{40, 80, 2}, Case{74, 80, 2},
                        Case{75, 80, 3}, Case{78, 80, 3}, Case{79, 80, 4}, Case{80, 80, 5}, Case{99, 80, 6},
                        Case{100, 80, 8}, Case{70, 50, 7}, Case{0, 50, 0}}) {
    EXPECT_EQ(resultMessage(c.saved, c.needed), c.message) << c.saved << " of " << c.needed;
  }
}

TEST_F(DrawTest, ResultScreenShowsTheCodeOnlyWhenPassedBeforeTheLast) {
  const auto rowsInk = [&](int top) {
    // Counts the pixels of a 16 row text line that differ from the tiled background, so 0 means
    // nothing is written there.
    int ink = 0;
    const Bitmap& tile = f->mainData.background;
    for (int y = top; y < top + 16; ++y) {
      for (int x = 0; x < 640; ++x) ink += f->menuScreen.at(x, y) != tile.at(x % tile.width, y % tile.height);
    }
    return ink;
  };
  f->screen = Screen::Result;
  f->result = {20, 10, 50, 50, true, false};
  f->rating = 1;
  f->levelNumber = 3;
  drawFrame();
  EXPECT_GT(rowsInk(192), 0) << "the access code line";
  f->result.passed = false;
  drawFrame();
  EXPECT_EQ(rowsInk(192), 0);
  f->result.passed = true;
  f->rating = 3;
  f->levelNumber = 29;
  drawFrame();
  EXPECT_GT(rowsInk(144), 0) << "congratulations";
  f->result.passed = false;
  drawFrame();
  EXPECT_EQ(rowsInk(144), 0);
}

}  // namespace
}  // namespace quib::test
