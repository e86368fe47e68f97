// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/step_clock.h"

#include "frontend/step.h"

namespace quib {

// Counts the steps due and moves `lastStep` by whole steps, so that a remainder carries over to
// the next call.
int dueSteps(uint64_t now, uint64_t& lastStep) {
  constexpr auto kStep = static_cast<uint64_t>(kStepMicros);
  int steps = 0;
  // The first test keeps the unsigned subtraction from wrapping.
  while (now >= lastStep && now - lastStep >= kStep && steps <= 3) {
    lastStep += kStep;
    ++steps;
  }
  if (now > lastStep && now - lastStep > 1000000) lastStep = now;
  return steps;
}

}  // namespace quib
