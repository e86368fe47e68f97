// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Levels laid out as a walk: a cursor (x, surface row) moves over runs of
// floor and the obstacles between them, rightwards or, for a course played
// right to left, leftwards.

#include "kit/freedata/level_builder.h"

namespace quib {

class Course {
 public:
  // `dir` +1 walks rightwards from x, -1 leftwards.
  Course(LevelBuilder& builder, int x, int top, int dir = 1) : b_(builder), x_(x), top_(top), dir_(dir < 0 ? -1 : 1) {}

  Course& run(int w);                             // plain floor
  Course& gap(int w);                             // bottomless gap
  Course& pit(int w, int depth = 16);             // shallow pit: a trap without harm, left by building a way out
  Course& pool(int w);                            // pit with water
  Course& firePit(int w);                         // pit with fire
  Course& wall(int w, int h);                     // soft wall standing on the floor
  Course& steelWall(int w, int h);                // steel wall (h a multiple of 16)
  Course& oneWay(int w, int h, bool rightwards);  // soft wall that only gives way in one direction (absolute)
  Course& trap(bool second = false);              // 64 pixels of floor with a trap in the middle
  Course& steelFloor(int w);                      // floor with steel under its surface
  Course& step(int dy);                           // the floor that follows lies dy lower (negative: higher)
  Course& entrance(int dx = 32, int drop = 40);   // hatch dropping trudgels dx ahead of the cursor
  Course& exit();                                 // 64 pixels of floor with the exit in the middle

  int x() const { return x_; }
  int top() const { return top_; }
  int dir() const { return dir_; }

 private:
  // The columns [x0, x0 + w) of the next w pixels of the walk; the cursor moves past them.
  int advance(int w);

  LevelBuilder& b_;
  int x_;
  int top_;
  int dir_;
};

}  // namespace quib
