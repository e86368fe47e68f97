// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

#include "sound/adlib_driver.h"
#include "sound/cpu8086.h"
#include "sound/opl.h"
#include "sound/sample_queue.h"

namespace quib {

// The machine behind an AdlibDriver: the interpreter running the driver, the
// chip its ports reach, and the samples its register writes produced.
struct AdlibDriver::Impl {
  Cpu8086 cpu;
  OplInterface opl;
  SampleQueue pending;
  size_t requestSamples = 0;  // samples queued by the request running now
  bool flooded = false;       // a request went past the ceilings

  int16_t takeSample() { return pending.empty() ? opl.generate() : pending.pop(); }
};

}  // namespace quib
