#include "kit/freedata/course.h"

namespace quib {
namespace {

constexpr int kPitDepth = 24;
constexpr int kWaterDepth = 12;
constexpr int kFireSpacing = 24;

}  // namespace

Course& Course::run(int w) {
  b_.floor(x_, x_ + w, top_);
  x_ += w;
  return *this;
}

Course& Course::gap(int w) {
  x_ += w;
  return *this;
}

Course& Course::pit(int w, int depth) {
  b_.floor(x_, x_ + w, top_ + depth);
  x_ += w;
  return *this;
}

Course& Course::pool(int w) {
  b_.floor(x_, x_ + w, top_ + kPitDepth);
  b_.water(x_, x_ + w, top_ + kWaterDepth);
  x_ += w;
  return *this;
}

Course& Course::firePit(int w) {
  b_.floor(x_, x_ + w, top_ + kPitDepth);
  for (int cx = x_ + 12; cx < x_ + w; cx += kFireSpacing) b_.fire(cx, top_ + kPitDepth);
  x_ += w;
  return *this;
}

Course& Course::wall(int w, int h) {
  b_.floor(x_, x_ + w, top_);
  b_.block(x_, x_ + w, top_ - h, top_);
  x_ += w;
  return *this;
}

Course& Course::steelWall(int w, int h) {
  b_.floor(x_, x_ + w, top_);
  b_.steel(x_, x_ + w, top_ - h, top_);
  x_ += w;
  return *this;
}

Course& Course::oneWay(int w, int h, bool rightwards) {
  const int x0 = x_;
  wall(w, h);
  for (int x = x0; x < x_; x += 32) b_.oneWay(x, top_ - 32, rightwards);
  return *this;
}

Course& Course::trap(bool second) {
  b_.floor(x_, x_ + 64, top_);
  b_.trap(x_ + 32, top_, second);
  x_ += 64;
  return *this;
}

Course& Course::steelFloor(int w) {
  b_.floor(x_, x_ + w, top_ + 16);
  b_.steel(x_, x_ + w, top_, top_ + 16);
  x_ += w;
  return *this;
}

Course& Course::step(int dy) {
  top_ += dy;
  return *this;
}

Course& Course::entrance(int dx, int drop) {
  b_.entrance(x_ + dx, top_ - drop);
  return *this;
}

Course& Course::exit() {
  b_.floor(x_, x_ + 64, top_);
  b_.exit(x_ + 32, top_);
  x_ += 64;
  return *this;
}

Level courseLevel(const char* title, int style, Counters c, Skills s, int top, void (*lay)(Course&)) {
  LevelBuilder b(title, style);
  b.counters(c).skills(s);
  Course walk(b, 0, top);
  lay(walk);
  return b.build();
}

}  // namespace quib
