// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where every picture of main.dat lives: one table read by the loader and the
// writer alike, so the two cannot drift apart.

#include <vector>

#include "data/maindata.h"

namespace quib {

// What the loader does to a picture right after decoding it.
enum class Processing {
  Zero,  // 0 becomes transparent
  Low,   // 0..7 become transparent, 8..15 stay
  Raw,   // kept as decoded
};

// The MainData member a picture goes into.
// clang-format off
enum class MainField {
  Anims, Masks, CountdownDigits, UnitsDigits, TensDigits, Background, Logo, MenuSigns, MusicSymbol,
  EffectsSymbol, BlinkAnims, ScrollerLeft, ScrollerRight, ScrollerTile, RatingSigns, MenuFont, Panel, PanelFont,
};
// clang-format on

struct MainPicture {
  int section;
  int offset;
  int width;
  int height;
  int planes;
  Processing processing;
  MainField field;
  int list;   // which list of Anims, Masks and BlinkAnims; 0 elsewhere
  int index;  // frame or element within the field; 0 for single bitmaps
};

// Every picture of main.dat in loading order.
const std::vector<MainPicture>& mainDataLayout();

// The bitmap of `data` that the picture fills; frame lists grow to hold it.
Bitmap& pictureIn(MainData& data, const MainPicture& picture);

// The same without growing: null when the frame list is too short.
const Bitmap* findPicture(const MainData& data, const MainPicture& picture);

// Applies the picture's processing in place.
void applyProcessing(Bitmap& bitmap, Processing processing);

}  // namespace quib
