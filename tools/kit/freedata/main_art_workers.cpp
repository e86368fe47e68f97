// SPDX-License-Identifier: GPL-3.0-or-later
// Creatures at work: digging down, building a staircase, bashing sideways and
// mining diagonally. The frames line up with the ticks at which the game cuts
// or lays terrain.

#include "kit/freedata/main_art_figure.h"
#include "kit/freedata/main_art_props.h"
#include "kit/freedata/paint.h"

namespace quib::mainart {

namespace {

Frames& slot(MainData& data, Anim anim) { return data.anims[static_cast<size_t>(anim)]; }

// Scooping with both hands below the feet (foot row 11, the hole reaching two
// rows further); soil leaves the hole on one side and then the other. A row is
// dug at frames 0 and 8, when the hands are lowest.
void drawDig(Bitmap& frame, int i) {
  static constexpr int kDepth[8] = {13, 12, 10, 8, 7, 8, 10, 12};
  const int phase = i & 7;
  const int side = i < 8 ? -1 : 1;
  const int handY = kDepth[phase];
  const int open = (13 - handY) / 2;
  Pose p;
  p.front = true;
  p.head = {8, 3 + (handY >= 12 ? 1 : 0)};
  p.hip = {8, 8};
  p.backHand = {7 - open, handY};
  p.frontHand = {9 + open, handY};
  p.backFoot = {5, 11};
  p.frontFoot = {11, 11};
  p.backKnee = Point{6, 9};
  p.frontKnee = Point{10, 9};
  drawFigure(frame, p);
  if (phase >= 1 && phase <= 4) {
    paint::put(frame, 8 + side * (3 + phase), 10 - 2 * phase, kEarth);
    paint::put(frame, 8 + side * (2 + phase), 11 - phase, kEarth);
  }
  if (phase <= 1) paint::fillRect(frame, 6, 13, 5, 1, kEarth);
}

// Bricks come from the pouch, are carried forward, and the one of this cycle
// rests on the step ahead at frame 9, when the game lays it (layBrick); at
// frame 0 the builder steps up onto it.
void drawBuild(Bitmap& frame, int i) {
  static constexpr Point kHead[16] = {{8, 3},  {8, 3},  {8, 3},  {8, 3},  {8, 4}, {8, 4}, {9, 4}, {10, 5},
                                      {11, 6}, {11, 7}, {10, 6}, {10, 5}, {9, 4}, {9, 3}, {8, 3}, {8, 3}};
  static constexpr Point kHand[16] = {{9, 9},   {9, 9},   {8, 9},   {6, 9},  {5, 9},  {6, 8},  {9, 8}, {11, 9},
                                      {12, 11}, {12, 11}, {12, 10}, {11, 9}, {10, 9}, {10, 9}, {9, 9}, {9, 9}};
  Pose p;
  p.head = kHead[i];
  p.hip = {8, 9};
  p.frontHand = kHand[i];
  p.backHand = {7, 9};
  p.backFoot = {7, 12};
  p.frontFoot = {9, 12};
  p.frontKnee = Point{i >= 7 && i <= 10 ? 10 : 9, 11};
  drawFigure(frame, p);
  if (i >= 5 && i <= 8) paint::fillRect(frame, kHand[i].x - 1, kHand[i].y + 1, 4, 1, kEarth);
}

// The game lays a brick on the foot row at columns x..x+5 facing right and
// x-4..x+1 facing left, so it is not the mirror image of the other.
void placeBrick(Frames& frames, int left) { paint::fillRect(frames[9], left, 12, 6, 1, kEarth); }

// One swing per half cycle: wind up (g 0..1), the fist sweeps down through
// the wall ahead while the game erases (g 2..5), recover, then five steps
// forward (g 11..15). The two halves swing alternate arms.
void drawBash(Bitmap& frame, int i) {
  static constexpr Point kFist[11] = {{5, 1},  {8, 0}, {12, 1}, {14, 3}, {14, 6}, {12, 8},
                                      {10, 8}, {9, 7}, {9, 6},  {8, 6},  {8, 6}};
  const int g = i & 15;
  Pose p = walkPose(g >= 11 ? (g - 11) * 2 : 2, 9);
  if (g < 11) {
    const Point fist = kFist[g];
    const bool leaning = g >= 2 && g <= 6;
    p.head = {leaning ? 9 : 8, leaning ? 1 : 0};
    p.frontFoot = {10, 9};
    p.backFoot = {6, 9};
    p.frontKnee = Point{10, 8};
    p.backKnee = Point{7, 8};
    if (i < 16) {
      p.frontHand = fist;
      p.backHand = {7, 6};
    } else {
      p.backHand = fist;
      p.frontHand = {9, 6};
    }
    if (g >= 3 && g <= 6) {
      paint::put(frame, 15, fist.y - 1, kEarth);
      paint::put(frame, 14, fist.y + 2, kEarth);
    }
  }
  drawFigure(frame, p);
}

// The pick is raised behind the head (f 16..23, 0), strikes ahead and down
// while the game cuts (f 1..2), and stays low while the miner steps (f 3, 15).
void drawMine(Bitmap& frame, int i) {
  static constexpr int kAngle[24] = {120, 40,  -30, -40, -40, -40, -40, -40, -35, -30, -25, -20,
                                     -20, -20, -20, -20, -5,  15,  40,  65,  90,  110, 130, 140};
  const bool striking = i >= 1 && i <= 3;
  Pose p;
  p.head = {striking ? 9 : 8, striking ? 4 : 3};
  p.hip = {8, 9};
  const int a = kAngle[i];
  const Point grip{a > 60 ? 9 : 10, a > 60 ? 5 : 8};
  p.frontHand = grip;
  p.backHand = {grip.x - 1, grip.y};
  p.backFoot = {6, 12};
  p.frontFoot = {10, 12};
  p.backKnee = Point{7, 11};
  p.frontKnee = Point{10, 11};
  if (a > 60) drawPick(frame, grip, a);  // behind the figure while raised
  drawFigure(frame, p);
  if (a <= 60) drawPick(frame, grip, a);
  if (i == 2 || i == 3) {
    paint::put(frame, 15, 10 - i, kEarth);
    paint::put(frame, 14, 9 - i, kEarth);
  }
}

}  // namespace

void drawWorkers(MainData& data) {
  slot(data, Anim::Dig) = makeFrames(Anim::Dig, drawDig);
  slot(data, Anim::BuildRight) = makeFrames(Anim::BuildRight, drawBuild);
  slot(data, Anim::BuildLeft) = mirroredFrames(slot(data, Anim::BuildRight));
  placeBrick(slot(data, Anim::BuildRight), 8);
  placeBrick(slot(data, Anim::BuildLeft), 4);
  slot(data, Anim::BashRight) = makeFrames(Anim::BashRight, drawBash);
  slot(data, Anim::BashLeft) = mirroredFrames(slot(data, Anim::BashRight));
  slot(data, Anim::MineRight) = makeFrames(Anim::MineRight, drawMine);
  slot(data, Anim::MineLeft) = mirroredFrames(slot(data, Anim::MineRight));
}

}  // namespace quib::mainart
