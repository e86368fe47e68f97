// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace quib {

// Keeps the window inside what the platform and int arithmetic can hold,
// whatever the scale.
constexpr int kMaxWindowScale = 51;

// The largest scale whose 640 x scale by 400 x scale window fits in an
// area of `width` by `height` pixels; 1 when none does.
int fittingScale(int width, int height);

// The window a start opens and the scale the settings keep: the largest
// scale up to the one asked for (--scale, else the settings') that fits;
// the settings change only when --scale asks for one that fits.
struct WindowScale {
  int window = 1;
  int stored = 1;
  std::string warning;  // when the window is smaller than asked
};
WindowScale chooseWindowScale(int stored, std::optional<int> asked, int fits);

}  // namespace quib
