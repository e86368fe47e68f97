// SPDX-License-Identifier: GPL-3.0-or-later
// The exit, entrance, water, fire and one-way arrows of every ground style.

#include <algorithm>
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

// A small flickering flame with its foot at (x, y).
void flame(Bitmap& b, int x, int y, int frame, uint32_t seed) {
  // Only the tip sways, and the side pixels stop two rows below it, which makes the taper: at
  // height 4, rows 0 and 1 are three pixels wide and rows 2 and 3 a single pixel.
  const int height = 3 + roll(frame, 0, seed, 3);
  for (int i = 0; i < height; ++i) {
    const int sway = i == height - 1 ? roll(frame, i, seed + 1, 3) - 1 : 0;
    const uint8_t c = i == 0 ? kPink : i < height - 1 ? kOlive : kRed;
    put(b, x + sway, y - i, c);
    if (i < height - 2) {
      put(b, x - 1, y - i, kRed);
      put(b, x + 1, y - i, kRed);
    }
  }
}

std::vector<Bitmap> exitFrames(int style) {
  const ObjectGeometry& g = kObjectGeometry[kObjectExit];
  // A gateway of the style's own material: two pillars under a gabled lintel.
  Bitmap frame(g.width, g.height, kTransparent);
  // The silhouette is laid down in colour 0, which only has to differ from kTransparent because
  // texture paints over it. The doorway and sill must come after texture, or it would recolour
  // them.
  fillRect(frame, 5, 8, 9, 22, 0);
  fillRect(frame, 34, 8, 9, 22, 0);
  fillRect(frame, 1, 5, 46, 6, 0);
  paint::fillTriangle(frame, 4, 5, 43, 5, 24, 0, 0);
  texture(frame, style, 0xE417);
  fillRect(frame, 14, 11, 20, 19, kBlack);
  fillRect(frame, 2, 30, 44, 2, kSteelDark);  // the sill where trudgels stand
  fillRect(frame, 2, 30, 44, 1, kGrey);
  std::vector<Bitmap> frames;
  constexpr int kFrames = 8;
  for (int f = 0; f < kFrames; ++f) {
    Bitmap b = frame;
    // Light beyond the door: rings that drift inwards.
    for (int y = 11; y < 30; ++y)
      for (int x = 14; x <= 33; ++x) {
        if (b.at(x, y) != kBlack) continue;
        const int dx = x - 24, dy = (y - 21) * 3 / 2;
        // Each frame moves a ring value one step closer to the centre: value 0 lies at distance 8
        // in frame 0 and at 7 in frame 1. Eight frames match the modulus of 8, so the loop has no
        // jump. Values 5 to 7 stay black.
        const int ring = (std::abs(dx) + std::abs(dy) + f) % 8;
        if (ring < 2)
          b.at(x, y) = kPink;
        else if (ring < 4)
          b.at(x, y) = kOlive;
        else if (ring == 4)
          b.at(x, y) = kBrick;
      }
    flame(b, 3, 4, f, 11);
    flame(b, 44, 4, f + 3, 12);
    frames.push_back(b);
  }
  return frames;
}

std::vector<Bitmap> entranceFrames(int style) {
  const ObjectGeometry& g = kObjectGeometry[kObjectEntrance];
  Bitmap housing(g.width, g.height, kTransparent);
  fillRect(housing, 2, 0, 44, 12, 0);
  fillRect(housing, 5, 12, 38, 1, 0);
  texture(housing, style, 0x5A7C);
  for (int x = 2; x < 46; ++x) housing.at(x, 0) = kSteelLight;  // a steel rim holds the hatch
  for (int x = 2; x < 46; ++x) housing.at(x, 11) = kSteelDark;
  fillRect(housing, 9, 5, 30, 8, kBlack);  // the shaft
  constexpr int kFrames = 10;
  // Hinged at columns 9 and 38, leaves of 15 reach columns 24 and 23 when flat, so together they
  // close the shaft.
  constexpr int kDoor = 15;
  std::vector<Bitmap> frames;
  // Frame 0 is the open hatch it rests on once its one opening run is over;
  // it starts closed at frame 1 and swings open over frames 1..9.
  for (int f = 0; f < kFrames; ++f) {
    Bitmap b = housing;
    // The opening run steps by 10 degrees, from 0 at frame 1 to 80 at frame 9; frame 0 supplies
    // the final 90.
    const int angle = f == 0 ? 90 : (f - 1) * 90 / (kFrames - 1);
    const int dx = kDoor * paint::cos256(angle) / 256, dy = kDoor * paint::sin256(angle) / 256;
    for (int t = 0; t < 3; ++t) {
      const uint8_t c = t == 0 ? kSteelLight : t == 1 ? kGrey : kSteelDark;
      paint::line(b, 9, 11 + t, 9 + dx, 11 + t + dy, c);
      paint::line(b, 38, 11 + t, 38 - dx, 11 + t + dy, c);
    }
    frames.push_back(b);
  }
  return frames;
}

struct Liquid {
  uint8_t foam, crest, body, deep;
};

// The metal and default liquids use one colour for crest and body, so their second row and glints
// merge into the body; these show only in crystal and ice.
Liquid liquidOf(int style) {
  switch (style) {
    case kCrystal:
      return {kAccent, kBright, kLight, kDark};
    case kMetal:
      return {kOlive, kGreen, kGreen, kSteelDark};
    case kIce:
      return {kAccent, kBright, kBlue, kDark};
    default:
      return {kSteelLight, kBlue, kBlue, kBlack};
  }
}

std::vector<Bitmap> waterFrames(int style) {
  const ObjectGeometry& g = kObjectGeometry[kObjectWater];
  const Liquid liquid = liquidOf(style);
  // Eight frames of 2 pixels shift the waves by 16, one whole wavelength, so the last frame leads
  // back into the first.
  constexpr int kFrames = 8;
  std::vector<Bitmap> frames;
  for (int f = 0; f < kFrames; ++f) {
    Bitmap b(g.width, g.height, kTransparent);
    for (int x = 0; x < g.width; ++x) {
      // Waves of 16 pixels moving right, 2 pixels a frame; the picture tiles.
      const int surface = 6 + (paint::sin256((x - 2 * f) * 360 / 16) * 3 + 384) / 512;
      // Rounding keeps the surface within rows 6 to 8: a sine of 256 gives (768 + 384) / 512 = 2,
      // and one of -256 gives -384 / 512, which truncates to 0. Rows above the surface stay
      // transparent.
      for (int y = surface; y < g.height; ++y) {
        uint8_t c = liquid.body;
        if (y == surface)
          c = liquid.foam;
        else if (y == surface + 1)
          c = liquid.crest;
        else if (y >= 12 && (x + y) % 2 == 0)
          c = liquid.deep;
        else if ((x + 3 * f + (y % 3) * 5) % 13 == 0)
          c = liquid.crest;  // glints drifting under the surface
        b.at(x, y) = c;
      }
    }
    frames.push_back(b);
  }
  return frames;
}

std::vector<Bitmap> fireFrames(int style) {
  const ObjectGeometry& g = kObjectGeometry[kObjectFire];
  constexpr int kFrames = 8;
  constexpr int kGround = 28;
  Bitmap grate(g.width, g.height, kTransparent);
  fillRect(grate, 2, kGround - 2, 28, 6, 0);
  texture(grate, style, 0xF1E);
  for (int x = 4; x < 28; ++x)
    for (int y = kGround - 2; y < kGround; ++y) grate.at(x, y) = roll(x, y, 7, 3) == 0 ? kOlive : kRed;  // embers
  std::vector<Bitmap> frames;
  for (int f = 0; f < kFrames; ++f) {
    Bitmap b = grate;
    for (int x = 3; x < 29; ++x) {
      // The limit is 22 in the middle columns and 6 at columns 3 and 28, where 25 * 2 / 3 = 16 is
      // taken off.
      const int envelope = 22 - std::abs(2 * x - 31) * 2 / 3;
      const int height = std::max(2, envelope * (160 + paint::smoothNoise(x, 0, 4, 100 + f)) / 416);
      for (int i = 0; i < height; ++i) {
        const int y = kGround - 2 - i;
        if (i > height * 2 / 3 && roll(x, y, 200 + f, 3) == 0) continue;  // ragged tips
        // Scaling by the column's own height gives short and tall columns the same bands: at
        // height 8, rows 0 to 2 are pink, 3 and 4 olive, and the rest red.
        const int level = i * 16 / height;
        b.at(x, y) = level < 5 ? kPink : level < 10 ? kOlive : kRed;
      }
    }
    frames.push_back(b);
  }
  return frames;
}

// Chevrons scrolling the way the wall lets diggers through.
std::vector<Bitmap> oneWayFrames(bool left) {
  const ObjectGeometry& g = kObjectGeometry[kObjectOneWayLeft];
  constexpr int kFrames = 4;
  std::vector<Bitmap> frames;
  for (int f = 0; f < kFrames; ++f) {
    Bitmap b(g.width, g.height, kTransparent);
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x) {
        const int u = left ? x + 2 * f : g.width - 1 - x + 2 * f;  // distance along the arrow
        // The offset is 0 on the middle row of each 16 and grows to 8 at the top row, so the arms
        // trail behind the tip.
        const int v = std::abs(y % 16 - 8);
        // At the top row u - v can be -8, and % keeps the sign in C++; adding 16 before the second
        // % turns that into 8.
        const int phase = ((u - v) % 16 + 16) % 16;
        if (phase < 3)
          b.at(x, y) = kSteelLight;
        else if (phase == 3)
          b.at(x, y) = kGrey;
      }
    frames.push_back(b);
  }
  return frames;
}

}  // namespace

GroundObject objectWithGeometry(int id, int triggerEffect, int animationType, std::vector<Bitmap> frames) {
  const ObjectGeometry& g = kObjectGeometry[id];
  GroundObject object;
  object.animationType = animationType;
  object.triggerX = g.triggerX;
  object.triggerY = g.triggerY;
  object.triggerWidth = g.triggerWidth;
  object.triggerHeight = g.triggerHeight;
  object.triggerEffect = triggerEffect;
  object.frames = std::move(frames);
  return object;
}

void drawObjects(std::array<GroundObject, 16>& objects, int style) {
  constexpr int kContinuous = 2;
  objects[kObjectExit] = objectWithGeometry(kObjectExit, 1, kContinuous, exitFrames(style));
  objects[kObjectEntrance] = objectWithGeometry(kObjectEntrance, 0, 0, entranceFrames(style));
  // Frame 0 of the entrance is the open hatch, so starting there would skip the closed state.
  objects[kObjectEntrance].startFrame = 1;
  objects[kObjectEntrance].previewFrame = 1;
  objects[kObjectWater] = objectWithGeometry(kObjectWater, 5, kContinuous, waterFrames(style));
  objects[kObjectFire] = objectWithGeometry(kObjectFire, 6, kContinuous, fireFrames(style));
  // Rows follow the Style enum and are indexed without a check, so style must be 0 to 4;
  // drawGroundStyle tests the range before it calls this.
  constexpr TrapKind kTraps[5][2] = {
      {TrapKind::Jaws, TrapKind::Crusher},  {TrapKind::Crusher, TrapKind::Spikes},
      {TrapKind::Zapper, TrapKind::Spikes}, {TrapKind::Crusher, TrapKind::Zapper},
      {TrapKind::Spikes, TrapKind::Jaws},
  };
  // Entries line up with kTraps and belong to the slot, not the kind: the crusher has sound 7 in
  // kEarth but 9 in kBricks.
  constexpr int kTrapSounds[5][2] = {{6, 7}, {9, 11}, {14, 15}, {6, 9}, {7, 11}};
  for (int k = 0; k < 2; ++k) {
    GroundObject trap = drawTrap(kTraps[style][k], style);
    trap.sound = kTrapSounds[style][k];
    // The second trap lands in kObjectTrapA + 1, so kObjectTrapB, which LevelBuilder::trap places,
    // has to be the next id.
    objects[kObjectTrapA + k] = std::move(trap);
  }
  objects[kObjectOneWayLeft] = objectWithGeometry(kObjectOneWayLeft, 7, kContinuous, oneWayFrames(true));
  objects[kObjectOneWayRight] = objectWithGeometry(kObjectOneWayRight, 8, kContinuous, oneWayFrames(false));
  objects[kObjectDecorationA] = drawDecorationA(style);
  objects[kObjectDecorationB] = drawDecorationB(style);
}

}  // namespace quib::ground
