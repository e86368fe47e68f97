#pragma once

#include <exception>
#include <string>

#include "frontend/frontend.h"

struct SDL_Window;

namespace quib {

// Logs the message and shows it in an error box titled "Quibrant".
void showError(SDL_Window* parent, const std::string& message);

// Runs one frontend operation. An exception from it (a level whose files
// cannot be loaded, a replay that cannot be written) is passed to `report`
// and play goes on from the menu. False when that happened.
template <class Operation, class Report>
bool runGuarded(Frontend& frontend, Operation&& operation, Report&& report) {
  try {
    operation();
    return true;
  } catch (const std::exception& error) {
    report(std::string(error.what()));
    frontend.goToMenu();
    return false;
  }
}

}  // namespace quib
