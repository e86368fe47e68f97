// SPDX-License-Identifier: GPL-3.0-or-later
// The replay screen: reached from the level and result screens, its list,
// watching one, deleting one after asking.

#include "frontend/replay_screen.h"

#include <gtest/gtest.h>

#include "data/files.h"
#include "frontend_fixture.h"
#include "screen_text.h"

namespace quib::test {
namespace {

// Drives the frontend with key presses, clicks and pointer events, and checks the replay screen
// both through its state and through the pixels it draws. The tests first end levels so that there
// are replays to list, then open the screen and act on its rows. Row checks redraw before they
// read, and they match colour as well as wording, so a verdict in the wrong colour fails. The
// order in which levels are ended matters: the list runs newest first, and the row numbers used
// here follow from it.
class ReplayScreenTest : public KeptTest {
 protected:
  void draw() {
    std::vector<uint32_t> frame(640 * 400);
    f->draw(frame.data(), 640);
  }
  bool rowShows(int row, const std::string& text, uint8_t colour) {
    draw();
    return smallTextIn(*f, replayRow(row), text, colour);
  }
  void clickOn(const Rect& area) { click(frameX(area), frameY(area)); }
};

TEST_F(ReplayScreenTest, ReachedFromTheLevelAndResultScreensAndBackAgain) {
  f->units.levels.open();
  press(Key::R);
  EXPECT_EQ(f->screen, Screen::Replays);
  press(Key::Escape);
  EXPECT_EQ(f->screen, Screen::Levels);
  // Leaving goes back to whichever screen opened the replays, so the same R and Escape now end on
  // the result screen.
  endLevelSoon(*f, 0, 2);
  press(Key::R);
  EXPECT_EQ(f->screen, Screen::Replays);
  press(Key::Escape);
  EXPECT_EQ(f->screen, Screen::Result);
  clickOn(resultReplaysButton());
  EXPECT_EQ(f->screen, Screen::Replays);
  // Button 2 leaves the screen as Escape does.
  clickOn(replayButton(2));
  EXPECT_EQ(f->screen, Screen::Result);
  click(300, 100);  // elsewhere the result screen's left click goes on as ever
  EXPECT_EQ(f->screen, Screen::Preview);
}

TEST_F(ReplayScreenTest, ListsThisFoldersReplaysNewestFirst) {
  endLevelSoon(*f, 0, 2);
  passAsThePlayer(*f, 0, 12);
  endLevelSoon(*f, 1, 0);
  // A fourth recording is stored under another data folder's key. The count of 3 below shows that
  // the list leaves it out.
  f->library.add(f->game->recording(1, 0), f->result, kNoon, "/another data folder");
  f->units.replays.open(Screen::Levels);
  ASSERT_EQ(f->units.replays.list.size(), 3u);
  // Ratings and levels count from 0 but levels are shown from 1: (1, 0), ended last, reads TRICKY
  // 1 in row 0, (0, 12) reads FUN 13 and (0, 2) reads FUN 3.
  EXPECT_TRUE(rowShows(0, "TRICKY 1", ui::kYellow));
  EXPECT_TRUE(rowShows(0, "FAILED", ui::kPink));
  EXPECT_TRUE(rowShows(0, "2024-05-01 12:00", ui::kGrey));
  EXPECT_TRUE(rowShows(1, "FUN 13", ui::kYellow));
  EXPECT_TRUE(rowShows(1, "PASSED", ui::kGreen));
  EXPECT_TRUE(rowShows(1, std::to_string(f->units.replays.list[1].saved) + "%", ui::kGrey));
  EXPECT_TRUE(rowShows(2, "FUN 3", ui::kYellow));
  EXPECT_FALSE(rowShows(3, "FUN", ui::kYellow));
  press(Key::Down);
  press(Key::Down);
  // The third press finds the selection already on row 2, the last one, where it stays instead of
  // wrapping to 0.
  press(Key::Down);
  EXPECT_EQ(f->units.replays.selected, 2);
  f->handleEvent(motion(frameX(replayRow(1)), frameY(replayRow(1))));
  EXPECT_EQ(f->units.replays.selected, 1);
  InputEvent wheel = plainEvent(InputEvent::Type::Wheel);
  // A positive wheel value moves the selection up, here from row 1 to row 0.
  wheel.wheel = 1.0f;
  f->handleEvent(wheel);
  EXPECT_EQ(f->units.replays.selected, 0);
}

TEST_F(ReplayScreenTest, ColumnsKeepApartAndTheSelectedRowsVerdictStaysReadable) {
  passAsThePlayer(*f, 0, 12);
  f->units.replays.open(Screen::Levels);
  draw();
  const Rect row = replayRow(0);
  const std::string date = "2024-05-01 12:00";
  const std::string saved = std::to_string(f->units.replays.list[0].saved) + "%";
  const int dateX = smallTextX(*f, row, date, ui::kGrey);
  // The search starts where the date ends, so the grey digits of the date cannot be taken for the
  // saved figure.
  const int savedX = smallTextX(*f, {dateX + smallTextWidth(date), row.y, 200, row.h}, saved, ui::kGrey);
  ASSERT_GE(dateX, 0);
  ASSERT_GE(savedX, 0);
  // The figures are aligned on the right, so a shorter one leaves a wider gap. The width missing
  // compared with "100%" is added to the two characters that must stay free.
  EXPECT_GE(savedX - (dateX + smallTextWidth(date)),
            2 * kSmallCharWidth + smallTextWidth("100%") - smallTextWidth(saved))
      << "a gap of two characters even before a saved 100%";
  const Rect headers{0, row.y - 20, 640, 20};
  EXPECT_EQ(smallTextX(*f, headers, "SAVED", ui::kHaze) + smallTextWidth("SAVED"), savedX + smallTextWidth(saved))
      << "the header ends where its numbers do";
  // The only row is the selected one: its blue, but dark round the green word.
  const int verdictX = smallTextX(*f, row, "PASSED", ui::kGreen);
  ASSERT_GE(verdictX, 0);
  // Sampled at half the row's height: just left of the word for the dark plate, then near the
  // row's left edge for the selection's blue.
  EXPECT_EQ(f->menuScreen.at(verdictX - 2, row.y + row.h / 2), ui::kNight);
  EXPECT_EQ(f->menuScreen.at(row.x + 4, row.y + row.h / 2), ui::kBlue);
}

TEST_F(ReplayScreenTest, AReplayPlayedWithHintsCarriesItsMarkInsideTheSelectedPlate) {
  passAsThePlayer(*f, 0, 12);
  endLevelSoon(*f, 0, 2);
  std::vector<ReplayEntry> kept = f->library.of(f->dataKey);
  ASSERT_EQ(kept.size(), 2u);
  f->units.replays.open(Screen::Levels);
  // The flag is set straight on the listed entry once open() has filled the list, so no level has
  // to be played with hints.
  f->units.replays.list[0].hints = true;
  draw();
  const Rect hinted = replayRow(0);
  const int verdictX = smallTextX(*f, hinted, "FAILED", ui::kPink);
  // The level's name is yellow too, but "FUN 3" has no H in it, so a yellow H can only be the
  // mark.
  const int markX = smallTextX(*f, hinted, "H", ui::kYellow);
  ASSERT_GE(verdictX, 0);
  EXPECT_GT(markX, verdictX + smallTextWidth("FAILED")) << "after the verdict, apart from it";
  EXPECT_LT(markX + smallTextWidth("H"), hinted.x + hinted.w);
  EXPECT_EQ(f->menuScreen.at(markX + smallTextWidth("H") + 1, hinted.y + hinted.h / 2), ui::kNight)
      << "the selected row's dark plate reaches past the mark";
  EXPECT_LT(smallTextX(*f, replayRow(1), "H", ui::kYellow), 0) << "a replay without hints has no mark";
}

TEST_F(ReplayScreenTest, WatchesTheSelectedReplayToItsResult) {
  passAsThePlayer(*f, 0, 12);
  // Copied now because ending the next level replaces f->result.
  const GameResult kept = f->result;
  endLevelSoon(*f, 0, 2);
  f->units.replays.open(Screen::Levels);
  // Row 0 holds level 2, ended last, so one press down reaches the replay of level 12.
  press(Key::Down);
  press(Key::Return);
  ASSERT_EQ(f->screen, Screen::Playing);
  ASSERT_TRUE(f->feed);
  EXPECT_EQ(f->levelNumber, 12);
  // The limit on updates makes a replay that never ends fail the next check instead of hanging the
  // test.
  for (int i = 0; i < 5000 && f->screen == Screen::Playing; ++i) f->update();
  ASSERT_EQ(f->screen, Screen::Result);
  EXPECT_EQ(f->result.savedPercent, kept.savedPercent);
  EXPECT_TRUE(f->result.passed);
  EXPECT_EQ(f->library.of(f->dataKey).size(), 2u) << "watching keeps nothing";
  f->units.replays.open(Screen::Result);
  clickOn(replayRow(0));
  EXPECT_EQ(f->screen, Screen::Playing) << "a click on a row watches it";
  EXPECT_EQ(f->levelNumber, 2);
}

TEST_F(ReplayScreenTest, DeletesOnlyOnceConfirmed) {
  endLevelSoon(*f, 0, 2);
  endLevelSoon(*f, 0, 3);
  f->units.replays.open(Screen::Levels);
  const std::string newest = f->units.replays.list[0].file;
  const std::string older = f->units.replays.list[1].file;
  // While the question is open, Escape answers no and does not leave the screen. Both refusals
  // must keep the two entries.
  for (const Key no : {Key::N, Key::Escape}) {
    press(Key::Delete);
    ASSERT_TRUE(f->units.replays.confirmingDelete);
    press(Key::Down);  // the question holds the other keys
    press(no);
    EXPECT_FALSE(f->units.replays.confirmingDelete);
    EXPECT_EQ(f->units.replays.list.size(), 2u);
    EXPECT_EQ(f->screen, Screen::Replays);
  }
  press(Key::Down);
  press(Key::D);
  press(Key::Y);
  ASSERT_EQ(f->units.replays.list.size(), 1u);
  EXPECT_EQ(f->units.replays.list[0].file, newest);
  EXPECT_FALSE(fileExists(f->library.folder() + older));
  // The deleted entry was in row 1, the last row, so the selection has to fall back to the one
  // that is left.
  EXPECT_EQ(f->units.replays.selected, 0);
  clickOn(replayButton(1));
  ASSERT_TRUE(f->units.replays.confirmingDelete);
  // Answer 1 refuses and answer 0 confirms, as the list sizes after each click show.
  clickOn(deleteAnswer(1));
  EXPECT_EQ(f->units.replays.list.size(), 1u);
  clickOn(replayButton(1));
  clickOn(deleteAnswer(0));
  EXPECT_TRUE(f->units.replays.list.empty());
  EXPECT_FALSE(fileExists(f->library.folder() + newest));
  // Another frontend finds no replay either, so the deletions do not just live in the first one's
  // memory.
  EXPECT_TRUE(make()->library.of(f->dataKey).empty());
  press(Key::Delete);
  EXPECT_FALSE(f->units.replays.confirmingDelete) << "nothing to delete";
  EXPECT_EQ(drawnMenuLine(*f, 140), "No replays kept yet");
}

TEST_F(ReplayScreenTest, AReplayThatCannotBeWatchedIsReported) {
  endLevelSoon(*f, 0, 2);
  f->units.replays.open(Screen::Levels);
  // The file is spoilt after the list was read, so its row is still there and the failure comes
  // only when it is watched.
  writeFile(f->library.folder() + f->units.replays.list[0].file, Bytes{'x'});
  press(Key::Return);
  EXPECT_EQ(f->screen, Screen::Replays);
  const std::vector<std::string> messages = f->takeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("could not be watched"), std::string::npos) << messages[0];
}

// Built without the fixture, this frontend shows a different line at row 140 than one whose
// library is merely empty, which says "No replays kept yet".
TEST(ReplayScreenWithoutPreferences, SaysReplaysAreNotKept) {
  Frontend f(freeDataDir(), 0, 0, silent());
  f.units.replays.open(Screen::Levels);
  EXPECT_EQ(drawnMenuLine(f, 140), "Replays are not kept");
}

}  // namespace
}  // namespace quib::test
