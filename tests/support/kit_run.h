// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "support/command_run.h"

namespace quib::test {

using KitRun = CommandRun;

// Runs quibrant-kit with the given (shell-quoted) arguments.
KitRun kit(const std::string& arguments);

}  // namespace quib::test
