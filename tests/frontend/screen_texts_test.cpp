// SPDX-License-Identifier: GPL-3.0-or-later
// What a player reads on the preview, code and result screens and in the
// play screen's status line, read back from the drawn pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "frontend_fixture.h"
#include "screen_text.h"

namespace quib::test {
namespace {

// Puts the frontend into a known state, mostly by setting its fields directly, then draws it and
// compares what can be read from the pixels. One fixture reads lines in the menu font, drawing the
// bare background first so that text can be told from it. The other compares all forty columns of
// the play screen's status line, spaces included. Both draw again for each reading, so a test can
// change a field and see its effect at once. The last tests check the panel's rate digits and
// minimap pixel by pixel against the data behind them.
class ScreenTextTest : public FrontendTest {
 protected:
  // Draws the current screen and reads the line at row y (of the 640 by 350 screen).
  std::string line(int y) {
    std::fill(f->menuScreen.pixels.begin(), f->menuScreen.pixels.end(), 0);
    f->drawMenuBackground();
    const Bitmap background = f->menuScreen;
    f->draw(frame.data(), 640);
    return menuLine(*f, background, y);
  }
  // Braces around the size would make a vector of a single element instead of a whole frame.
  std::vector<uint32_t> frame = std::vector<uint32_t>(640 * 400);
};

TEST_F(ScreenTextTest, PreviewNamesTheLevelAndItsCounters) {
  // Level index 2 is shown as Level 3. The fields below are changed in the loaded level itself, so
  // each later line() shows them.
  f->loadLevel(0, 2);
  Level& l = f->currentLevel;
  l.title = "Cliffs";
  l.trudgelCount = 80;
  l.saveCount = 60;
  l.releaseRate = 45;
  l.timeLimit = 1;
  EXPECT_EQ(line(100), "Level 3  Cliffs");
  EXPECT_EQ(line(140), "Number of Trudgels 80");
  // 60 of 80 is 75%.
  EXPECT_EQ(line(160), "75% To Be Saved");
  EXPECT_EQ(line(180), "Release Rate 45");
  EXPECT_EQ(line(200), "Time 1 Minute");
  EXPECT_EQ(line(220), "Rating  Fun");
  l.timeLimit = 2;
  EXPECT_EQ(line(200), "Time 2 Minutes");
  l.trudgelCount = 0;
  EXPECT_EQ(line(160), "0% To Be Saved") << "no trudgels, no division";
  // A line holds 40 characters: the rest is cut.
  l.title = "A title far too long to fit on one line of the screen";
  // "Level 3  " takes 9 of the 40 characters and leaves 31 for the title. The last of those is the
  // space after "on", which menuLine trims.
  EXPECT_EQ(line(100), "Level 3  A title far too long to fit on");
}

TEST_F(ScreenTextTest, CodeScreenShowsDotsForMissingLettersAndItsAnswer) {
  press(Key::F2);
  ASSERT_EQ(f->screen, Screen::Code);
  EXPECT_EQ(line(120), "Enter Code");
  EXPECT_EQ(line(152), "..........");
  // Letters fill the ten places from the left, and the dots stand for those still missing.
  for (Key k : {Key::Q, Key::B, Key::C}) press(k);
  EXPECT_EQ(line(152), "QBC.......");
  // The answer's two lines are set directly, so this checks only where they are drawn, not how a
  // code is judged.
  f->units.code.codeLine1 = "Code for Level 8";
  f->units.code.codeLine2 = "Rating Tricky";
  EXPECT_EQ(line(184), "Code for Level 8");
  EXPECT_EQ(line(216), "Rating Tricky");
}

TEST_F(ScreenTextTest, ResultScreenTexts) {
  struct Case {
    int rating, level;
    GameResult result;
    const char* first;
    const char* code;  // the access-code line, or empty
  };
  for (const Case& c : {
           // The code is for the next level: index 3 is level 4, so it names level 5, while index
           // 29 is the last of its rating and leads to level 1. A failed level shows no code at
           // row 176.
           Case{1, 3, {40, 20, 60, 50, false, true}, "Your time is up!", ""},
           Case{1, 3, {40, 30, 60, 75, true, false}, "All trudgels accounted for.", "Your Access Code for Level 5"},
           Case{0, 29, {40, 30, 60, 75, true, false}, "All trudgels accounted for.", "Your Access Code for Level 1"},
       }) {
    f->rating = c.rating;
    f->levelNumber = c.level;
    f->result = c.result;
    f->screen = Screen::Result;
    EXPECT_EQ(line(16), c.first);
    EXPECT_EQ(line(56), "You rescued " + std::to_string(c.result.savedPercent) + "%");
    EXPECT_EQ(line(72), "You needed  " + std::to_string(c.result.neededPercent) + "%");
    EXPECT_EQ(line(176), c.code);
    EXPECT_EQ(line(272),
              c.result.passed ? "Press left mouse button for next level" : "Press left mouse button to retry level");
    EXPECT_EQ(line(304), "Press right mouse button for menu");
    // No hints have been used so far, so the row for the hint line stays empty even for a level
    // that was won.
    EXPECT_EQ(line(240), "");
  }
  // A level won with hints says so; one lost with them does not.
  f->units.play.hintsUsed = true;
  f->result = {40, 30, 60, 75, true, false};
  EXPECT_EQ(line(240), "Won with the help of hints");
  f->result.passed = false;
  EXPECT_EQ(line(240), "");
}

class StatusLineTest : public FrontendTest {
 protected:
  // Draws the play screen; whether its status line reads `text`.
  ::testing::AssertionResult shows(const std::string& text) {
    f->draw(frame.data(), 640);
    if (panelShows(*f, text)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the status line reads \"" << panelLine(*f) << "\"";
  }
  std::vector<uint32_t> frame = std::vector<uint32_t>(640 * 400);
};

TEST_F(StatusLineTest, NameCountOutInAndTime) {
  playUpAndOver(1);
  Game& g = *f->game;
  g.trudgels[0].action = Action::Builder;
  // An index into the trudgels, whose action gives the name shown; -1 below means none, and leaves
  // name and count blank.
  g.hovered = 0;
  g.hoveredCount = 3;
  g.outCount = 12;
  g.savedCount = 7;
  g.totalTrudgels = 20;
  g.minutes = 4;
  g.seconds = 5;
  // 7 saved of 20 is 35%. The seconds are filled up to two digits, so 5 reads as 05.
  EXPECT_TRUE(shows("BUILDER 3     OUT 12   IN 35%  TIME 4-05"));
  f->units.play.fastForward = true;
  g.hovered = -1;
  g.minutes = -1;  // shown as 0
  EXPECT_TRUE(shows("              OUT 12   IN 35%  FAST 0-05"));
  // The line ends at column 39: a wider time is cut.
  g.minutes = 12;
  // The time starts at column 36, so 4-05 just fits, while 12-05 needs five columns and loses its
  // last digit.
  EXPECT_TRUE(shows("              OUT 12   IN 35%  FAST 12-0"));
  g.totalTrudgels = 0;
  g.savedCount = 0;
  EXPECT_TRUE(shows("              OUT 12   IN 0%   FAST 12-0")) << "no trudgels, no division";
}

TEST_F(StatusLineTest, ReleaseRateButtonsShowTheLevelsAndTheCurrentRate) {
  playUpAndOver(1);
  Game& g = *f->game;
  g.releaseRate = 73;
  f->draw(frame.data(), 640);
  // Compares a button's two digits with the digit pictures, for 73 tensDigits[7] and
  // unitsDigits[3]. A screen pixel must have colour 3 exactly where the picture is lit.
  const auto digitsOf = [&](int button, int value) {
    const int left = 16 * button + 4;
    for (int j = 0; j < 8; ++j) {
      for (int i = 0; i < 4; ++i) {
        // Pixels outside a picture count as unlit, so one smaller than the area compared is not
        // read past its edge.
        const auto lit = [](const Bitmap& d, int x, int y) { return x < d.width && y < d.height && d.at(x, y) != 255; };
        if ((f->units.play.lowScreen.at(left + i, 177 + j) == 3) != lit(f->mainData.tensDigits[value / 10], i, j))
          return false;
        if ((f->units.play.lowScreen.at(left + 4 + i, 177 + j) == 3) !=
            lit(f->mainData.unitsDigits[value % 10], 4 + i, j))
          return false;
      }
    }
    return true;
  };
  EXPECT_TRUE(digitsOf(0, g.level.releaseRate)) << "the level's own rate, the lowest allowed";
  EXPECT_TRUE(digitsOf(1, 73));
}

TEST_F(StatusLineTest, MinimapShowsTerrainAndTrudgelDots) {
  playUpAndOver(1);
  f->units.play.scrollX = 1280;  // the view's frame off the left part of the map
  f->draw(frame.data(), 640);
  const Game& g = *f->game;
  int terrain = 0;
  for (int r = 0; r < 20; ++r) {
    for (int c = 0; c < 70; ++c) {
      // One map pixel stands for 16 by 8 terrain pixels and shows the upper left one: column 10,
      // row 5 samples terrain (160, 40) and is drawn at (218, 183).
      const bool solid = g.terrain.at(16 * c, 8 * r) != kTransparent;
      terrain += solid;
      const uint8_t shown = f->units.play.lowScreen.at(208 + c, 178 + r);
      if (shown == 2) continue;  // a trudgel
      ASSERT_EQ(shown, solid ? 7 : 0) << c << "," << r;
    }
  }
  // At least one solid sample must turn up, or the comparison would have held on an empty map as
  // well.
  EXPECT_GT(terrain, 0);
  const Trudgel& t = g.trudgels[0];
  // The trudgel's dot uses the same scale: an x of 100 falls in map column 6.
  EXPECT_EQ(f->units.play.lowScreen.at(208 + t.x / 16, 178 + t.y / 8), 2);
}

}  // namespace
}  // namespace quib::test
