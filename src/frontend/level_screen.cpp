// The level screen: the 30 levels of a rating as a grid, each with its title
// and what the player has achieved on it; the selection is the frontend's
// own rating and level, which the preview opens.

#include "frontend/level_screen.h"

#include <algorithm>
#include <cstdio>

#include "frontend/frontend.h"

namespace quib {

namespace {

constexpr int kRows = 15;
constexpr int kCellLeft = 8;
constexpr int kCellTop = 26;
constexpr int kCellWidth = 308;
constexpr int kCellHeight = 18;
constexpr int kColumnPitch = 316;
constexpr int kRowPitch = 19;
constexpr int kTitleChars = 20;
constexpr int kButtonsTop = 320;

int cellAt(int x, int y) {
  for (int n = 0; n < kLevelsPerRating; ++n) {
    if (levelCell(n).contains(x, y)) return n;
  }
  return -1;
}

const std::vector<Button>& levelButtons() {
  static const std::vector<Button> kButtons{{"RETURN", "PREVIEW"}, {"PGUP", "EASIER"}, {"PGDN", "HARDER"},
                                            {"R", "REPLAYS"},      {"E", "EDIT"},      {"ESC", "MENU"}};
  return kButtons;
}

std::string rightAligned(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string clockText(int seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%d-%02d", seconds / 60, seconds % 60);
  return text;
}

}  // namespace

Rect levelCell(int number) {
  return {kCellLeft + number / kRows * kColumnPitch, kCellTop + number % kRows * kRowPitch, kCellWidth, kCellHeight};
}

Rect levelButton(int index) { return layoutButtons(levelButtons(), kButtonsTop).at(static_cast<size_t>(index)); }

const std::string& Frontend::levelTitle(int r, int n) {
  const size_t slot =
      static_cast<size_t>(std::clamp(r, 0, kRatings - 1) * kLevelsPerRating + std::clamp(n, 0, kLevelsPerRating - 1));
  if (!titleKnown_[slot]) {
    try {
      titles_[slot] = pack.level(r, n).title;
    } catch (const std::exception&) {
      titles_[slot] = "?";  // the preview says what is wrong with it
    }
    titleKnown_[slot] = true;
  }
  return titles_[slot];
}

void Frontend::openLevels() { screen = Screen::Levels; }

void Frontend::levelsKey(Key key) {
  switch (key) {
    case Key::Up:
      levelNumber = std::max(levelNumber - 1, 0);
      break;
    case Key::Down:
      levelNumber = std::min(levelNumber + 1, kLevelsPerRating - 1);
      break;
    case Key::Left:
      if (levelNumber >= kRows) levelNumber -= kRows;
      break;
    case Key::Right:
      if (levelNumber + kRows < kLevelsPerRating) levelNumber += kRows;
      break;
    case Key::Return:
    case Key::Space:
      loadLevel(rating, levelNumber);
      break;
    case Key::PageUp:
      rating = (rating + kRatings - 1) % kRatings;
      break;
    case Key::PageDown:
      rating = (rating + 1) % kRatings;
      break;
    case Key::R:
      openReplays(Screen::Levels);
      break;
    case Key::E:
      openEditor();
      break;
    case Key::Escape:
      goToMenu();
      break;
    default:
      break;
  }
}

void Frontend::levelsPointer(int x, int y) {
  if (const int n = cellAt(x, y); n >= 0) levelNumber = n;
}

void Frontend::levelsClick(int x, int y) {
  if (const int n = cellAt(x, y); n >= 0) {
    levelNumber = n;
    loadLevel(rating, levelNumber);
    return;
  }
  static constexpr Key kCommandKeys[] = {Key::Return, Key::PageUp, Key::PageDown, Key::R, Key::E, Key::Escape};
  if (const int b = buttonAt(levelButtons(), kButtonsTop, x, y); b >= 0) levelsKey(kCommandKeys[b]);
}

void Frontend::drawLevels() {
  const std::string heading = std::string(ratingName(rating)) + " levels";
  drawMenuTextCentered(4, heading);
  const std::string count = "PASSED " + std::to_string(progress.passedCount(rating)) + "/30";
  drawSmallText(menuScreen, mainData.panelFont, 632 - smallTextWidth(count), 6, count, ui::kGrey);
  for (int n = 0; n < kLevelsPerRating; ++n) {
    const Rect cell = levelCell(n);
    const bool selected = n == levelNumber;
    drawPlate(menuScreen, cell, selected ? ui::kBlue : ui::kNight, selected ? ui::kGrey : ui::kDusk);
    const int y = cell.y + (cell.h - kSmallInkHeight) / 2;
    const auto text = [&](int column, const std::string& s, uint8_t colour) {
      drawSmallText(menuScreen, mainData.panelFont, cell.x + column, y, s, colour);
    };
    text(4, rightAligned(std::to_string(n + 1), 2), ui::kYellow);
    text(28, levelTitle(rating, n).substr(0, kTitleChars), ui::kGrey);
    const LevelProgress& p = progress.level(rating, n);
    if (!p.played) {
      text(244, "-", ui::kHaze);
      text(286, "-", ui::kHaze);
      continue;
    }
    if (p.passed) drawCheckMark(menuScreen, cell.x + 200, y + 3, ui::kGreen);
    text(220, rightAligned(std::to_string(p.bestSaved) + "%", 4), p.passed ? ui::kGrey : ui::kPink);
    if (p.passed) {
      text(262, clockText(p.bestTimeLeft), ui::kGrey);
    } else {
      text(286, "-", ui::kHaze);
    }
  }
  drawButtons(menuScreen, mainData.panelFont, levelButtons(), kButtonsTop);
}

}  // namespace quib
