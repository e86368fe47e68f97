// SPDX-License-Identifier: GPL-3.0-or-later
// Decorations: scenery without effect, one low (A) and one tall (B) per style.

#include <cstdlib>

#include "kit/freedata/ground_style.h"
#include "kit/freedata/paint.h"
#include "kit/freedata/pieces.h"

namespace quib::ground {

namespace {

using paint::fillEllipse;
using paint::fillRect;
using paint::put;
using paint::roll;

// Paints each decoration onto a transparent bitmap, later shapes covering earlier ones, so the
// order of the calls matters. The two draw functions at the end pick a picture by style, with bush
// and torch as the defaults, and hand it to objectWithGeometry as a list of frames. Still pictures
// are lists of one frame; the animated ones redraw the whole picture for each frame and change
// only a detail. Irregular detail comes from roll, fed with positions and seeds.
Bitmap bush(int w, int h, uint32_t seed) {
  Bitmap b(w, h, kTransparent);
  // Seven overlapping clumps, their centres spread from column 5 to w - 5 so that a radius of 5
  // stays within the width. For a width of 32 they stand at 5, 8, 12, 16, 19, 23 and 27.
  for (int k = 0; k < 7; ++k) fillEllipse(b, 5 + k * (w - 10) / 6, h - 5 - roll(k, 0, seed, 4), 5, 4, kAccent);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Speckles must not spill onto the background, or the bush would lose its outline.
      if (b.at(x, y) == kTransparent) continue;
      const int r = roll(x, y, seed + 1, 16);
      if (r < 4)
        b.at(x, y) = kGreen;
      else if (r == 4)
        b.at(x, y) = kDark;
    }
  // Added after the speckling, which would otherwise recolour them.
  for (int k = 0; k < 9; ++k)
    put(b, roll(k, 1, seed, w), h - 8 + roll(k, 2, seed, 6), k % 2 ? kPink : kRed);  // flowers
  return b;
}

Bitmap crystals(int w, int h) {
  Bitmap b(w, h, kTransparent);
  constexpr int kSpires[5][3] = {{4, 9, 2}, {10, 15, 3}, {17, 12, 3}, {23, 8, 2}, {28, 5, 2}};  // x, height, half width
  for (const auto& s : kSpires) {
    // Two triangles share the centre column, the left one kLight and the right one kBright, which
    // makes the spire look faceted. With h at 20, the second spire rises from row 19 to row 4 and
    // spans columns 7 to 13.
    paint::fillTriangle(b, s[0] - s[2], h - 1, s[0], h - 1 - s[1], s[0], h - 1, kLight);
    paint::fillTriangle(b, s[0], h - 1, s[0], h - 1 - s[1], s[0] + s[2], h - 1, kBright);
    put(b, s[0], h - 1 - s[1], kAccent);
  }
  return b;
}

Bitmap pipes(int w, int h) {
  Bitmap b(w, h, kTransparent);
  // The pipe fills rows h - 7 to h - 3; the next two calls brighten its top row and darken its
  // bottom row to make it look round.
  fillRect(b, 0, h - 7, w, 5, kMid);
  fillRect(b, 0, h - 7, w, 1, kBright);
  fillRect(b, 0, h - 3, w, 1, kDark);
  fillRect(b, 6, 2, 4, h - 4, kMid);  // a riser with a valve wheel
  fillRect(b, 6, 2, 1, h - 4, kBright);
  fillEllipse(b, 22, 6, 5, 5, kRed);
  // Painting with kTransparent punches a hole that turns the disc into a ring. The spokes have to
  // come after it, or it would cut them away.
  fillEllipse(b, 22, 6, 3, 3, kTransparent);
  fillRect(b, 21, 0, 3, 13, kRed);
  fillRect(b, 17, 5, 11, 3, kRed);
  fillRect(b, 20, h - 2, 5, 2, kSteelDark);
  return b;
}

Bitmap snowRocks(int w, int h) {
  Bitmap b(w, h, kTransparent);
  fillEllipse(b, 10, h - 4, 9, 6, kMid);
  fillEllipse(b, 23, h - 3, 7, 4, kLight);
  // Snow covers the rock pixels above a line near row h - 8. The roll depends on the column alone,
  // so the line is ragged but no column has gaps; right of column 16 the snow reaches down to row
  // h - 6 at least.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (b.at(x, y) != kTransparent && (y < h - 8 + roll(x, 0, 3, 3) || (x > 16 && y < h - 5))) b.at(x, y) = kAccent;
  return b;
}

// A torch on a pole, flame animated.
std::vector<Bitmap> torch(int style) {
  std::vector<Bitmap> frames;
  for (int f = 0; f < 6; ++f) {
    Bitmap b(16, 32, kTransparent);
    fillRect(b, 7, 12, 2, 20, style == kEarth ? kMid : kSteelDark);
    fillRect(b, 5, 10, 6, 3, kSteelDark);
    // The flame is built upwards from row 9 to row 1, its half width shrinking from 3 at the base
    // to 0 at the tip.
    for (int i = 0; i < 9; ++i) {
      const int halfWidth = (9 - i) / 3;
      // Only the upper four rows shift with the frame, by a column at most, so the flame flickers
      // while its base stays on the torch.
      const int sway = i > 4 ? roll(f, i, 9, 3) - 1 : 0;
      for (int dx = -halfWidth; dx <= halfWidth; ++dx)
        put(b, 8 + dx + sway, 9 - i, i < 3 && std::abs(dx) < 1 ? kPink : std::abs(dx) == halfWidth ? kRed : kOlive);
    }
    frames.push_back(b);
  }
  return frames;
}

// A crystal spire that glints from the bottom to the top.
std::vector<Bitmap> spire() {
  std::vector<Bitmap> frames;
  for (int f = 0; f < 8; ++f) {
    Bitmap b(16, 32, kTransparent);
    paint::fillTriangle(b, 2, 31, 8, 0, 8, 31, kLight);
    paint::fillTriangle(b, 8, 31, 8, 0, 14, 31, kBright);
    paint::line(b, 8, 0, 8, 31, kAccent);
    // The glint is one row, 4 rows higher in each frame: row 31 in frame 0, row 3 in frame 7.
    // Testing for transparency keeps it inside the spire's outline.
    for (int x = 0; x < 16; ++x)
      if (b.at(x, 31 - f * 4) != kTransparent) b.at(x, 31 - f * 4) = kAccent;
    frames.push_back(b);
  }
  return frames;
}

// A lamp post whose lamp blinks.
std::vector<Bitmap> lamp() {
  std::vector<Bitmap> frames;
  for (int f = 0; f < 4; ++f) {
    Bitmap b(16, 32, kTransparent);
    fillRect(b, 7, 6, 2, 26, kGrey);
    fillRect(b, 4, 29, 8, 3, kSteelDark);
    fillRect(b, 4, 1, 8, 6, kSteelDark);
    // Lit in frames 0 and 1, dark in 2 and 3; the highlight below appears only while lit.
    fillRect(b, 5, 2, 6, 4, f < 2 ? kOlive : kBrick);
    if (f < 2) put(b, 6, 3, kPink);
    frames.push_back(b);
  }
  return frames;
}

Bitmap snowman() {
  Bitmap b(16, 32, kTransparent);
  fillEllipse(b, 8, 25, 7, 6, kAccent);
  fillEllipse(b, 8, 14, 5, 5, kAccent);
  fillEllipse(b, 8, 6, 4, 4, kAccent);
  // Starts right of the centre column 8 and recolours only kAccent pixels, so the background stays
  // transparent.
  for (int y = 0; y < 32; ++y)
    for (int x = 9; x < 16; ++x)
      if (b.at(x, y) == kAccent && roll(x, y, 4, 3) == 0) b.at(x, y) = kBright;  // shade on the right
  fillRect(b, 4, 0, 9, 2, kBlack);                                               // hat
  fillRect(b, 6, -3, 5, 3, kBlack);
  put(b, 6, 5, kBlack);
  put(b, 10, 5, kBlack);
  put(b, 8, 7, kRed);
  put(b, 8, 13, kBlack);
  put(b, 8, 16, kBlack);
  return b;
}

}  // namespace

GroundObject drawDecorationA(int style) {
  const ObjectGeometry& g = kObjectGeometry[kObjectDecorationA];
  Bitmap b;
  switch (style) {
    case kCrystal:
      b = crystals(g.width, g.height);
      break;
    case kMetal:
      b = pipes(g.width, g.height);
      break;
    case kIce:
      b = snowRocks(g.width, g.height);
      break;
    default:
      // The style is part of the seed, so styles that share the bush get different leaves and
      // flowers.
      b = bush(g.width, g.height, 17 + style);
      break;
  }
  return objectWithGeometry(kObjectDecorationA, 0, 0, {b});
}

GroundObject drawDecorationB(int style) {
  // Passed for the animated pictures; the snowman, a single frame, passes 0 instead.
  constexpr int kContinuous = 2;
  switch (style) {
    case kCrystal:
      return objectWithGeometry(kObjectDecorationB, 0, kContinuous, spire());
    case kMetal:
      return objectWithGeometry(kObjectDecorationB, 0, kContinuous, lamp());
    case kIce:
      return objectWithGeometry(kObjectDecorationB, 0, 0, {snowman()});
    default:
      return objectWithGeometry(kObjectDecorationB, 0, kContinuous, torch(style));
  }
}

}  // namespace quib::ground
