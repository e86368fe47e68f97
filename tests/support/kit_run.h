#pragma once

#include <string>

namespace quib::test {

// What a run of quibrant-kit printed (stdout and stderr together) and its exit status.
struct KitRun {
  int status = -1;
  std::string out;
};

// Runs quibrant-kit with the given (shell-quoted) arguments.
KitRun kit(const std::string& arguments);

}  // namespace quib::test
