// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cstdint>
#include <cstdlib>

#include "game/game.h"

namespace quib {

namespace {

constexpr int kFrames = 52;
constexpr int kCount = 80;
constexpr int kGone = -128;
constexpr int kMaxDrop = 120;
constexpr int kMaxSideways = 119;

using ParticleTable = std::array<int8_t, kFrames * kCount * 2>;

// One particle's flight in 1/16 pixel: a steady sideways speed, an upward
// start and a constant pull down of 4/16 pixel per frame squared. Positions
// become whole pixels by dropping the fraction (towards zero).
struct Flight {
  int x0, y0, vx, vy;
};

// A small deterministic generator, so the spray looks the same every run.
class Lcg {
 public:
  int next() {
    state_ = (state_ * 1103515245u + 12345u) & 0x7fffffffu;
    return static_cast<int>(state_ >> 16);
  }

 private:
  uint32_t state_ = 18;
};

ParticleTable makeTable() {
  ParticleTable table{};
  Lcg random;
  for (int i = 0; i < kCount; ++i) {
    Flight flight{-36, -176, -38, -46};  // the first particle's fixed path
    if (i > 0) {
      flight.x0 = (random.next() % 5 - 2) * 16;
      flight.y0 = -(8 + random.next() % 5) * 16;
      flight.vx = random.next() % 77 - 38;
      flight.vy = -(random.next() % 60 + 5);
    }
    bool gone = false;
    for (int f = 0; f < kFrames; ++f) {
      const int dx = (flight.x0 + flight.vx * f) / 16;
      const int dy = (flight.y0 + flight.vy * f + 2 * f * f) / 16;
      gone = gone || dy > kMaxDrop || std::abs(dx) > kMaxSideways;
      const size_t at = (static_cast<size_t>(f) * kCount + i) * 2;
      table[at] = static_cast<int8_t>(gone ? kGone : dx);
      table[at + 1] = static_cast<int8_t>(gone ? kGone : dy);
    }
  }
  return table;
}

}  // namespace

const int8_t* Game::particles() {
  static const ParticleTable table = makeTable();
  return table.data();
}

}  // namespace quib
