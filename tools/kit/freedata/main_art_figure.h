// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The creature's figure: a stick-and-block body in the level palette's fixed
// colours, posed by a handful of joints so that every action shares one look.

#include <functional>
#include <optional>

#include "kit/freedata/main_art_parts.h"

namespace quib::mainart {

// Level palette entries the creatures are drawn with.
constexpr uint8_t kCloth = 1;  // blue
constexpr uint8_t kHair = 2;   // green
constexpr uint8_t kSkin = 3;   // pale pink-white
constexpr uint8_t kWood = 4;   // olive yellow
constexpr uint8_t kFire = 5;   // red
constexpr uint8_t kIron = 6;   // grey
constexpr uint8_t kEarth = 7;  // the ground style's first colour, as laid bricks and dug soil

struct Point {
  int x = 0;
  int y = 0;
};

// Joints of one figure facing right (or the viewer when `front`). The head
// is 3 by 3 pixels with `head` its top centre; the neck is just below it.
struct Pose {
  Point head;
  Point hip;
  Point backHand, frontHand;
  Point backFoot, frontFoot;
  std::optional<Point> backKnee, frontKnee;
  bool front = false;
};

// The walking stance at phase 0..7, feet on row `footRow`, foot column 8.
Pose walkPose(int phase, int footRow);

void drawFigure(Bitmap& frame, const Pose& pose);

// `count` frames of width by height, each drawn by `draw(frame, index)` onto transparent.
Frames makeFrames(int count, int width, int height, const std::function<void(Bitmap&, int)>& draw);
Frames makeFrames(Anim anim, const std::function<void(Bitmap&, int)>& draw);

// Creature groups, each filling its slots of `anims`.
void drawMovers(MainData& data);   // walk, jump, fall, climb, hoist, float, shrug, block
void drawWorkers(MainData& data);  // dig, build, bash, mine
void drawEndings(MainData& data);  // drown, splat, exit, burn, oh-no, explosion

}  // namespace quib::mainart
