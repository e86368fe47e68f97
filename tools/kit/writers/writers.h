// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writers of the game's picture and ground formats: the inverse of the
// loaders in src/data (whose own writers, of DAT containers and level
// records, the editor shares). The free data set and the tests build their
// files with them.

#include <array>
#include <vector>

#include "data/bitmap.h"
#include "data/dat.h"
#include "data/graphicset.h"
#include "data/ground_layout.h"
#include "data/level_record.h"
#include "data/maindata.h"
#include "data/whole_ground_layout.h"

namespace quib {

// `planes` bit planes of the bitmap's low bits (255 is written as 0), each
// width*height/8 bytes (rounded up), plane 0 first.
Bytes encodePlanar(const Bitmap& bitmap, int planes);

// One plane: bit set where the pixel is not 255.
Bytes encodeMask(const Bitmap& bitmap);

// Run-length stream of the special sets: parts separated by control byte 128.
Bytes encodeSpecialRle(const std::vector<Bytes>& parts);

// The vgaspecN.dat container of a 960 by 160 picture (values 0 or 9..15,
// 255 counts as 0) with its eight colours as 6-bit VGA values.
Bytes writeSpecialSet(const Bitmap& picture, const std::array<uint8_t, specialSection::kColoursSize>& vgaColours);

// One object of a ground style: its description fields and its frames
// (all of one size; width * height a multiple of 8).
struct GroundObject {
  int animationType = 0;
  int startFrame = 0;
  int triggerX = 0;  // in the file's units: pixels / 4
  int triggerY = 0;  // file units: (pixels + 4) / 4
  int triggerWidth = 0;
  int triggerHeight = 0;
  int triggerEffect = 0;
  int previewFrame = 0;
  int sound = 0;
  std::vector<Bitmap> frames;  // empty: the slot is not present
};

// A whole ground style: up to 16 objects, up to 64 pieces, the colour sets
// as the file stores them (EGA codes and 6-bit VGA values).
struct GroundStyle {
  std::array<GroundObject, groundFile::kObjectCount> objects;
  std::array<Bitmap, groundFile::kPieceCount> pieces;  // width 0: not present; width * height a multiple of 8
  std::array<std::array<uint8_t, groundFile::kEgaSetSize>, groundFile::kColourSets> ega{};
  std::array<std::array<uint8_t, groundFile::kVgaSetSize>, groundFile::kColourSets> vga{};  // play, middle, preview
};

struct GroundFiles {
  Bytes ground;  // groundNo.dat, 1056 bytes
  Bytes vgagr;   // vgagrN.dat, two sections
};

GroundFiles writeGraphicSet(const GroundStyle& style);

// main.dat's seven sections holding every picture of `data` at its place
// (pictures are encoded after the processing their loader applies: in Z
// pictures 255 is written as 0, in L pictures only 8..15 survive).
Bytes writeMainData(const MainData& data);

}  // namespace quib
