// SPDX-License-Identifier: GPL-3.0-or-later
// The level screen: how it is reached, its keys and mouse, and what it shows.

#include "frontend/level_screen.h"

#include <gtest/gtest.h>

#include "frontend/access_code.h"
#include "frontend_fixture.h"
#include "screen_text.h"
#include "support/free_data.h"

namespace quib::test {
namespace {

using LevelScreenTest = KeptTest;

// Drives the level screen with keys and pointer, then reads the Frontend's screen, rating and
// level number, or the pixels it drew. The selection lives in the Frontend itself, so it carries
// over from the menu, an access code or a preview, and goes on to the preview that opens.
// Positions come from levelCell and levelButton, the screen's own layout functions, so the tests
// follow a change of layout. The drawing tests need a call to draw before they look for text or
// ticks.
TEST_F(LevelScreenTest, ReachedFromTheMenuAndThePreview) {
  press(Key::L);
  EXPECT_EQ(f->screen, Screen::Levels);
  press(Key::Escape);
  EXPECT_EQ(f->screen, Screen::Menu);
  click(100, 250);  // the menu's sign of its own
  EXPECT_EQ(f->screen, Screen::Levels);
  f->goToMenu();
  click(500, 250);  // the options sign beside it is not this one
  EXPECT_NE(f->screen, Screen::Levels);
  f->goToMenu();
  f->menuSelect(1);
  // With 30 levels to a rating, 37 is 1 * 30 + 7: rating 1, level 7, as expected below.
  f->units.code.typedCode = encodeAccessCode({37, 50, 0});
  f->units.code.checkCode();
  press(Key::Return);  // back to the menu with the code's level selected
  press(Key::L);
  EXPECT_EQ(f->rating, 1);
  EXPECT_EQ(f->levelNumber, 7) << "an access code selects its level here too";
  f->loadLevel(2, 7);
  press(Key::L);
  EXPECT_EQ(f->screen, Screen::Levels);
  EXPECT_EQ(f->rating, 2);
  EXPECT_EQ(f->levelNumber, 7) << "the previewed level is selected";
}

TEST_F(LevelScreenTest, KeysMoveThroughTheGridAndTheRatings) {
  struct Case {
    int rating, level;
    Key key;
    int wantRating, wantLevel;
  };
  // The 30 cells stand in two columns of 15. Down and Up go by one and run on from the foot of the
  // first column to the second (14 to 15), but stop at 0 and 29. Right and Left go by 15 (3 to 18
  // and back) and do nothing without a cell there. The page keys change the rating, go round at
  // both ends and keep the level.
  for (const Case& c : {
           Case{0, 0, Key::Down, 0, 1},
           Case{0, 0, Key::Up, 0, 0},
           Case{0, 29, Key::Down, 0, 29},
           Case{0, 3, Key::Right, 0, 18},
           Case{0, 18, Key::Right, 0, 18},
           Case{0, 18, Key::Left, 0, 3},
           Case{0, 3, Key::Left, 0, 3},
           Case{0, 14, Key::Down, 0, 15},
           Case{1, 9, Key::PageDown, 2, 9},
           Case{3, 9, Key::PageDown, 0, 9},
           Case{0, 9, Key::PageUp, 3, 9},
           Case{2, 4, Key::A, 2, 4},
       }) {
    f->units.levels.open();
    // Set after open(), so that the case starts on its own cell whatever open() selects.
    f->rating = c.rating;
    f->levelNumber = c.level;
    press(c.key);
    EXPECT_EQ(f->screen, Screen::Levels);
    EXPECT_EQ(f->rating, c.wantRating) << c.rating << ":" << c.level << " key " << c.key;
    EXPECT_EQ(f->levelNumber, c.wantLevel) << c.rating << ":" << c.level << " key " << c.key;
  }
  f->rating = 1;
  f->levelNumber = 22;
  press(Key::Return);
  ASSERT_EQ(f->screen, Screen::Preview);
  EXPECT_EQ(f->currentLevel.title, f->pack.level(1, 22).title);
}

TEST_F(LevelScreenTest, ThePointerSelectsAndAClickOpensThePreview) {
  f->units.levels.open();
  f->handleEvent(motion(frameX(levelCell(17)), frameY(levelCell(17))));
  EXPECT_EQ(f->levelNumber, 17);
  // A pointer outside the cells leaves the last selection standing rather than clearing it.
  f->handleEvent(motion(4, 30));  // beside the grid
  EXPECT_EQ(f->levelNumber, 17);
  click(frameX(levelCell(5)), frameY(levelCell(5)));
  ASSERT_EQ(f->screen, Screen::Preview);
  EXPECT_EQ(f->levelNumber, 5);
  EXPECT_EQ(f->currentLevel.title, f->pack.level(0, 5).title);
  struct Case {
    int button;
    Screen screen;
    int rating;
  };
  for (const Case& c : {Case{0, Screen::Preview, 0}, Case{1, Screen::Levels, 3}, Case{2, Screen::Levels, 1},
                        Case{3, Screen::Replays, 0}, Case{4, Screen::Editor, 0}, Case{5, Screen::Menu, 0}}) {
    // Buttons 1 and 2 step the rating back and on, from 0 to 3 and from 0 to 1, so it has to be
    // put back for the next button.
    f->rating = 0;
    f->units.levels.open();
    click(frameX(levelButton(c.button)), frameY(levelButton(c.button)));
    EXPECT_EQ(f->screen, c.screen) << "button " << c.button;
    EXPECT_EQ(f->rating, c.rating) << "button " << c.button;
  }
}

TEST_F(LevelScreenTest, ShowsTitlesAndWhatWasAchieved) {
  endLevelSoon(*f, 0, 3);
  passAsThePlayer(*f, 0, 12);
  const LevelProgress passed = f->progress.level(0, 12);
  f->units.levels.open();
  std::vector<uint32_t> frame(640 * 400);
  // The colours written to frame are not looked at; the call is needed because it also paints
  // menuScreen, whose palette indices are compared.
  f->draw(frame.data(), 640);
  const auto shows = [&](int level, const std::string& text, uint8_t colour) {
    return smallTextIn(*f, levelCell(level), text, colour);
  };
  char time[16];
  // The time is split at 60 and its second part padded to two digits: 125 would show as "2-05".
  std::snprintf(time, sizeof time, "%d-%02d", passed.bestTimeLeft / 60, passed.bestTimeLeft % 60);
  EXPECT_TRUE(shows(12, std::to_string(passed.bestSaved) + "%", ui::kGrey));
  EXPECT_TRUE(shows(12, time, ui::kGrey));
  EXPECT_TRUE(shows(3, std::to_string(f->progress.level(0, 3).bestSaved) + "%", ui::kPink)) << "played, not passed";
  EXPECT_TRUE(shows(3, "-", ui::kHaze)) << "no time without a pass";
  EXPECT_TRUE(shows(4, "-", ui::kHaze)) << "never played";
  EXPECT_TRUE(shows(13, "14", ui::kYellow));
  // Only the first 20 characters are looked for, which a title has room for at the font's ordinary
  // pitch.
  EXPECT_TRUE(shows(13, f->pack.level(0, 13).title.substr(0, 20), ui::kGrey));
  EXPECT_TRUE(smallTextIn(*f, {0, 0, 640, 26}, "PASSED 1/30", ui::kGrey));
  const auto ticked = [&](int level) {
    const Rect cell = levelCell(level);
    // A single green pixel anywhere in the cell counts as a tick, so nothing else in a cell may
    // use kGreen.
    int green = 0;
    for (int y = cell.y; y < cell.y + cell.h; ++y)
      for (int x = cell.x; x < cell.x + cell.w; ++x) green += f->menuScreen.at(x, y) == ui::kGreen;
    return green > 0;
  };
  EXPECT_TRUE(ticked(12));
  EXPECT_FALSE(ticked(3));
  // The rating is changed without opening the screen again, so drawing has to take the
  // achievements from the current rating.
  f->rating = 1;
  f->draw(frame.data(), 640);
  EXPECT_FALSE(ticked(12)) << "another rating";
  EXPECT_TRUE(smallTextIn(*f, {0, 0, 640, 26}, "PASSED 0/30", ui::kGrey));
}

TEST_F(LevelScreenTest, LongTitlesFitTheirRowAndTheResultsHaveHeaders) {
  const FreeLevel longest = freeLevel("Meeting in the middle");
  passAsThePlayer(*f, longest.rating, longest.number);
  const std::string title = f->pack.level(longest.rating, longest.number).title;
  // Guards the test itself: with a title of 20 characters or fewer it would pass without trying
  // the narrow case.
  ASSERT_GT(title.size(), 20u) << "a title longer than the row holds at the small font's pitch";
  f->units.levels.open();
  std::vector<uint32_t> frame(640 * 400);
  f->draw(frame.data(), 640);
  const Rect cell = levelCell(longest.number);
  // Only the first 196 pixels of the row are searched, so a title that runs on into the tick's
  // place fails.
  const Rect beforeTheTick{cell.x, cell.y, 196, cell.h};
  EXPECT_TRUE(lettersInOrder(*f, beforeTheTick, title, ui::kGrey)) << "the whole title, up to its last letter";
  // Cells 0 and 15 head the two columns; the area above either one must hold both headers.
  for (const int first : {0, 15}) {
    const Rect above{levelCell(first).x, 0, levelCell(first).w, levelCell(first).y};
    EXPECT_TRUE(smallTextIn(*f, above, "SAVED", ui::kHaze)) << first;
    EXPECT_TRUE(smallTextIn(*f, above, "TIME", ui::kHaze)) << first;
  }
  // The header ends where the numbers under it do.
  const std::string saved = std::to_string(f->progress.level(longest.rating, longest.number).bestSaved) + "%";
  // Takes the top cell of the level's own column: 0 for levels 0 to 14, 15 for the rest.
  const Rect above{cell.x, 0, cell.w, levelCell(longest.number < 15 ? 0 : 15).y};
  // Compares right edges, left position plus width, because "SAVED" and a number such as "100%"
  // differ in width and only their ends line up.
  EXPECT_EQ(smallTextX(*f, above, "SAVED", ui::kHaze) + smallTextWidth("SAVED"),
            smallTextX(*f, cell, saved, ui::kGrey) + smallTextWidth(saved));
}

}  // namespace
}  // namespace quib::test
