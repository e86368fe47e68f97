// SPDX-License-Identifier: GPL-3.0-or-later
// The traps: frame 0 waits, frames 1.. play once when a trudgel walks in.

#include <algorithm>
#include <cstdlib>

#include "kit/freedata/ground_style.h"
#include "kit/freedata/paint.h"
#include "kit/freedata/pieces.h"

namespace quib::ground {

namespace {

using paint::fillRect;
using paint::line;
using paint::put;

constexpr int kFrames = 12;
constexpr int kSize = 32;
constexpr int kGround = 30;  // traps stand with this row on the ground

Bitmap blank() { return Bitmap(kSize, kSize, kTransparent); }

// A heavy block in the style's material drops on its rails and winds back up.
std::vector<Bitmap> crusher(int style) {
  constexpr int kBlockTop[kFrames] = {4, 10, 17, 20, 20, 20, 20, 18, 14, 10, 7, 5};
  Bitmap block(16, 10, 0);
  texture(block, style, 0xC805);
  for (int x = 0; x < 16; ++x) block.at(x, 9) = kSteelDark;
  std::vector<Bitmap> frames;
  for (int f = 0; f < kFrames; ++f) {
    Bitmap b = blank();
    fillRect(b, 3, 0, 2, kGround, kGrey);
    fillRect(b, 27, 0, 2, kGround, kGrey);
    fillRect(b, 1, 0, 30, 3, kSteelDark);
    fillRect(b, 1, 0, 30, 1, kSteelLight);
    fillRect(b, 15, 3, 2, kBlockTop[f] - 3, kSteelLight);  // the rod
    paint::stamp(b, block, 8, kBlockTop[f]);
    if (f >= 3 && f <= 5)  // dust thrown out sideways on impact
      for (int k = 0; k < 4; ++k) {
        put(b, 6 - k - f + 3, kGround - 1 - k % 2, kPink);
        put(b, 25 + k + f - 3, kGround - 1 - k % 2, kPink);
      }
    frames.push_back(b);
  }
  return frames;
}

// Spikes shoot up from a floor plate and sink back.
std::vector<Bitmap> spikes(int) {
  constexpr int kHeight[kFrames] = {0, 7, 14, 16, 16, 16, 14, 11, 8, 5, 3, 1};
  std::vector<Bitmap> frames;
  for (int f = 0; f < kFrames; ++f) {
    Bitmap b = blank();
    for (int s = 0; s < 5; ++s) {
      const int cx = 6 + 5 * s;
      const int h = kHeight[f] - (s % 2) * 2;
      for (int i = 0; i < h; ++i) {
        const int halfWidth = (h - i) * 2 / std::max(h, 1);
        const int y = kGround - 3 - i;
        for (int dx = -halfWidth; dx <= halfWidth; ++dx)
          put(b, cx + dx, y, dx < 0 ? kSteelLight : dx == 0 ? kGrey : kSteelDark);
      }
    }
    fillRect(b, 2, kGround - 3, 28, 5, kSteelDark);
    fillRect(b, 2, kGround - 3, 28, 1, kGrey);
    for (int s = 0; s < 5; ++s) fillRect(b, 5 + 5 * s, kGround - 2, 3, 1, kBlack);  // the holes
    frames.push_back(b);
  }
  return frames;
}

// A sprung trap of two toothed jaws that snap shut above the victim.
std::vector<Bitmap> jaws(int) {
  constexpr int kAngle[kFrames] = {0, 40, 75, 88, 88, 88, 88, 70, 50, 30, 15, 5};
  constexpr int kJaw = 12;
  std::vector<Bitmap> frames;
  for (int f = 0; f < kFrames; ++f) {
    Bitmap b = blank();
    fillRect(b, 3, kGround - 2, 26, 4, kSteelDark);
    fillRect(b, 3, kGround - 2, 26, 1, kGrey);
    fillRect(b, 14, kGround - 4, 4, 2, kGrey);  // the spring
    for (int side = -1; side <= 1; side += 2) {
      const int hx = 16 + side;  // hinge
      const int hy = kGround - 3;
      const int dx = kJaw * paint::cos256(kAngle[f]) / 256 * side, dy = -kJaw * paint::sin256(kAngle[f]) / 256;
      line(b, hx, hy, hx + dx, hy + dy, kSteelLight);
      line(b, hx + side, hy, hx + dx + side, hy + dy, kGrey);
      // Teeth point the way the jaw closes: up while open, inwards when shut.
      const int c = paint::cos256(kAngle[f]), s = paint::sin256(kAngle[f]);
      const int nx = -side * s, ny = -c;  // times 256
      for (int t = 1; t <= 3; ++t) {
        const int tx = hx + dx * t / 4, ty = hy + dy * t / 4;
        line(b, tx, ty, tx + nx * 3 / 256, ty + ny * 3 / 256, kSteelLight);
      }
    }
    frames.push_back(b);
  }
  return frames;
}

// Two coil pylons; a walker between them is struck by the arc.
std::vector<Bitmap> zapper(int) {
  std::vector<Bitmap> frames;
  for (int f = 0; f < kFrames; ++f) {
    Bitmap b = blank();
    for (int px : {3, 25}) {
      fillRect(b, px, 8, 4, kGround - 8, kSteelDark);
      for (int y = 9; y < kGround; y += 3) fillRect(b, px, y, 4, 1, kBrick);  // coil windings
      fillRect(b, px - 1, kGround - 1, 6, 2, kGrey);
      paint::fillEllipse(b, px + 1, 5, 2, 2, kSteelLight);
      put(b, px + 1, 4, kGrey);
    }
    if (f == 0) {
      put(b, 4 + (f % 2), 2, kBlue);
      put(b, 28, 2, kBlue);
    } else if (f < 9) {
      // Jagged arcs from both coil tops down to the victim, new every frame.
      for (int side = 0; side < 2; ++side) {
        int x = side == 0 ? 6 : 26, y = 6;
        while (y < kGround - 2) {
          const int nx = std::clamp(x + (side == 0 ? 1 : -1) * (1 + paint::roll(x, y, f * 7 + side, 3)) - 1, 3, 28);
          const int ny = y + 2 + paint::roll(y, x, f * 5 + side, 2);
          const int target = std::clamp(nx + (16 - nx) / 3, 3, 28);
          line(b, x, y, target, ny, f % 3 == 0 ? kBlue : kSteelLight);
          put(b, target + 1, ny, kBlue);
          x = target;
          y = ny;
        }
      }
      if (f >= 2 && f <= 6) paint::fillEllipse(b, 16, kGround - 4, 3, 3, kSteelLight);  // the flash
    }
    frames.push_back(b);
  }
  return frames;
}

}  // namespace

GroundObject drawTrap(TrapKind kind, int style) {
  std::vector<Bitmap> frames;
  switch (kind) {
    case TrapKind::Crusher:
      frames = crusher(style);
      break;
    case TrapKind::Spikes:
      frames = spikes(style);
      break;
    case TrapKind::Jaws:
      frames = jaws(style);
      break;
    case TrapKind::Zapper:
      frames = zapper(style);
      break;
  }
  return objectWithGeometry(kObjectTrapA, 4, 0, std::move(frames));
}

}  // namespace quib::ground
