// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Rendering and measuring the free data set's driver through the real host
// and chip.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "kit/freedata/driver_image.h"
#include "sound/adlib_driver.h"
#include "sound/cpu8086.h"

namespace quib::test {

constexpr int kRate = 49715;
constexpr double kFullScale = 32768.0;

inline std::vector<int16_t> render(AdlibDriver& driver, double seconds) {
  std::vector<int16_t> out(static_cast<size_t>(seconds * kRate));
  driver.generate(out.data(), static_cast<int>(out.size()));
  return out;
}

inline double rms(const std::vector<int16_t>& samples, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
  return std::sqrt(sum / double(to - from));
}

// The RMS about the mean: what is heard, without a constant offset.
inline double acRms(const std::vector<int16_t>& samples, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += samples[i];
  const double mean = sum / double(to - from);
  double power = 0;
  for (size_t i = from; i < to; ++i) power += (samples[i] - mean) * (samples[i] - mean);
  return std::sqrt(power / double(to - from));
}

// The driver run directly in the interpreter, without the host or a chip.
class DriverMachine {
 public:
  DriverMachine() {
    const std::vector<uint8_t>& image = driverImage();
    std::copy(image.begin(), image.end(), cpu.mem.begin() + 0x10000);
  }
  // Fails the test when the request needs more than `budget` instructions.
  void request(uint8_t function, uint8_t argument, long budget = 5000) {
    cpu.regs[0] = static_cast<uint16_t>(function << 8 | argument);
    ASSERT_TRUE(cpu.callInterrupt(0x1000, 0, budget))
        << "request " << int(function) << "," << int(argument) << ": " << cpu.error;
  }
  Cpu8086 cpu;
};

}  // namespace quib::test
