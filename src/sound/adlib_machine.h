#pragma once

#include <cstdint>
#include <deque>

#include "sound/adlib_driver.h"
#include "sound/cpu8086.h"
#include "sound/opl.h"

namespace quib {

// The machine behind an AdlibDriver: the interpreter running the driver, the
// chip its ports reach, and the samples its register writes produced.
struct AdlibDriver::Impl {
  Cpu8086 cpu;
  OplInterface opl;
  std::deque<int16_t> pending;

  int16_t takeSample() {
    if (pending.empty()) return opl.generate();
    const int16_t sample = pending.front();
    pending.pop_front();
    return sample;
  }
};

}  // namespace quib
