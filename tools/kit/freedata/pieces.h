// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The terrain piece catalogue shared by every ground style of the free data
// set: piece k has the same size and outline in each style, drawn in that
// style's own materials, so that levels can be designed once per shape.
// The exact solid pixels of each shape: pieceSolid() in piece_outline.h.

namespace quib {

enum class PieceShape {
  Block,       // full rectangle
  Slab,        // full rectangle, thin (a walkway)
  Column,      // tall full rectangle
  RampUp,      // right triangle rising to the right (a walkable slope)
  RampDown,    // right triangle falling to the right
  Mound,       // half ellipse, flat underside
  Boulder,     // ellipse
  Arch,        // block with a round opening at the bottom
  Steel,       // full rectangle drawn as riveted steel in every style (levels put steel areas on it)
  Decoration,  // small shape (grass tuft, crystal, bolt) for do-not-overwrite dressing
};

struct PieceSpec {
  int width;  // multiple of 8 where width * height must be a multiple of 8
  int height;
  PieceShape shape;
};

// Pieces 0..kPieceCount-1; a style draws all of them.
constexpr int kPieceCount = 32;
// clang-format off
constexpr PieceSpec kPieces[kPieceCount] = {
    {16, 8, PieceShape::Block},       // 0
    {32, 8, PieceShape::Block},       // 1
    {64, 8, PieceShape::Block},       // 2
    {32, 16, PieceShape::Block},      // 3
    {64, 16, PieceShape::Block},      // 4
    {64, 32, PieceShape::Block},      // 5
    {48, 48, PieceShape::Block},      // 6
    {64, 64, PieceShape::Block},      // 7
    {32, 4, PieceShape::Slab},        // 8
    {64, 4, PieceShape::Slab},        // 9
    {8, 32, PieceShape::Column},      // 10
    {16, 48, PieceShape::Column},     // 11
    {16, 80, PieceShape::Column},     // 12
    {32, 16, PieceShape::RampUp},     // 13: rises 16 over 32 (2 columns a pixel)
    {32, 16, PieceShape::RampDown},   // 14
    {64, 16, PieceShape::RampUp},     // 15
    {64, 16, PieceShape::RampDown},   // 16
    {64, 24, PieceShape::Mound},      // 17
    {96, 32, PieceShape::Mound},      // 18
    {32, 24, PieceShape::Boulder},    // 19
    {48, 40, PieceShape::Boulder},    // 20
    {64, 48, PieceShape::Arch},       // 21
    {16, 16, PieceShape::Steel},      // 22
    {32, 16, PieceShape::Steel},      // 23
    {64, 16, PieceShape::Steel},      // 24
    {16, 64, PieceShape::Steel},      // 25
    {16, 8, PieceShape::Decoration},  // 26
    {24, 16, PieceShape::Decoration}, // 27
    {96, 16, PieceShape::Block},      // 28
    {128, 16, PieceShape::Block},     // 29
    {128, 32, PieceShape::Block},     // 30
    {96, 64, PieceShape::Mound},      // 31
};
// clang-format on

// Object ids every ground style provides (index into its objectInfo).
enum ObjectId : int {
  kObjectExit = 0,         // trigger effect 1, animated
  kObjectEntrance = 1,     // hatch whose frames open; trudgels drop at (x + 24, y + 14)
  kObjectWater = 2,        // effect 5, animation type 2
  kObjectFire = 3,         // effect 6
  kObjectTrapA = 4,        // effect 4
  kObjectTrapB = 5,        // effect 4
  kObjectOneWayLeft = 6,   // effect 7, placed only-on-terrain
  kObjectOneWayRight = 7,  // effect 8, placed only-on-terrain
  kObjectDecorationA = 8,  // no effect
  kObjectDecorationB = 9,  // no effect
};

}  // namespace quib

namespace quib {

// Object geometry shared by every style (pixels; the trigger in the ground
// file's units: x = px / 4, y = (py + 4) / 4, sizes = px / 4).
struct ObjectGeometry {
  int width;
  int height;
  int triggerX, triggerY, triggerWidth, triggerHeight;  // file units
};

constexpr ObjectGeometry kObjectGeometry[10] = {
    {48, 32, 5, 7, 2, 2},   // exit: trigger x+20..27, y+24..31; place it with y = groundTop - 30
    {48, 24, 0, 0, 0, 0},   // entrance: trudgels appear at (x + 24, y + 14)
    {64, 16, 0, 3, 16, 2},  // water: trigger across, rows y+8..15; place with y = surface - 8
    {32, 32, 1, 6, 6, 3},   // fire: trigger x+4..27, rows y+20..31; place with y = groundTop - 28
    {32, 32, 3, 7, 2, 2},   // trap A: trigger x+12..19, rows y+24..31; place with y = groundTop - 30
    {32, 32, 3, 7, 2, 2},   // trap B: as trap A
    {32, 32, 0, 1, 8, 8},   // one-way left: trigger over the whole picture; place over terrain
    {32, 32, 0, 1, 8, 8},   // one-way right
    {32, 16, 0, 0, 0, 0},   // decoration A
    {16, 32, 0, 0, 0, 0},   // decoration B
};

}  // namespace quib
