// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/code_screen.h"

#include <algorithm>
#include <optional>

#include "frontend/access_code.h"
#include "frontend/frontend.h"

namespace quib {

namespace {

// Collects the letters of an access code, judges them on Return and shows the answer until
// codeTimer runs out. While the timer is positive, a key press or click goes straight to the menu,
// so the letters cannot change under the answer. An accepted code sets the frontend's rating,
// level and extra value at once, not when the menu returns.
constexpr int kCodeLength = 10;
constexpr int kAcceptedSteps = 120;
constexpr int kRejectedSteps = 60;

}  // namespace

void CodeScreen::open() {
  typedCode.clear();
  codeLine1.clear();
  codeLine2.clear();
  codeTimer = 0;
  frontend.screen = Screen::Code;
}

void CodeScreen::step() {
  // The first test keeps an idle timer at 0, so the menu is called only on the step where a
  // countdown ends.
  if (codeTimer > 0 && --codeTimer == 0) frontend.goToMenu();
}

void CodeScreen::keyDown(const InputEvent& event) {
  const Key key = event.key;
  if (codeTimer > 0) {
    frontend.goToMenu();
  } else if (key == Key::Backspace) {
    if (!typedCode.empty()) typedCode.pop_back();
  } else if (key == Key::Escape) {
    frontend.goToMenu();
  } else if (key >= Key::A && key <= Key::Z) {
    if (typedCode.size() < kCodeLength) {
      typedCode += static_cast<char>('A' + (static_cast<int>(key) - static_cast<int>(Key::A)));
    }
  } else if (key == Key::Return && typedCode.size() == kCodeLength) {
    checkCode();
  }
}

void CodeScreen::clickAt(int, int, MouseButton) {
  if (codeTimer > 0) frontend.goToMenu();
}

void CodeScreen::checkCode() {
  const std::optional<AccessCode> code = decodeAccessCode(typedCode);
  // A code can be well formed and still carry a level beyond the last rating; it gets the same
  // answer as a mistyped one.
  if (code && code->level <= kRatings * kLevelsPerRating - 1) {
    frontend.codeExtra = code->extra;
    frontend.rating = code->level / kLevelsPerRating;
    frontend.levelNumber = code->level % kLevelsPerRating;
    codeLine1 = "Code for Level " + std::to_string(frontend.levelNumber + 1);
    codeLine2 = std::string("Rating ") + ratingName(frontend.rating);
    codeTimer = kAcceptedSteps;
  } else {
    codeLine1 = "Incorrect Code";
    codeLine2.clear();
    codeTimer = kRejectedSteps;
  }
}

void CodeScreen::drawScreen() {
  frontend.drawMenuTextCentered(120, "Enter Code");
  // The min keeps the unsigned subtraction from wrapping. Three typed letters are followed by
  // seven dots.
  const size_t missing = kCodeLength - std::min<size_t>(typedCode.size(), kCodeLength);
  frontend.drawMenuTextCentered(152, typedCode + std::string(missing, '.'));
  if (!codeLine1.empty()) frontend.drawMenuTextCentered(184, codeLine1);
  if (!codeLine2.empty()) frontend.drawMenuTextCentered(216, codeLine2);
}

}  // namespace quib
