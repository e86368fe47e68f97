// SPDX-License-Identifier: GPL-3.0-or-later
// The shapes the tools cut out of the terrain (value 1: erase).

#include <algorithm>

#include "kit/freedata/main_art_parts.h"

namespace quib::mainart {

namespace {

Bitmap maskFrame(MaskId id) { return Bitmap(maskSpec(id).width, maskSpec(id).height, kTransparent); }

// The basher's tunnel face ahead of its foot column 8, rows 1..9 in full so
// that its 5-pixel steps leave a clean passage; each of the four frames is
// one band of the fist's sweep from top to bottom.
Frames bashFrames() {
  Frames frames;
  for (int k = 0; k < 4; ++k) {
    Bitmap frame = maskFrame(MaskId::BashRight);
    for (int y = 2 * k; y <= 2 * k + 3 && y < frame.height; ++y)
      for (int x = 8; x < 16; ++x) {
        const bool corner = (y == 0 && (x < 9 || x > 13)) || (x == 15 && (y < 2 || y > 8));
        if (!corner) frame.at(x, y) = 1;
      }
    frames.push_back(std::move(frame));
  }
  return frames;
}

// The miner's cut: a face sloping down ahead (one row per two columns), ten
// rows deep; frame 0 is the upper part of the stroke, frame 1 the lower one,
// which ends on the miner's new foot row and leaves the ground it steps on.
Frames mineFrames() {
  Frames frames;
  for (int k = 0; k < 2; ++k) {
    Bitmap frame = maskFrame(MaskId::MineRight);
    for (int x = 7; x < 16; ++x) {
      const int ceiling = 2 + std::max(0, x - 8) / 2;
      const int top = k == 0 ? ceiling : ceiling + 5;
      const int bottom = k == 0 ? ceiling + 7 : 12;
      for (int y = top; y <= bottom && y < frame.height; ++y) frame.at(x, y) = 1;
    }
    frames.push_back(std::move(frame));
  }
  return frames;
}

// The crater: an ellipse filling the 16 by 22 frame.
Bitmap explosionFrame() {
  Bitmap frame = maskFrame(MaskId::Explosion);
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      const int dx = 2 * x - 15, dy = 2 * y - 21;
      if (dx * dx * 121 + dy * dy * 64 <= 4 * 64 * 121) frame.at(x, y) = 1;
    }
  return frame;
}

}  // namespace

void drawMasks(MainData& data) {
  const auto at = [&](MaskId id) -> Frames& { return data.masks[static_cast<size_t>(id)]; };
  at(MaskId::BashRight) = bashFrames();
  at(MaskId::BashLeft) = mirroredFrames(at(MaskId::BashRight));
  at(MaskId::MineRight) = mineFrames();
  at(MaskId::MineLeft) = mirroredFrames(at(MaskId::MineRight));
  at(MaskId::Explosion) = Frames{explosionFrame()};
}

}  // namespace quib::mainart
