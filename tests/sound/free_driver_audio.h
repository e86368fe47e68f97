#pragma once

// Rendering and measuring the free data set's driver through the real host
// and chip.

#include <cmath>
#include <cstdint>
#include <vector>

#include "sound/adlib_driver.h"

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

}  // namespace quib::test
