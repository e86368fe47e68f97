// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fixtures that tests build for themselves: patterned pictures, small ground
// styles and levels in memory, and a complete synthetic data folder written
// with the file-format writers. Everything is deterministic.

#include <string>
#include <vector>

#include "data/bitmap.h"
#include "data/graphicset.h"
#include "data/level.h"
#include "data/maindata.h"
#include "data/whole_ground.h"
#include "kit/writers/writers.h"
#include "support/temp_dir.h"

namespace quib::test {

// A width x height picture of values 0..values-1 in an irregular pattern
// (so bit-order mistakes show); with `holes`, every fifth pixel is 255.
Bitmap patternBitmap(int width, int height, int seed, int values, bool holes);

// A width x height picture of one value.
inline Bitmap solidBitmap(int width, int height, uint8_t value) { return Bitmap(width, height, value); }

// A ground style with pieces 0..6 and objects 0, 1, 2 and 4 (3 and the
// others absent):
//   piece 0: 16x8, piece 1: 32x16, piece 2: 8x8, piece 3: 64x8 (patterns with holes),
//   piece 4: 24x16 pattern, piece 5: 8x16 with holes, piece 6: 16x16 solid 3.
//   object 0 (exit):     2 frames 32x16, preview frame 1;
//   object 1 (entrance): 1 frame 16x16;
//   object 2:            4 frames 16x8, preview frame 2, trap (effect 4, sound 7);
//   object 4:            3 frames 24x8, preview frame 5 (beyond the frames: shows frame 0).
// Colours differ with `seed`.
GroundStyle smallGroundStyle(int seed);

// A GraphicSet straight in memory: piece k is pieces[k], object k has the
// single frame objectFrames[k] (an empty bitmap leaves the slot absent).
GraphicSet graphicSetOf(const std::vector<Bitmap>& pieces, const std::vector<Bitmap>& objectFrames = {});

// A 960x160 special-set picture of 255 and 9..15; its colours as 6-bit values.
Bitmap specialPicture(int seed);
std::array<uint8_t, 24> specialColours(int seed);

// A MainData in which every picture has its place's size and a pattern that
// already went through the loader's processing (so writing and loading it
// gives it back unchanged).
MainData patternMainData();

// True when both hold the same pictures at every place of main.dat.
bool sameMainData(const MainData& a, const MainData& b);

// Synthetic level k (0..79) of the data folder below: a floor of piece 6,
// a few other pieces (some flipped, one erasing, one do-not-overwrite),
// entrance and exit, a flipped trap, an inert object, two steel areas,
// title "SYNTH " + k. Graphic set k % 2; record 10 uses special set 0
// (specialSetNumber 1).
Level syntheticLevel(int k);

// The odd-table variant of record k: other counters, skills and title "ODD " + k.
Level syntheticOddLevel(int k);

// Writes a complete data folder into dir (which must exist): level000.dat to
// level009.dat (8 records each, record k = syntheticLevel(k)), oddtable.dat
// (entry k = syntheticOddLevel(k)), main.dat (patternMainData), ground0o.dat,
// vgagr0.dat, ground1o.dat, vgagr1.dat (smallGroundStyle(0) and (1)) and
// vgaspec0.dat (specialPicture(0)).
void writeDataFolder(const std::string& dir);

}  // namespace quib::test
