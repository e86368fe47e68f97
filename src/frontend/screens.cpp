/*
 * Draws the text of the result screen after a level. The rescued and needed percentages pick a
 * message pair from kMsg through resultMessage, while the pass flag and the level's overall number
 * decide whether an access code, the final congratulations or only the message appears. The prompt
 * for the left button follows the same decision.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include "data/terrain.h"
#include "frontend/access_code.h"
#include "frontend/frontend.h"
#include "frontend/menu_draw.h"
#include "frontend/texts.h"

namespace quib {

namespace {

// Levels count from 0 across the ratings, 30 to each: rating 3, level 29 gives 30 * 3 + 29 = 119.
constexpr int kLastLevel = 119;

}  // namespace

// The tests depend on their order: 100 and 0 are settled before needed counts. With needed 50,
// 1-24 give 1, 25-44 give 2, 45-48 give 3, 49 gives 4, 50 gives 5, 51-69 give 6 and 70-99 give 7.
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

void Frontend::drawResult() {
  const int s = result.savedPercent;
  const int n = result.neededPercent;
  const int g = 30 * rating + levelNumber;
  const bool goesOn = result.passed && g < kLastLevel;
  drawMenuTextCentered(16, result.timeUp ? "Your time is up!" : "All trudgels accounted for.");
  drawMenuTextCentered(56, format("You rescued %d%%", s));
  drawMenuTextCentered(72, format("You needed  %d%%", n));
  if (result.passed && g >= kLastLevel) {
    drawMenuTextCentered(112, "Congratulations!");
    drawMenuTextCentered(144, "Everybody here at Vellmoor salutes you");
    drawMenuTextCentered(160, "as a MASTER Trudgels player. Not many");
    drawMenuTextCentered(176, "people will complete the Mayhem levels,");
    drawMenuTextCentered(192, "you are definitely one of the elite");
  } else {
    const auto& message = kMsg[static_cast<size_t>(resultMessage(s, n))];
    drawMenuTextCentered(112, message[0]);
    drawMenuTextCentered(128, message[1]);
    if (goesOn) {
      // The code is for the following level: from g = 29 it holds 30, shown as 30 % 30 + 1 = Level
      // 1.
      const std::string code = encodeAccessCode({g + 1, s, codeExtra});
      drawMenuTextCentered(176, format("Your Access Code for Level %d", (g + 1) % 30 + 1));
      drawMenuTextCentered(192, "is " + code);
    }
  }
  drawMenuTextCentered(272,
                       goesOn ? "Press left mouse button for next level" : "Press left mouse button to retry level");
  drawMenuTextCentered(304, "Press right mouse button for menu");
  drawResultButtons();
}

}  // namespace quib
