// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where everything of a ground style's description file groundNo.dat lies:
// read by loadGraphicSet, written by the kit's ground writer.

#include <array>
#include <cstddef>

#include "data/graphicset.h"

// groundNo.dat, 1056 bytes, numbers little-endian:
//      0   16 object descriptions of 28 bytes
//    448   64 terrain piece descriptions of 8 bytes
//    960   three EGA colour sets of 8 one-byte codes: play, middle, preview
//    984   three VGA colour sets of 8 colours of three 6-bit values: play, middle, preview
//
// Object description (width or height 0: not present):
//    0-1  animation type      2  start frame      3  frame count      4  width      5  height
//    6-7  frame size (bytes from one frame to the next)
//    8-9  mask offset, from each frame's image data      10-13  not read
//   14-15 trigger x / 4       16-17  (trigger y + 4) / 4
//   18    trigger width / 4   19  trigger height / 4       20  trigger effect
//   21-22 image offset of the first frame in section 1 of vgagrN.dat
//   23-24 image offset of the frame the preview shows      25-26  not read      27  sound
// Terrain piece description (width or height 0: not present):
//    0    width   1  height   2-3  image offset in section 0   4-5  mask offset in section 0   6-7  not read
// Every picture is 4 planes of width * height / 8 bytes, with a one-plane mask.
namespace quib::groundFile {

constexpr int kPlanes = 4;

constexpr size_t kObjects = 0;
constexpr size_t kObjectSize = 28;
constexpr size_t kObjectCount = 16;
constexpr size_t kAnimationType = 0;
constexpr size_t kStartFrame = 2;
constexpr size_t kFrameCount = 3;
constexpr size_t kObjectWidth = 4;
constexpr size_t kObjectHeight = 5;
constexpr size_t kFrameSize = 6;
constexpr size_t kObjectMask = 8;
constexpr size_t kTriggerX = 14;
constexpr size_t kTriggerY = 16;
constexpr size_t kTriggerWidth = 18;
constexpr size_t kTriggerHeight = 19;
constexpr size_t kTriggerEffect = 20;
constexpr size_t kObjectImage = 21;
constexpr size_t kPreviewImage = 23;
constexpr size_t kSound = 27;
// Trigger areas are stored in units of 4 pixels, y shifted by one unit.
constexpr int kTriggerUnit = 4;
constexpr int kTriggerYBias = 4;

constexpr size_t kPieces = 448;
constexpr size_t kPieceSize = 8;
constexpr size_t kPieceCount = 64;
constexpr size_t kPieceWidth = 0;
constexpr size_t kPieceHeight = 1;
constexpr size_t kPieceImage = 2;
constexpr size_t kPieceMask = 4;

constexpr size_t kColourSets = 3;  // play, middle, preview
constexpr size_t kEga = 960;
constexpr size_t kEgaSetSize = 8;
constexpr size_t kVga = 984;
constexpr size_t kVgaSetSize = 24;

static_assert(kObjectCount == std::tuple_size_v<decltype(GraphicSet::objectInfo)>);
static_assert(kPieceCount == std::tuple_size_v<decltype(GraphicSet::terrainInfo)>);
static_assert(kPieces == kObjects + kObjectCount * kObjectSize);
static_assert(kEga == kPieces + kPieceCount * kPieceSize);
static_assert(kVga == kEga + kColourSets * kEgaSetSize);
static_assert(kVga + kColourSets * kVgaSetSize == kGroundFileSize);

}  // namespace quib::groundFile
