// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace quib::test {

// What a write may be aimed at, made in a scratch folder (never the
// machine's own devices): a character device made with mknod, a FIFO, a
// folder, a symbolic link to each, a dangling link, a regular file and a
// link to one, and a name that is free.
struct WriteTarget {
  std::string name;   // within the folder
  bool refused;       // "not a regular file: PATH", and the target left as it was
  std::string lands;  // where the bytes of an accepted write end up
};

std::vector<WriteTarget> makeWriteTargets(const TempDir& dir);

// True when `name` in the folder is still what makeWriteTargets made of it.
bool leftAlone(const TempDir& dir, const std::string& name);

}  // namespace quib::test
