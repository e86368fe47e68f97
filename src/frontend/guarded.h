#pragma once

#include <exception>
#include <string>

#include "frontend/frontend.h"

namespace quib {

// Runs one frontend operation. An exception from it (a level whose files
// cannot be loaded, for one) is passed to `report` and play goes on from the
// menu. False when that happened.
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
