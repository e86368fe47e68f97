// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by the drawing of the ground styles: colour roles and materials.

#include <cstdint>

#include "kit/writers/writers.h"

namespace quib::ground {

// Pixel values as the level palette shows them: 0..6 are fixed colours, 8..15
// the style's own eight. Every style orders its colours by these roles.
enum Colour : uint8_t {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kPink = 3,
  kOlive = 4,
  kRed = 5,
  kGrey = 6,
  kBrick = 8,  // also the builders' bricks
  kDark = 9,   // material ramp, darkest to brightest
  kMid = 10,
  kLight = 11,
  kBright = 12,
  kAccent = 13,  // grass, mortar, glint, hazard paint, snow
  kSteelLight = 14,
  kSteelDark = 15,
};

enum Style : int { kEarth, kBricks, kCrystal, kMetal, kIce };

// How a shape's top is finished. Levels stack blocks and columns into solid
// ground, where a dressed top (grass, snow, hazard paint) would show as a
// stripe across the floor, so those are drawn plain: their material repeats
// every kCourse rows down from their top edge and looks the same at every
// depth. Hills, ramps, arches, walkways and objects stand free and are dressed.
enum class Top { Plain, Dressed };
constexpr int kCourse = 16;

// Fills every non-transparent pixel of `shape` with the style's material; a
// dressed shape is shaded by each pixel's distance to its top and bottom.
void texture(Bitmap& shape, int style, uint32_t seed, Top top = Top::Dressed);

// Riveted steel plates, the same in every style.
Bitmap steelPlate(int width, int height);

// Objects of the style, indexed by object id.
void drawObjects(std::array<GroundObject, 16>& objects, int style);

enum class TrapKind { Crusher, Spikes, Jaws, Zapper };
GroundObject drawTrap(TrapKind kind, int style);

GroundObject drawDecorationA(int style);
GroundObject drawDecorationB(int style);

// An object slot with the shared geometry of `id` and its frames.
GroundObject objectWithGeometry(int id, int triggerEffect, int animationType, std::vector<Bitmap> frames);

}  // namespace quib::ground
