#pragma once

#include <array>

namespace quib {

// The scroller's credit lines, shown one after another on the menu.
extern const std::array<const char*, 8> kCredits;

// The help page.
extern const std::array<const char*, 13> kLines;

// The result screen's message pairs, from the worst result to the best.
extern const std::array<std::array<const char*, 2>, 9> kMsg;

}  // namespace quib
