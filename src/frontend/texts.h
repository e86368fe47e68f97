// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace quib {

// The scroller's credit lines, shown one after another on the menu.
extern const std::array<const char*, 8> kCredits;

// The help page.
extern const std::array<const char*, 13> kLines;

// The help screen's further pages: the keys beyond the original ones, and
// which number key gives which skill. Blank lines stay empty.
using HelpPage = std::array<const char*, 13>;
extern const std::array<HelpPage, 3> kMoreHelp;

// The result screen's message pairs, from the worst result to the best.
extern const std::array<std::array<const char*, 2>, 9> kMsg;

}  // namespace quib
