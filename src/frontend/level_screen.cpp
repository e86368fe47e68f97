// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/level_screen.h"

#include <algorithm>
#include <cstdio>

#include "frontend/frontend.h"

namespace quib {

namespace {

// Lets the player pick a level from a grid, and shows the results kept for each one. Keys and the
// pointer change the rating and level number held by the Frontend, and drawScreen reads them back
// on the next drawing, so the screen has no selection of its own. Drawing and hit testing both
// take their places from levelCell and the button list, which keeps them in step. Clicks on the
// buttons are turned into key presses and handled by keyDown.
constexpr int kRows = 15;
constexpr int kCellLeft = 8;
constexpr int kHeadersTop = 24;
constexpr int kCellTop = 40;
constexpr int kCellWidth = 308;
constexpr int kCellHeight = 17;
constexpr int kColumnPitch = 316;
constexpr int kRowPitch = 18;
// Within a cell: the number, the title up to the tick, the best saved and the
// best time left.
constexpr int kNumberX = 4;
constexpr int kTitleX = 28;
constexpr int kTickX = 200;
constexpr int kSavedX = 220;
constexpr int kTimeX = 262;
// 200 - 4 - 28 = 168: a title starting at 28 ends by 196, four pixels short of the tick.
constexpr int kTitleWidth = kTickX - 4 - kTitleX;

// Returns -1 where no cell contains the point, as in the gap between the columns.
int cellAt(int x, int y) {
  for (int n = 0; n < kLevelsPerRating; ++n) {
    if (levelCell(n).contains(x, y)) return n;
  }
  return -1;
}

const std::vector<Button>& levelButtons() {
  // The order matters: levelButton's callers and kCommandKeys in clickAt go by the index.
  static const std::vector<Button> kButtons{{"RETURN", "PREVIEW"}, {"PGUP", "EASIER"}, {"PGDN", "HARDER"},
                                            {"R", "REPLAYS"},      {"E", "EDIT"},      {"ESC", "MENU"}};
  return kButtons;
}

// Pads with spaces on the left, so "7" at width 2 becomes " 7"; text already as wide or wider
// comes back whole, not cut.
std::string rightAligned(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Minutes, a dash and two digits of seconds: 125 gives "2-05".
std::string clockText(int seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%d-%02d", seconds / 60, seconds % 60);
  return text;
}

}  // namespace

Rect levelCell(int number) {
  // Numbers run down the first column, then the second. Level 17 has column 17 / 15 = 1 and row 17
  // % 15 = 2, so its cell starts at x = 8 + 316 = 324 and y = 40 + 36 = 76.
  return {kCellLeft + number / kRows * kColumnPitch, kCellTop + number % kRows * kRowPitch, kCellWidth, kCellHeight};
}

Rect levelButton(int index) { return layoutButtons(levelButtons(), kButtonRowTop).at(static_cast<size_t>(index)); }

void LevelScreen::open() { frontend.screen = Screen::Levels; }

void LevelScreen::keyDown(const InputEvent& event) {
  Frontend& f = frontend;
  int32_t& levelNumber = f.levelNumber;
  int32_t& rating = f.rating;
  switch (event.key) {
    case Key::Up:
      levelNumber = std::max(levelNumber - 1, 0);
      break;
    case Key::Down:
      levelNumber = std::min(levelNumber + 1, kLevelsPerRating - 1);
      break;
    case Key::Left:
      // Left and Right keep the row and do nothing at the outer columns: 17 goes to 2, and 2 back
      // to 17. Up and Down step by one instead, so Down from 14 goes on to 15, the top of the
      // second column.
      if (levelNumber >= kRows) levelNumber -= kRows;
      break;
    case Key::Right:
      if (levelNumber + kRows < kLevelsPerRating) levelNumber += kRows;
      break;
    case Key::Return:
    case Key::Space:
      f.loadLevel(rating, levelNumber);
      break;
    case Key::PageUp:
      // Adding kRatings first keeps the sum from going negative at rating 0, where % would give
      // -1; it wraps to the last rating instead.
      rating = (rating + kRatings - 1) % kRatings;
      break;
    case Key::PageDown:
      rating = (rating + 1) % kRatings;
      break;
    case Key::R:
      f.units.replays.open(Screen::Levels);
      break;
    case Key::E:
      f.units.editor.open();
      break;
    case Key::Escape:
      f.goToMenu();
      break;
    default:
      break;
  }
}

void LevelScreen::pointerAt(int x, int y) {
  if (const int n = cellAt(x, y); n >= 0) frontend.levelNumber = n;
}

void LevelScreen::clickAt(int x, int y, MouseButton) {
  if (const int n = cellAt(x, y); n >= 0) {
    frontend.levelNumber = n;
    frontend.loadLevel(frontend.rating, n);
    return;
  }
  // One key for each entry of levelButtons(), in the same order: index 1, EASIER, stands for
  // PageUp. A button added or moved there needs the same change here.
  static constexpr Key kCommandKeys[] = {Key::Return, Key::PageUp, Key::PageDown, Key::R, Key::E, Key::Escape};
  if (const int b = buttonAt(levelButtons(), kButtonRowTop, x, y); b >= 0)
    keyDown(keyEvent(InputEvent::Type::KeyDown, kCommandKeys[b]));
}

void LevelScreen::drawScreen() {
  Frontend& f = frontend;
  Bitmap& menuScreen = f.menuScreen;
  const Frames& font = f.mainData.panelFont;
  const int rating = f.rating;
  const std::string heading = std::string(ratingName(rating)) + " levels";
  f.drawMenuTextCentered(4, heading);
  const std::string count = "PASSED " + std::to_string(f.progress.passedCount(rating)) + "/30";
  drawHeadingNote(menuScreen, font, count);
  for (int column = 0; column < kLevelsPerRating / kRows; ++column) {
    const int left = levelCell(column * kRows).x;
    // Puts the right end of the heading where a full "100%" ends in the column below.
    drawSmallText(menuScreen, font, left + kSavedX + smallTextWidth("100%") - smallTextWidth("SAVED"), kHeadersTop,
                  "SAVED", ui::kHaze);
    drawSmallText(menuScreen, font, left + kTimeX, kHeadersTop, "TIME", ui::kHaze);
  }
  for (int n = 0; n < kLevelsPerRating; ++n) {
    const Rect cell = levelCell(n);
    const bool selected = n == f.levelNumber;
    drawPlate(menuScreen, cell, selected ? ui::kBlue : ui::kNight, selected ? ui::kGrey : ui::kDusk);
    const int y = cell.y + (cell.h - kSmallInkHeight) / 2;
    const auto text = [&](int column, const std::string& s, uint8_t colour) {
      drawSmallText(menuScreen, font, cell.x + column, y, s, colour);
    };
    text(kNumberX, rightAligned(std::to_string(n + 1), 2), ui::kYellow);
    drawFittedText(menuScreen, font, cell.x + kTitleX, y, f.levelTitle(rating, n), ui::kGrey, kTitleWidth);
    const LevelProgress& p = f.progress.level(rating, n);
    if (!p.played) {
      text(kSavedX + 24, "-", ui::kHaze);
      text(kTimeX + 24, "-", ui::kHaze);
      continue;
    }
    if (p.passed) drawCheckMark(menuScreen, cell.x + kTickX, y + 3, ui::kGreen);
    // A level played but not passed still shows its best percentage, in pink, with a dash for the
    // time.
    text(kSavedX, rightAligned(std::to_string(p.bestSaved) + "%", 4), p.passed ? ui::kGrey : ui::kPink);
    if (p.passed) {
      text(kTimeX, clockText(p.bestTimeLeft), ui::kGrey);
    } else {
      text(kTimeX + 24, "-", ui::kHaze);
    }
  }
  drawButtons(menuScreen, font, levelButtons(), kButtonRowTop);
}

}  // namespace quib
