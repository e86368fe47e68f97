// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>

#include "data/data_file_error.h"
#include "frontend/frontend.h"

namespace quib {

// Runs one frontend operation. An exception from it (a level whose files
// cannot be loaded, for one) is passed to `report` as the player reads it
// (a data file's error names the file) and play goes on from the menu. False
// when that happened.
template <class Operation, class Report>
bool runGuarded(Frontend& frontend, Operation&& operation, Report&& report) {
  try {
    operation();
    return true;
  } catch (const std::exception& error) {
    report(playerMessage(error));
    frontend.goToMenu();
    return false;
  }
}

}  // namespace quib
