// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The page's address as the game's command line: `?level=R:L&play&frames=N`
// (batch mode) and `data=free`.

#include <string>
#include <vector>

namespace quib {

// The most steps batch mode runs in the page, which must never block for long.
constexpr int kMaxPageFrames = 10000000;

struct PageStart {
  std::vector<std::string> args;  // as the desktop's options
  bool batch = false;             // frames given
  bool freeData = false;          // the free data set, whatever the settings say
  std::vector<std::string> warnings;
};

// Reads `?a=b&c` (the leading question mark optional, values percent-encoded).
PageStart readQuery(const std::string& query);

}  // namespace quib
