// SPDX-License-Identifier: GPL-3.0-or-later
// Creatures on the move: walking, jumping, falling, climbing, hoisting over
// the top, floating under an umbrella, shrugging and blocking.

#include "kit/freedata/main_art_figure.h"
#include "kit/freedata/main_art_props.h"
#include "kit/freedata/paint.h"

namespace quib::mainart {

namespace {

Frames& slot(MainData& data, Anim anim) { return data.anims[static_cast<size_t>(anim)]; }

void drawWalk(Bitmap& frame, int i) { drawFigure(frame, walkPose(i, 9)); }

void drawJump(Bitmap& frame, int) {
  Pose p = walkPose(4, 9);
  p.head = {9, 0};
  p.frontFoot = {11, 7};
  p.frontKnee = Point{10, 6};
  p.frontHand = {11, 3};
  p.backHand = {5, 5};
  drawFigure(frame, p);
}

void drawFall(Bitmap& frame, int i) {
  const int flap = (i & 1) ? 1 : 0;
  Pose p;
  p.head = {8, 2};
  p.hip = {8, 7};
  p.backHand = {5 - flap, 1 + flap};
  p.frontHand = {11 + flap, 2 - flap};
  p.backFoot = {7, 9};
  p.frontFoot = {10, 9 - (i >> 1)};
  p.frontKnee = Point{9, 8};
  drawFigure(frame, p);
}

// Facing a wall that starts at column 8: hands and feet reach over it alternately.
void drawClimb(Bitmap& frame, int i) {
  const int reach = (i < 4) ? i : 7 - i;  // 0..3 and back
  Pose p;
  p.head = {6, 2};
  p.hip = {6, 8};
  p.frontHand = {7, 1 + reach / 2};
  p.backHand = {7, 3 - reach / 2};
  p.frontFoot = {7, 9 + reach / 2 + 1};
  p.frontKnee = Point{7, 9};
  p.backFoot = {7, 11};
  p.backKnee = Point{5, 10 - reach / 2};
  drawFigure(frame, p);
}

// The wall's top edge lies at row 4, 6, 8, 10 and then 12 (below the frame) as
// the trudgel is lifted 2 pixels a tick, so the figure pulls itself over it.
void drawHoist(Bitmap& frame, int i) {
  struct Stage {
    Point head, hip, hand, backFoot, frontFoot, knee;
  };
  static constexpr Stage kStages[6] = {
      {{6, 4}, {6, 9}, {8, 3}, {6, 11}, {7, 11}, {7, 10}},    {{7, 2}, {7, 8}, {9, 5}, {6, 11}, {7, 11}, {6, 10}},
      {{9, 2}, {8, 7}, {11, 7}, {6, 10}, {7, 10}, {8, 8}},    {{10, 3}, {9, 7}, {11, 9}, {7, 9}, {10, 9}, {8, 8}},
      {{9, 4}, {8, 9}, {10, 10}, {7, 11}, {9, 11}, {10, 10}}, {{9, 3}, {8, 8}, {10, 8}, {7, 11}, {9, 11}, {10, 10}},
  };
  if (i >= 6) {
    drawFigure(frame, walkPose(i == 6 ? 1 : 2, 11));
    return;
  }
  const Stage& s = kStages[i];
  Pose p;
  p.head = s.head;
  p.hip = s.hip;
  p.backHand = s.hand;
  p.frontHand = {s.hand.x + 1, s.hand.y};
  p.backFoot = s.backFoot;
  p.frontFoot = s.frontFoot;
  p.frontKnee = s.knee;
  drawFigure(frame, p);
}

// Opening (frames 0..3 of prefloat) and then hanging under it (float), the
// canopy swaying while the legs dangle.
void drawFloat(Bitmap& frame, int i, bool open) {
  static constexpr int kSway[4] = {0, 1, 0, -1};
  const int sway = open ? kSway[i] : 0;
  const int spread = open ? 7 : 1 + 2 * i;
  Pose p = walkPose(open ? (i & 1) * 2 : 2, 15);
  p.head = {8, 7};
  p.hip = {8, 12};
  p.frontHand = {9, 5};
  p.backHand = {6, 10};
  if (open) p.frontFoot.x += sway;
  drawFigure(frame, p);
  drawUmbrella(frame, {9 + sway, 0}, spread, 5);
}

void drawShrug(Bitmap& frame, int i) {
  static constexpr int kLift[8] = {0, 1, 2, 3, 3, 2, 1, 0};
  const int lift = kLift[i];
  Pose p = walkPose(2, 9);
  p.frontFoot = {9, 9};
  p.backFoot = {7, 9};
  p.head.y = lift >= 2 ? 1 : 0;
  p.frontHand = {10 + lift / 2, 6 - lift};
  p.backHand = {6 - lift / 2, 6 - lift};
  drawFigure(frame, p);
}

void drawBlock(Bitmap& frame, int i) {
  static constexpr int kWave[16] = {0, 0, -1, -1, 0, 0, 1, 1, 0, 0, -1, -1, 0, 0, 1, 1};
  Pose p;
  p.front = true;
  p.head = {8, 0};
  p.hip = {8, 6};
  p.backHand = {3, 4 + kWave[i]};
  p.frontHand = {13, 4 + kWave[(i + 2) & 15]};
  p.backFoot = {6, 9};
  p.frontFoot = {10, (i >= 8 && i < 11) ? 8 : 9};  // a foot tapped now and then
  drawFigure(frame, p);
}

}  // namespace

void drawMovers(MainData& data) {
  const auto both = [&](Anim right, Anim left, const std::function<void(Bitmap&, int)>& draw) {
    slot(data, right) = makeFrames(right, draw);
    slot(data, left) = mirroredFrames(slot(data, right));
  };
  both(Anim::WalkRight, Anim::WalkLeft, drawWalk);
  both(Anim::JumpRight, Anim::JumpLeft, drawJump);
  both(Anim::FallRight, Anim::FallLeft, drawFall);
  both(Anim::ClimbRight, Anim::ClimbLeft, drawClimb);
  both(Anim::PostClimbRight, Anim::PostClimbLeft, drawHoist);
  both(Anim::PreFloatRight, Anim::PreFloatLeft, [](Bitmap& f, int i) { drawFloat(f, i, false); });
  both(Anim::FloatRight, Anim::FloatLeft, [](Bitmap& f, int i) { drawFloat(f, i, true); });
  both(Anim::ShrugRight, Anim::ShrugLeft, drawShrug);
  slot(data, Anim::Block) = makeFrames(Anim::Block, drawBlock);
}

}  // namespace quib::mainart
