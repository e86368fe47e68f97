// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/bitmap.h"

namespace quib {

// The creature animation slots of main.dat section 0, in file order.
// clang-format off
enum class Anim : int {
  WalkRight, JumpRight, WalkLeft, JumpLeft, Dig, ClimbRight, ClimbLeft, Drown,
  PostClimbRight, PostClimbLeft, BuildRight, BuildLeft, BashRight, BashLeft,
  MineRight, MineLeft, FallRight, FallLeft, PreFloatRight, FloatRight,
  PreFloatLeft, FloatLeft, Splat, Exit, Burn, Block, ShrugRight, ShrugLeft,
  OhNo, Explosion,
};
// clang-format on
constexpr int kAnimCount = 30;

// The terrain masks of main.dat section 1.
enum class MaskId : int { BashRight, BashLeft, MineRight, MineLeft, Explosion };
constexpr int kMaskCount = 5;

struct AnimSpec {
  const char* name;
  int offset;
  int frameCount;
  int width;
  int height;
  int planes;
};

struct MaskSpec {
  const char* name;
  int offset;
  int frameCount;
  int width;
  int height;
};

const AnimSpec& animSpec(Anim anim);
const MaskSpec& maskSpec(MaskId mask);

using Frames = std::vector<Bitmap>;

struct MainData {
  std::array<Frames, kAnimCount> anims;
  std::array<Frames, kMaskCount> masks;
  std::array<Bitmap, 10> countdownDigits;
  Bitmap panel;
  std::array<Bitmap, 10> tensDigits;
  std::array<Bitmap, 10> unitsDigits;
  Frames panelFont;  // "%", "0".."9", "-", "A".."Z"
  Bitmap background;
  Bitmap logo;
  std::array<Bitmap, 6> menuSigns;
  Bitmap musicSymbol;
  Bitmap effectsSymbol;
  std::array<Frames, 7> blinkAnims;
  Frames scrollerLeft;
  Frames scrollerRight;
  Bitmap scrollerTile;
  std::array<Bitmap, 4> ratingSigns;
  Frames menuFont;  // glyph k is character 33 + k
};

constexpr int kMainDatSections = 7;

// Reads main.dat of the data folder.
MainData loadMainData(const std::string& dataDir);

// The same from the container's bytes.
MainData loadMainData(const Bytes& container);

}  // namespace quib
