// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/freedata/course.h"

#include <algorithm>

namespace quib {
namespace {

// Each piece takes the next columns of the walk and draws them through the builder relative to the
// current surface row, then returns the course for chaining. Rows grow downwards, so depths are
// added to the surface and heights subtracted. The left edge comes from advance whatever the
// direction, so the drawing code is the same both ways.
constexpr int kPitDepth = 24;
constexpr int kWaterDepth = 12;
constexpr int kFireSpacing = 24;

}  // namespace

int Course::advance(int w) {
  // Walking left from x 200, a width of 64 gives left edge 136, and the cursor ends there too.
  const int x0 = dir_ > 0 ? x_ : x_ - w;
  x_ += dir_ * w;
  return x0;
}

Course& Course::run(int w) {
  const int x0 = advance(w);
  b_.floor(x0, x0 + w, top_);
  return *this;
}

Course& Course::gap(int w) {
  advance(w);
  return *this;
}

Course& Course::pit(int w, int depth) {
  const int x0 = advance(w);
  b_.floor(x0, x0 + w, top_ + depth);
  return *this;
}

Course& Course::pool(int w) {
  const int x0 = advance(w);
  b_.floor(x0, x0 + w, top_ + kPitDepth);
  b_.water(x0, x0 + w, top_ + kWaterDepth);
  return *this;
}

// A pit 60 wide gets fires at 12 and 36 from its left edge; one 20 wide gets one at 10.
Course& Course::firePit(int w) {
  const int x0 = advance(w);
  b_.floor(x0, x0 + w, top_ + kPitDepth);
  // A narrow pit holds one fire, in its middle.
  for (int cx = x0 + std::min(12, w / 2); cx < x0 + w; cx += kFireSpacing) b_.fire(cx, top_ + kPitDepth);
  return *this;
}

Course& Course::wall(int w, int h) {
  const int x0 = advance(w);
  b_.floor(x0, x0 + w, top_);
  b_.block(x0, x0 + w, top_ - h, top_);
  return *this;
}

Course& Course::steelWall(int w, int h) {
  const int x0 = advance(w);
  b_.floor(x0, x0 + w, top_);
  b_.steel(x0, x0 + w, top_ - h, top_);
  return *this;
}

Course& Course::oneWay(int w, int h, bool rightwards) {
  const int x0 = advance(w);
  b_.floor(x0, x0 + w, top_);
  b_.block(x0, x0 + w, top_ - h, top_);
  for (int x = x0; x < x0 + w; x += 32) b_.oneWay(x, top_ - 32, rightwards);
  return *this;
}

Course& Course::trap(bool second) {
  const int x0 = advance(64);
  b_.floor(x0, x0 + 64, top_);
  b_.trap(x0 + 32, top_, second);
  return *this;
}

Course& Course::steelFloor(int w) {
  const int x0 = advance(w);
  // The floor starts 16 rows lower because the steel fills those rows, so the walking surface
  // stays level.
  b_.floor(x0, x0 + w, top_ + 16);
  b_.steel(x0, x0 + w, top_, top_ + 16);
  return *this;
}

Course& Course::step(int dy) {
  top_ += dy;
  return *this;
}

Course& Course::entrance(int dx, int drop) {
  // The cursor stays put, so the floor under the hatch has to come from the calls that follow. A
  // leftward course puts the hatch to the left.
  b_.entrance(x_ + dir_ * dx, top_ - drop);
  return *this;
}

Course& Course::exit() {
  const int x0 = advance(64);
  b_.floor(x0, x0 + 64, top_);
  b_.exit(x0 + 32, top_);
  return *this;
}

}  // namespace quib
