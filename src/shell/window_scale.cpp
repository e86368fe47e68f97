// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window_scale.h"

#include <algorithm>

#include "frontend/frontend.h"

namespace quib {

// Works out whole-number window scales: the largest an area can hold, and the choice between the
// settings and the command line under such a limit.
int fittingScale(int width, int height) {
  const int scale = std::min(width / kFrameWidth, height / kFrameHeight);
  return std::clamp(scale, 1, kMaxWindowScale);
}

WindowScale chooseWindowScale(int stored, std::optional<int> asked, int fits) {
  const int wanted = asked.value_or(stored);
  WindowScale choice;
  // `fits` must be at least 1, as fittingScale gives it, because std::clamp needs its bounds in
  // order.
  choice.window = std::clamp(wanted, 1, fits);
  // With 1 stored, 3 asked and 2 fitting, the window opens at 2, 1 stays stored and a warning is
  // given.
  choice.stored = asked && *asked <= fits ? *asked : stored;
  if (choice.window < wanted) {
    choice.warning = "scale " + std::to_string(wanted) + " does not fit the display: the window opens at scale " +
                     std::to_string(choice.window);
  }
  return choice;
}

}  // namespace quib
