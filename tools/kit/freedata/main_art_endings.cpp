// SPDX-License-Identifier: GPL-3.0-or-later
// The ways a creature leaves the level: drowning, splatting, entering the
// exit, burning, the bomber's oh-no and its explosion.

#include <algorithm>

#include "kit/freedata/main_art_figure.h"
#include "kit/freedata/paint.h"

namespace quib::mainart {

namespace {

Frames& slot(MainData& data, Anim anim) { return data.anims[static_cast<size_t>(anim)]; }

Pose frontPose(int footRow) {
  Pose p;
  p.front = true;
  p.head = {8, footRow - 9};
  p.hip = {8, footRow - 3};
  p.backHand = {5, footRow - 3};
  p.frontHand = {11, footRow - 3};
  p.backFoot = {6, footRow};
  p.frontFoot = {10, footRow};
  return p;
}

// Sinking below the surface (the frame's bottom row) with arms thrown up,
// until only a hand and then a bubble is left.
void drawDrown(Bitmap& frame, int i) {
  const int depth = i * 11 / 16;
  const int flail = (i & 2) ? 1 : 0;
  Pose p = frontPose(9 + depth);
  p.backHand = {4 + flail, depth - 1 - flail};
  p.frontHand = {12 - flail, depth - 2 + flail};
  Bitmap figure(frame.width, frame.height + 12, kTransparent);
  drawFigure(figure, p);
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) frame.at(x, y) = figure.at(x, y);
  if (i >= 12) paint::put(frame, 7 + (i & 1), 16 - i, kSkin);
}

// Squashed on landing, then a splash that spreads along the ground and dries up.
void drawSplat(Bitmap& frame, int i) {
  if (i < 2) {
    Pose p = frontPose(9);
    p.head = {8, 4 + 2 * i};
    p.hip = {8, 8};
    p.backHand = {4 - i, 8};
    p.frontHand = {12 + i, 8};
    p.backFoot = {5 - i, 9};
    p.frontFoot = {11 + i, 9};
    drawFigure(frame, p);
    return;
  }
  const int half = std::min(2 + i, 7);
  const int keep = i < 10 ? 8 : 18 - i;  // of 8 pixels, fewer as it fades
  for (int x = 8 - half; x <= 8 + half; ++x) {
    const int edge = (x == 8 - half || x == 8 + half) ? 1 : 0;
    for (int y = 8 + edge; y <= 9; ++y)
      if (paint::roll(x, y, 11, 8) < keep) paint::put(frame, x, y, paint::roll(x, y, 12, 3) == 0 ? kSkin : kCloth);
  }
  if (i < 8) {  // drops thrown up and out
    const int t = i - 2;
    const int rise = 6 - (t - 3) * (t - 3) / 2;
    paint::put(frame, 8 - 3 - t, 8 - rise, kHair);
    paint::put(frame, 8 + 3 + t, 8 - rise, kCloth);
    paint::put(frame, 8 - 1 - t / 2, 7 - rise, kSkin);
  }
}

// A hop with arms raised, then fading into the doorway.
void drawExit(Bitmap& frame, int i) {
  static constexpr int kLift[8] = {0, 0, 2, 3, 2, 1, 0, 0};
  Pose p = frontPose(12 - kLift[i]);
  if (i == 1) p.head.y += 1;
  if (i >= 1) {
    p.backHand = {5, p.head.y - 1};
    p.frontHand = {11, p.head.y - 1};
  }
  Bitmap figure(frame.width, frame.height, kTransparent);
  drawFigure(figure, p);
  const int keep = i < 4 ? 8 : 2 * (8 - i);
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x)
      if (figure.at(x, y) != kTransparent && paint::roll(x, y, 21, 8) < keep) frame.at(x, y) = figure.at(x, y);
}

// Flames climb the figure, which chars; the fire then dies to embers and smoke.
void drawBurn(Bitmap& frame, int i) {
  if (i < 10) {
    Pose p = frontPose(13);
    p.backHand = {4, 5 + (i & 1)};
    p.frontHand = {12, 6 - (i & 1)};
    drawFigure(frame, p);
    if (i >= 5)
      for (uint8_t& v : frame.pixels)
        if (v != kTransparent && v != kFire) v = kIron;
  } else {
    paint::fillRect(frame, 5, 12, 7, 2, kIron);
    paint::fillRect(frame, 6, 11, 5, 1, kIron);
  }
  const int height = i < 10 ? std::min(2 + i, 8) : 2 * (14 - i);
  for (int x = 4; x <= 12; ++x) {
    const int flame = height - 2 * std::abs(x - 8) / 3 + paint::roll(x, i, 31, 4) - 1;
    for (int k = 0; k < flame; ++k) {
      const int y = 13 - k;
      if (paint::roll(x, y + 16 * i, 32, 3) == 0) continue;  // ragged tongues
      paint::put(frame, x, y, flame - k <= 2 ? kFire : (k < 2 && flame > 5 ? kSkin : kWood));
    }
  }
  if (i >= 11) paint::put(frame, 8 + (i & 1), 9 - i + 11, kIron);  // smoke
}

// Hands to the head, rocking from foot to foot.
void drawOhNo(Bitmap& frame, int i) {
  static constexpr int kRock[8] = {0, 0, 1, 1, 0, 0, -1, -1};
  const int rock = kRock[(i / 2) & 7];
  Pose p = frontPose(9);
  p.head = {8 + rock, 0};
  p.hip = {8, 6};
  p.backHand = {5 + rock, 1};
  p.frontHand = {11 + rock, 1};
  p.backFoot = {6, rock < 0 ? 8 : 9};
  p.frontFoot = {10, rock > 0 ? 8 : 9};
  drawFigure(frame, p);
}

// A burst around the body's middle, 6 pixels above the foot point (16, 25).
void drawExplosion(Bitmap& frame, int) {
  const Point centre{16, 19};
  for (int ray = 0; ray < 16; ++ray) {
    const int angle = ray * 360 / 16 + paint::roll(ray, 0, 41, 11) - 5;
    const int length = 9 + paint::roll(ray, 1, 41, 7);
    paint::line(frame, centre.x, centre.y, centre.x + paint::cos256(angle) * length / 256,
                centre.y - paint::sin256(angle) * length / 256, kFire);
  }
  paint::fillEllipse(frame, centre.x, centre.y, 7, 6, kFire);
  paint::fillEllipse(frame, centre.x, centre.y, 5, 4, kWood);
  paint::fillEllipse(frame, centre.x, centre.y, 2, 2, kSkin);
  for (int k = 0; k < 14; ++k) {  // flying bits of the creature
    const int x = paint::roll(k, 2, 42, 32), y = paint::roll(k, 3, 42, 32);
    paint::put(frame, x, y, k % 3 == 0 ? kHair : (k % 3 == 1 ? kCloth : kIron));
  }
}

}  // namespace

void drawEndings(MainData& data) {
  slot(data, Anim::Drown) = makeFrames(Anim::Drown, drawDrown);
  slot(data, Anim::Splat) = makeFrames(Anim::Splat, drawSplat);
  slot(data, Anim::Exit) = makeFrames(Anim::Exit, drawExit);
  slot(data, Anim::Burn) = makeFrames(Anim::Burn, drawBurn);
  slot(data, Anim::OhNo) = makeFrames(Anim::OhNo, drawOhNo);
  slot(data, Anim::Explosion) = makeFrames(Anim::Explosion, drawExplosion);
}

}  // namespace quib::mainart
