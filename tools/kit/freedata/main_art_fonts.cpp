// Every font of main.dat, all cut from the one typeface: the bomber's
// countdown digits, the panel's narrow button digits, the panel's status
// font and the menu font.

#include <string_view>

#include "kit/freedata/main_art_font.h"
#include "kit/freedata/main_art_parts.h"

namespace quib::mainart {

namespace {

constexpr uint8_t kInk = 1;

Bitmap countdownDigit(char digit) {
  Bitmap glyph(8, 8, kTransparent);
  for (int y = 0; y < kGlyphRows; ++y)
    for (int x = 0; x < kGlyphColumns; ++x)
      if (glyphInk(digit, x, y)) glyph.at(x, y) = kInk;
  return glyph;
}

// Button numbers are three pixels wide: the typeface's outer column pairs
// merged, at columns `left`..`left` + 2.
Bitmap narrowDigit(char digit, int left) {
  Bitmap glyph(8, 8, kTransparent);
  for (int y = 0; y < kGlyphRows; ++y) {
    const bool ink[3] = {glyphInk(digit, 0, y) || glyphInk(digit, 1, y), glyphInk(digit, 2, y),
                         glyphInk(digit, 3, y) || glyphInk(digit, 4, y)};
    for (int x = 0; x < 3; ++x)
      if (ink[x]) glyph.at(left + x, y) = kInk;
  }
  return glyph;
}

// Status texts: the typeface doubled in height, green with a pale top to
// each stroke, read against the panel's dark band.
Bitmap panelGlyph(char c) {
  constexpr uint8_t kGreen = 2, kPale = 3;
  Bitmap glyph(8, 16, kTransparent);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < kGlyphColumns; ++x)
      if (glyphInk(c, x, y / 2)) glyph.at(x + 1, y) = (y % 2 == 0 && !glyphInk(c, x, y / 2 - 1)) ? kPale : kGreen;
  return glyph;
}

// Menu texts: the typeface at double size, lavender fading downwards, with a
// dark shadow to the lower right so it reads on any background.
Bitmap menuGlyph(char c) {
  static constexpr uint8_t kShade[8] = {7, 7, 7, 6, 6, 5, 5, 5};  // by typeface row
  constexpr uint8_t kShadow = 3;
  Bitmap glyph(16, 16, kTransparent);
  const auto ink = [&](int x, int y) { return glyphInk(c, (x - 2) / 2, y / 2) && x >= 2; };
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      if (ink(x, y))
        glyph.at(x, y) = kShade[y / 2];
      else if (x > 0 && y > 0 && ink(x - 1, y - 1))
        glyph.at(x, y) = kShadow;
    }
  return glyph;
}

}  // namespace

void drawFonts(MainData& data) {
  for (int i = 0; i < 10; ++i) {
    const char digit = static_cast<char>('0' + i);
    data.countdownDigits[static_cast<size_t>(i)] = countdownDigit(digit);
    data.tensDigits[static_cast<size_t>(i)] = narrowDigit(digit, 0);
    data.unitsDigits[static_cast<size_t>(i)] = narrowDigit(digit, 5);
  }
  constexpr std::string_view kPanelCharacters = "%0123456789-ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  data.panelFont.clear();
  for (char c : kPanelCharacters) data.panelFont.push_back(panelGlyph(c));
  data.menuFont.clear();
  for (int code = 33; code <= 126; ++code) data.menuFont.push_back(menuGlyph(static_cast<char>(code)));
}

}  // namespace quib::mainart
