// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/command_run.h"

#include <sys/wait.h>

#include <cstdio>

namespace quib::test {

// Reads the command's pipe to its end before pclose waits for the exit status, so long output
// arrives whole; when popen fails, the result is status -1 with no output.
CommandRun runCommand(const std::string& command) {
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return {};
  CommandRun run;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace quib::test
