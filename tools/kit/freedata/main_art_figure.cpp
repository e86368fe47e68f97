// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/freedata/main_art_figure.h"

#include "kit/freedata/main_art_parts.h"
#include "kit/freedata/paint.h"

namespace quib::mainart {

namespace {

// Without a joint the limb is one straight stroke; drawFall, for example, sets no back knee.
void limb(Bitmap& frame, Point from, std::optional<Point> joint, Point to, uint8_t colour) {
  if (joint) {
    paint::line(frame, from.x, from.y, joint->x, joint->y, colour);
    paint::line(frame, joint->x, joint->y, to.x, to.y, colour);
  } else {
    paint::line(frame, from.x, from.y, to.x, to.y, colour);
  }
}

// Hair is painted over the skin block's top row. Side heads face right, with hair behind and the
// nose at top.x + 2; left-facing frames come from mirroring.
void drawHead(Bitmap& frame, Point top, bool front) {
  paint::fillRect(frame, top.x - 1, top.y, 3, 3, kSkin);
  paint::fillRect(frame, top.x - 1, top.y, 3, 1, kHair);
  if (front) {
    paint::put(frame, top.x - 2, top.y + 1, kHair);
    paint::put(frame, top.x + 2, top.y + 1, kHair);
  } else {
    paint::put(frame, top.x - 1, top.y + 1, kHair);
    paint::put(frame, top.x - 2, top.y + 1, kHair);
    paint::put(frame, top.x + 2, top.y + 1, kSkin);  // nose, so the facing reads
  }
}

}  // namespace

Pose walkPose(int phase, int footRow) {
  static constexpr int kStride[8] = {2, 1, 0, -1, -2, -1, 0, 1};
  // The mask wraps any phase into the table, so 8 gives the same stride as 0.
  const int s = kStride[phase & 7];
  // The head and hands sit one row higher when the feet pass each other (s == 0).
  const int bob = (s == 0) ? 0 : 1;
  Pose p;
  p.head = {8, footRow - 9 + bob};
  p.hip = {8, footRow - 3};
  p.frontFoot = {8 + s, footRow};
  p.backFoot = {8 - s, footRow};
  // Integer division drops a stride of 1 or -1 to 0, leaving the knee in column 8; s = 2 puts it
  // in 9. Passing feet bend the front knee forward to 9.
  p.frontKnee = Point{8 + s / 2 + (s == 0 ? 1 : 0), footRow - 1};
  p.backKnee = Point{8 - s / 2, footRow - 1};
  p.frontHand = {8 - s, footRow - 4 + bob};
  p.backHand = {8 + s, footRow - 4 + bob};
  return p;
}

void drawFigure(Bitmap& frame, const Pose& pose) {
  const Point neck{pose.head.x, pose.head.y + 3};
  const int spread = pose.front ? 1 : 0;
  const Point backShoulder{neck.x - spread, neck.y};
  const Point frontShoulder{neck.x + spread, neck.y};
  // Parts are painted back to front: far arm and leg, torso, near leg, head, near arm. Later
  // strokes cover earlier ones, so the order decides what overlaps.
  paint::line(frame, backShoulder.x, backShoulder.y, pose.backHand.x, pose.backHand.y, kCloth);
  paint::put(frame, pose.backHand.x, pose.backHand.y, kSkin);
  limb(frame, pose.hip, pose.backKnee, pose.backFoot, kCloth);
  paint::line(frame, neck.x, neck.y, pose.hip.x, pose.hip.y, kCloth);
  paint::line(frame, neck.x - 1, neck.y, pose.hip.x - 1, pose.hip.y, kCloth);
  if (pose.front) paint::line(frame, neck.x + 1, neck.y, pose.hip.x + 1, pose.hip.y, kCloth);
  limb(frame, pose.hip, pose.frontKnee, pose.frontFoot, kCloth);
  drawHead(frame, pose.head, pose.front);
  paint::line(frame, frontShoulder.x, frontShoulder.y, pose.frontHand.x, pose.frontHand.y, kCloth);
  paint::put(frame, pose.frontHand.x, pose.frontHand.y, kSkin);
}

Frames makeFrames(int count, int width, int height, const std::function<void(Bitmap&, int)>& draw) {
  Frames frames;
  frames.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    Bitmap frame(width, height, kTransparent);
    draw(frame, i);
    frames.push_back(std::move(frame));
  }
  return frames;
}

// Draw callbacks index fixed tables by frame number, such as the 8 entries of kLift in drawShrug,
// so the spec's frameCount must not exceed them.
Frames makeFrames(Anim anim, const std::function<void(Bitmap&, int)>& draw) {
  const AnimSpec& row = animSpec(anim);
  return makeFrames(row.frameCount, row.width, row.height, draw);
}

Bitmap mirrored(const Bitmap& picture) {
  Bitmap out(picture.width, picture.height, kTransparent);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 1; x < picture.width; ++x) out.at(picture.width - x, y) = picture.at(x, y);
  return out;
}

Frames mirroredFrames(const Frames& frames) {
  Frames out;
  out.reserve(frames.size());
  for (const Bitmap& frame : frames) out.push_back(mirrored(frame));
  return out;
}

// Must run before drawPanel, which copies frames out of `anims` for its skill icons.
void drawCreatures(MainData& data) {
  drawMovers(data);
  drawWorkers(data);
  drawEndings(data);
}

}  // namespace quib::mainart
