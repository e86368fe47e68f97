// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's moving parts: the twinkles that flash now and then over the logo
// and the signs, and the credits scroller's strip and turning end wheels.

#include <array>

#include "kit/freedata/main_art_board.h"
#include "kit/freedata/main_art_parts.h"
#include "kit/freedata/paint.h"

namespace quib::mainart {

namespace {

using namespace menu;

constexpr int kBlinkWidth = 32, kBlinkHeight = 12, kBlinkFrames = 8;

// Which picture each blink animation flashes over, and where in it: the
// menu draws animations 0..2 over the logo and 3 and 5 over the play and
// code signs; 4 and 6 belong to the sound and help signs.
struct BlinkSite {
  enum Picture { Logo, Sign } picture;
  int sign;
  int x, y;
};
constexpr std::array<BlinkSite, 7> kBlinkSites = {{
    {BlinkSite::Logo, 0, 24, 39},
    {BlinkSite::Logo, 0, 248, 37},
    {BlinkSite::Logo, 0, 488, 30},
    {BlinkSite::Sign, 0, 38, 12},
    {BlinkSite::Sign, 2, 38, 12},
    {BlinkSite::Sign, 1, 39, 12},
    {BlinkSite::Sign, 5, 39, 12},
}};

// A four-pointed star that grows and shrinks, over a copy of what lies beneath
// (blink frames are drawn opaque).
Frames blinkFrames(const Bitmap& under, const BlinkSite& site, int index) {
  static constexpr int kArm[kBlinkFrames] = {1, 2, 4, 5, 5, 4, 2, 1};
  const int cx = 8 + (index * 5) % 16, cy = 5 + index % 2;
  Frames frames;
  for (int f = 0; f < kBlinkFrames; ++f) {
    Bitmap frame(kBlinkWidth, kBlinkHeight, 0);
    for (int y = 0; y < kBlinkHeight; ++y)
      for (int x = 0; x < kBlinkWidth; ++x) frame.at(x, y) = under.at(site.x + x, site.y + y);
    const int arm = kArm[f];
    paint::line(frame, cx - arm * 2, cy, cx + arm * 2, cy, kGrey);
    paint::line(frame, cx, cy - arm, cx, cy + arm, kGrey);
    if (arm >= 4) {
      paint::line(frame, cx - 2, cy - 2, cx + 2, cy + 2, kPaleLavender);
      paint::line(frame, cx - 2, cy + 2, cx + 2, cy - 2, kPaleLavender);
    }
    paint::put(frame, cx, cy, arm >= 2 ? kYellow : kGrey);
    frames.push_back(std::move(frame));
  }
  return frames;
}

// The strip behind the credits: a rail along the top and bottom rows, a deep
// blue band between them with room above and below the menu font's ink.
// `x` is the column within a 16-pixel period.
uint8_t stripColour(int x, int y) {
  if (y == 0 || y == 15) return (x % 16 == 8) ? kYellow : kGrey;
  return kDeepBlue;
}

// A toothed wheel at the strip's end, turning towards the strip: eight teeth,
// so a quarter turn over the 16 frames loops without a jump.
Bitmap scrollerEnd(int frame, bool left) {
  Bitmap end(48, 16, 0);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 48; ++x) end.at(x, y) = stripColour(x, y);
  const int cx = left ? 8 : 39, cy = 8;
  paint::fillRect(end, left ? 0 : 32, 0, 16, 16, 0);
  paint::fillRect(end, left ? 14 : 31, 1, 3, 14, kGrey);
  const int turn = (left ? 1 : -1) * frame * 90 / 16;
  paint::fillEllipse(end, cx, cy, 5, 5, kYellow);
  for (int k = 0; k < 8; ++k) {
    const int a = turn + 45 * k;
    for (int w = -6; w <= 6; w += 6) {
      const int aa = a + w;
      paint::line(end, cx, cy, cx + paint::cos256(aa) * 7 / 256, cy - paint::sin256(aa) * 7 / 256, kYellow);
    }
  }
  paint::fillEllipse(end, cx, cy, 2, 2, kBrown);
  paint::put(end, cx + paint::cos256(turn) * 4 / 256, cy - paint::sin256(turn) * 4 / 256, kDarkBrown);
  return end;
}

}  // namespace

void drawMenuMotion(MainData& data) {
  for (size_t k = 0; k < kBlinkSites.size(); ++k) {
    const BlinkSite& site = kBlinkSites[k];
    const Bitmap& under = site.picture == BlinkSite::Logo ? data.logo : data.menuSigns[static_cast<size_t>(site.sign)];
    data.blinkAnims[k] = blinkFrames(under, site, static_cast<int>(k));
  }
  data.scrollerLeft.clear();
  data.scrollerRight.clear();
  for (int f = 0; f < 16; ++f) {
    data.scrollerLeft.push_back(scrollerEnd(f, true));
    data.scrollerRight.push_back(scrollerEnd(f, false));
  }
  data.scrollerTile = Bitmap(16, 16, 0);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) data.scrollerTile.at(x, y) = stripColour(x, y);
}

}  // namespace quib::mainart
