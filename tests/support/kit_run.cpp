/*
 * Runs the tool through the shell, collects its merged output until end of file, then reaps it for
 * the exit status.
 */
#include "support/kit_run.h"

#include <sys/wait.h>

#include <cstdio>

namespace quib::test {

KitRun kit(const std::string& arguments) {
  const std::string command = std::string(QUIB_KIT) + " " + arguments + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  KitRun run;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = ::pclose(pipe);
  // A child ended by a signal has no exit code and reports -1.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace quib::test
