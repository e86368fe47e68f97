// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quib::test {

// What a command printed (standard output and error together) and its exit
// status: -1 when it did not exit by itself (a signal stopped it).
struct CommandRun {
  int status = -1;
  std::string out;
};

// Runs a command line through the shell.
CommandRun runCommand(const std::string& command);

}  // namespace quib::test
