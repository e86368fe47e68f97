#include <algorithm>
#include <cstdio>
#include <string>

#include "data/terrain.h"
#include "frontend/access_code.h"
#include "frontend/frontend.h"
#include "frontend/menu_draw.h"
#include "frontend/texts.h"

namespace quib {

namespace {

constexpr int kScrollerTop = 334;
constexpr int kScrollerLeft = 48;
constexpr int kScrollerRight = 591;
constexpr int kCreditTicks = 600;
constexpr int kLastLevel = 119;

// Copies the bitmap's non-transparent pixels (or colour 0 for a shadow) into
// `target`, only within the columns clipLeft..clipRight.
void blitClipped(Bitmap& target, const Bitmap& bitmap, int x, int y, bool shadow, int clipLeft, int clipRight) {
  const int left = std::max({0, clipLeft, x});
  const int right = std::min({target.width - 1, clipRight, x + bitmap.width - 1});
  const int top = std::max(0, y);
  const int bottom = std::min(target.height - 1, y + bitmap.height - 1);
  for (int ty = top; ty <= bottom; ++ty) {
    const uint8_t* src = &bitmap.pixels[static_cast<size_t>(ty - y) * bitmap.width];
    uint8_t* dst = &target.pixels[static_cast<size_t>(ty) * target.width];
    for (int tx = left; tx <= right; ++tx) {
      const uint8_t p = src[tx - x];
      if (p != kTransparent) dst[tx] = shadow ? 0 : p;
    }
  }
}

// The menu font's glyph for a character, or null.
const Bitmap* menuGlyph(const Frames& font, char c) {
  const int code = static_cast<unsigned char>(c);
  if (code < 33 || code > 126) return nullptr;
  const size_t index = static_cast<size_t>(code - 33);
  return index < font.size() ? &font[index] : nullptr;
}

void drawText(Bitmap& target, const Frames& font, int x, int y, const std::string& text, int clipLeft, int clipRight) {
  for (size_t n = 0; n < text.size(); ++n) {
    if (const Bitmap* glyph = menuGlyph(font, text[n])) {
      // A glyph is a 16 by 16 cell; larger pictures are cut to it.
      const int cellLeft = x + 16 * static_cast<int>(n);
      blitClipped(target, *glyph, cellLeft, y, false, std::max(clipLeft, cellLeft), std::min(clipRight, cellLeft + 15));
    }
  }
}

const Bitmap* frameOf(const Frames& frames, size_t index) { return index < frames.size() ? &frames[index] : nullptr; }

std::string format(const char* pattern, int value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

}  // namespace

int resultMessage(int saved, int needed) {
  if (saved == 100) return 8;
  if (saved == 0) return 0;
  if (saved < needed / 2) return 1;
  if (saved < needed - 5) return 2;
  if (saved < needed - 1) return 3;
  if (saved == needed - 1) return 4;
  if (saved == needed) return 5;
  if (saved < needed + 20) return 6;
  return 7;
}

void Frontend::drawMenuBackground() {
  const Bitmap& tile = mainData.background;
  if (tile.width <= 0 || tile.height <= 0) return;
  for (int y = 0; y < kMenuHeight; ++y) {
    const uint8_t* src = &tile.pixels[static_cast<size_t>(y % tile.height) * tile.width];
    uint8_t* dst = &menuScreen.pixels[static_cast<size_t>(y) * kMenuWidth];
    for (int x = 0; x < kMenuWidth; x += tile.width) std::copy_n(src, std::min(tile.width, kMenuWidth - x), dst + x);
  }
}

void Frontend::blitMenu(const Bitmap& bitmap, int x, int y, bool shadow) {
  blitClipped(menuScreen, bitmap, x, y, shadow, 0, kMenuWidth - 1);
}

void Frontend::drawMenuText(int x, int y, const std::string& text) {
  drawText(menuScreen, mainData.menuFont, x, y, text, 0, kMenuWidth - 1);
}

void Frontend::drawMenuTextCentered(int y, const std::string& text) {
  const std::string shown = text.substr(0, 40);
  drawMenuText((kMenuWidth - 16 * static_cast<int>(shown.size())) / 2, y, shown);
}

void Frontend::drawMenu() {
  blitMenu(mainData.logo, 0, 20, true);
  blitMenu(mainData.logo, 8, 10, false);
  constexpr std::array<std::array<int, 2>, 6> kSigns{
      {{68, 120}, {196, 120}, {324, 120}, {452, 120}, {196, 197}, {324, 197}}};
  for (size_t i = 0; i < kSigns.size(); ++i) blitMenu(mainData.menuSigns[i], kSigns[i][0] - 8, kSigns[i][1] + 8, true);
  for (size_t i = 0; i < kSigns.size(); ++i) blitMenu(mainData.menuSigns[i], kSigns[i][0], kSigns[i][1], false);
  if (audio.musicEnabled) {
    blitMenu(mainData.musicSymbol, 351, 146, false);
  } else if (audio.sfxEnabled) {
    blitMenu(mainData.effectsSymbol, 351, 146, false);
  }
  blitMenu(mainData.ratingSigns[static_cast<size_t>(3 - std::clamp(rating, 0, 3))], 486, 145, false);
  for (const Blink& b : blinks) {
    if (b.timer < -16 || b.timer > -1) continue;
    if (b.anim < 0 || static_cast<size_t>(b.anim) >= mainData.blinkAnims.size()) continue;
    if (const Bitmap* frame = frameOf(mainData.blinkAnims[b.anim], static_cast<size_t>((-b.timer - 1) / 2))) {
      blitMenu(*frame, b.x, b.y, false);
    }
  }
  drawExtraSigns();
  drawScroller();
}

void Frontend::drawScroller() {
  const size_t f = static_cast<size_t>((menuFrame / 4) % 16);
  if (const Bitmap* left = frameOf(mainData.scrollerLeft, f)) blitMenu(*left, 0, kScrollerTop, false);
  if (const Bitmap* right = frameOf(mainData.scrollerRight, f)) {
    blitClipped(menuScreen, *right, 592, kScrollerTop, false, 592, 592 + 47);
  }
  for (int x = kScrollerLeft - menuFrame % 16; x <= kScrollerRight; x += 16) {
    blitClipped(menuScreen, mainData.scrollerTile, x, kScrollerTop, false, kScrollerLeft, kScrollerRight);
  }
  const std::string line = kCredits[static_cast<size_t>((menuFrame / kCreditTicks) % 8)];
  const int t = menuFrame % kCreditTicks;
  const int w = 16 * static_cast<int>(line.size());
  const int c = (544 - w) / 2;
  int x = c + 48;
  if (t < 150) {
    x = 592 - (544 - c) * t / 150;
  } else if (t >= 450) {
    x = c + 48 - (t - 450) * (c + w) / 150;
  }
  drawText(menuScreen, mainData.menuFont, x, kScrollerTop, line, kScrollerLeft, kScrollerRight);
}

void Frontend::drawPreview() {
  const Level& l = currentLevel;
  drawMenuTextCentered(100, format("Level %d", levelNumber + 1) + "  " + l.title);
  drawMenuTextCentered(140, format("Number of Trudgels %d", l.trudgelCount));
  drawMenuTextCentered(160, format("%d%% To Be Saved", l.trudgelCount ? l.saveCount * 100 / l.trudgelCount : 0));
  drawMenuTextCentered(180, format("Release Rate %d", l.releaseRate));
  drawMenuTextCentered(200, format("Time %d Minute", l.timeLimit) + (l.timeLimit == 1 ? "" : "s"));
  drawMenuTextCentered(220, std::string("Rating  ") + ratingName(rating));
  drawMenuTextCentered(272, "Press mouse button to continue");
}

void Frontend::drawPreviewStrip(uint32_t* image) {
  if (!graphicSet) return;
  const Bitmap picture = renderLevelPreview(currentLevel, *graphicSet, specialSet.get());
  const std::array<uint32_t, 16> colours =
      packPalette(levelPalette(specialSet ? specialSet->colours : graphicSet->vgaPreview));
  for (int i = 0; i < 64; ++i) {
    const int py = i * 160 / 64;
    if (py >= picture.height) break;
    uint32_t* dst = image + static_cast<size_t>(16 + i) * kMenuWidth;
    for (int j = 0; j < kMenuWidth; ++j) {
      const int px = j * 1600 / 640;
      if (px < picture.width) dst[j] = colours[picture.at(px, py) & 15];
    }
  }
}

void Frontend::drawResult() {
  const int s = result.savedPercent;
  const int n = result.neededPercent;
  const int g = 30 * rating + levelNumber;
  const bool goesOn = result.passed && g < kLastLevel;
  drawMenuTextCentered(16, result.timeUp ? "Your time is up!" : "All trudgels accounted for.");
  drawMenuTextCentered(56, format("You rescued %d%%", s));
  drawMenuTextCentered(72, format("You needed  %d%%", n));
  if (result.passed && g >= kLastLevel) {
    drawMenuTextCentered(112, "Congratulations!");
    drawMenuTextCentered(144, "Everybody here at Vellmoor salutes you");
    drawMenuTextCentered(160, "as a MASTER Trudgels player. Not many");
    drawMenuTextCentered(176, "people will complete the Mayhem levels,");
    drawMenuTextCentered(192, "you are definitely one of the elite");
  } else {
    const auto& message = kMsg[static_cast<size_t>(resultMessage(s, n))];
    drawMenuTextCentered(112, message[0]);
    drawMenuTextCentered(128, message[1]);
    if (goesOn) {
      const std::string code = encodeAccessCode({g + 1, s, codeExtra});
      drawMenuTextCentered(176, format("Your Access Code for Level %d", (g + 1) % 30 + 1));
      drawMenuTextCentered(192, "is " + code);
    }
  }
  drawMenuTextCentered(272,
                       goesOn ? "Press left mouse button for next level" : "Press left mouse button to retry level");
  drawMenuTextCentered(304, "Press right mouse button for menu");
  drawResultButtons();
}

}  // namespace quib
