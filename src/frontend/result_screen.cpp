// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/result_screen.h"

#include <string>
#include <vector>

#include "frontend/access_code.h"
#include "frontend/frontend.h"
#include "frontend/texts.h"

namespace quib {

namespace {

// Shows how the level ended and leads on from there. Drawing and continuing both read Frontend's
// result, rating and level number, so these must still describe the level just played while the
// screen is up. Escape or a right click goes to the menu, R or its button to the replays, and
// another click to continueFromResult(). The constant is the zero-based index of the final level
// over all ratings: 30 * 3 + 29.
constexpr int kLastLevel = 119;

// The way to the replays, below the screen's own lines.
constexpr int kButtonTop = 324;
const std::vector<Button>& replaysButton() {
  static const std::vector<Button> kButtons{{"R", "REPLAYS"}};
  return kButtons;
}

}  // namespace

Rect resultReplaysButton() { return layoutButtons(replaysButton(), kButtonTop).at(0); }

void ResultScreen::keyDown(const InputEvent& key) {
  if (key.key == Key::Escape) frontend.goToMenu();
  if (key.key == Key::R) frontend.units.replays.open(Screen::Result);
}

void ResultScreen::clickAt(int x, int y, MouseButton button) {
  // Tested before the button, so a right click goes to the menu even over REPLAYS.
  if (button == MouseButton::Right) {
    frontend.goToMenu();
  } else if (buttonAt(replaysButton(), kButtonTop, x, y) >= 0) {
    frontend.units.replays.open(Screen::Result);
  } else {
    continueFromResult();
  }
}

void ResultScreen::continueFromResult() {
  Frontend& f = frontend;
  const int rating = f.rating;
  const int levelNumber = f.levelNumber;
  if (!f.result.passed) {
    f.loadLevel(rating, levelNumber);
    return;
  }
  // Reached only after a pass; a retry does not count.
  ++f.levelsAdvanced;
  if (levelNumber < kLevelsPerRating - 1) {
    f.loadLevel(rating, levelNumber + 1);
  } else {
    // Moves to the first level of the next rating. The minimum keeps the result at kRatings - 1 or
    // below, so the last rating leads to its own first level.
    f.loadLevel(std::min(rating, kRatings - 2) + 1, 0);
  }
}

// The order of the tests decides: 100 and 0 come first, so saving 100 when 100 is needed gives 8,
// not 5. With 50 needed, 1 to 24 gives 1, 25 to 44 gives 2, 45 to 48 gives 3, 49 gives 4, 50 gives
// 5, 51 to 69 gives 6, and 70 to 99 gives 7.
int resultMessage(int saved, int needed) {
  if (saved == 100) return 8;
  if (saved == 0) return 0;
  if (saved < needed / 2) return 1;
  if (saved < needed - 5) return 2;
  if (saved < needed - 1) return 3;
  if (saved == needed - 1) return 4;
  if (saved == needed) return 5;
  if (saved < needed + 20) return 6;
  return 7;
}

void ResultScreen::drawScreen() {
  Frontend& f = frontend;
  const GameResult& result = f.result;
  const int s = result.savedPercent;
  const int n = result.neededPercent;
  // Counts levels across the ratings: rating 2, level 4 is 64.
  const int g = 30 * f.rating + f.levelNumber;
  const bool goesOn = result.passed && g < kLastLevel;
  f.drawMenuTextCentered(16, result.timeUp ? "Your time is up!" : "All trudgels accounted for.");
  f.drawMenuTextCentered(56, format("You rescued %d%%", s));
  f.drawMenuTextCentered(72, format("You needed  %d%%", n));
  if (result.passed && g >= kLastLevel) {
    f.drawMenuTextCentered(112, "Congratulations!");
    f.drawMenuTextCentered(144, "Everybody here at Vellmoor salutes you");
    f.drawMenuTextCentered(160, "as a MASTER Trudgels player. Not many");
    f.drawMenuTextCentered(176, "people will complete the Mayhem levels,");
    f.drawMenuTextCentered(192, "you are definitely one of the elite");
  } else {
    const auto& message = kMsg[static_cast<size_t>(resultMessage(s, n))];
    f.drawMenuTextCentered(112, message[0]);
    f.drawMenuTextCentered(128, message[1]);
    if (goesOn) {
      const std::string code = encodeAccessCode({g + 1, s, f.codeExtra});
      // The next level's number within its rating, from 1: g = 29 gives 30 % 30 + 1 = 1, the first
      // level of the next rating.
      f.drawMenuTextCentered(176, format("Your Access Code for Level %d", (g + 1) % 30 + 1));
      f.drawMenuTextCentered(192, "is " + code);
    }
  }
  if (result.passed && f.units.play.hintsUsed) f.drawMenuTextCentered(240, "Won with the help of hints");
  f.drawMenuTextCentered(272,
                         goesOn ? "Press left mouse button for next level" : "Press left mouse button to retry level");
  f.drawMenuTextCentered(304, "Press right mouse button for menu");
  drawButtons(f.menuScreen, f.mainData.panelFont, replaysButton(), kButtonTop);
}

}  // namespace quib
