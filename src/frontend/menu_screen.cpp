// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: the game's six signs and the two of the level and options
// screens (drawn here in the manner of the game's own: a rounded blue plate
// with a light rim, a yellow label and a picture, in the two free places of
// the lower row), the blinking decorations and the scroller.

#include "frontend/menu_screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "frontend/frontend.h"
#include "frontend/menu_draw.h"
#include "frontend/texts.h"

namespace quib {

namespace {

// Runs the main menu: its clock, its input and its picture. Each step adds time to menuClock,
// whole menu ticks are taken out of it, and the ticks move menuFrame and the blink timers, which
// the drawing only reads. Keys and clicks mostly end as a command number for the frontend's
// menuSelect, and a sign's index in kIcons is that number. The picture is built from back to
// front: logo, shadows, signs, the symbols on them, decorations, the two extra signs and the
// scroller.
constexpr int64_t kMenuTickMicros = 14285;

// `anim` is an index into the art's blinkAnims and `period` is in menu ticks. The constructor
// copies these into Blink, whose fields are in another order.
struct BlinkSpec {
  int x, y, anim, period;
};
constexpr std::array<BlinkSpec, 5> kBlinks{{
    {32, 49, 0, 400},
    {256, 47, 1, 440},
    {496, 40, 2, 480},
    {106, 132, 3, 520},
    {235, 132, 5, 560},
}};

// All four edges are inside the area, so 68 to 187 is 120 columns and 145 to 205 is 61 rows. The
// rows are those of the whole frame, 25 below the ones drawScreen uses: a sign drawn at y = 120 is
// clicked from 145.
struct IconArea {
  int left, right, top, bottom;
};
// The signs in command order, in the 640 by 400 space; the last two are the
// signs of the level and options screens.
constexpr std::array<IconArea, 8> kIcons{{
    {68, 187, 145, 205},
    {196, 315, 145, 205},
    {324, 443, 145, 205},
    {452, 571, 145, 205},
    {196, 315, 222, 282},
    {324, 443, 222, 282},
    {68, 187, 222, 282},
    {452, 571, 222, 282},
}};

// The order of kIcons matters, as the index is used as the command. Between the signs the result
// is -1, which buttonDown passes on as it is.
int iconAt(int x, int y) {
  for (size_t i = 0; i < kIcons.size(); ++i) {
    const IconArea& a = kIcons[i];
    if (x >= a.left && x <= a.right && y >= a.top && y <= a.bottom) return static_cast<int>(i);
  }
  return -1;
}

constexpr int kScrollerTop = 334;
constexpr int kScrollerLeft = 48;
constexpr int kScrollerRight = 591;
// Menu ticks each credit line has, about 8.6 seconds, its way in and out included.
constexpr int kCreditTicks = 600;

// Null when the animation has no such frame; the callers then draw nothing.
const Bitmap* frameOf(const Frames& frames, size_t index) { return index < frames.size() ? &frames[index] : nullptr; }

constexpr int kSignWidth = 120;
constexpr int kSignHeight = 61;
constexpr uint8_t kLabelEdge = 8;  // dark green

// How far each of the first rows is cut in at both ends, for the corners.
constexpr std::array<int, 4> kCorner{4, 2, 1, 1};

int cutAt(int row, int height) {
  // Counted from the nearer end, so top and bottom match: in 61 rows, rows 0 and 60 are cut by 4,
  // rows 1 and 59 by 2, and from row 4 to row 56 nothing is cut.
  const int fromEdge = std::min(row, height - 1 - row);
  return fromEdge < static_cast<int>(kCorner.size()) ? kCorner[static_cast<size_t>(fromEdge)] : 0;
}

void roundedFill(Bitmap& target, const Rect& area, uint8_t colour) {
  for (int row = 0; row < area.h; ++row) {
    const int cut = cutAt(row, area.h);
    fillRect(target, {area.x + cut, area.y + row, area.w - 2 * cut, 1}, colour);
  }
}

void drawLabel(Bitmap& target, const Frames& font, int centreX, int y, const std::string& text) {
  const int x = centreX - smallTextWidth(text) / 2;
  // The label is drawn four times in the dark colour, a pixel off each way, and then once in
  // yellow on top; the yellow has to be last or the edge would cover it.
  for (const auto [dx, dy] : std::array<std::array<int, 2>, 4>{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}}) {
    drawSmallText(target, font, x + dx, y + dy, text, kLabelEdge);
  }
  drawSmallText(target, font, x, y, text, ui::kYellow);
}

// Three rows of level tiles, the first ones ticked.
void drawLevelsPicture(Bitmap& target, int x, int y) {
  // Two rows of four tiles, 14 apart and 12 wide, 54 pixels in all like the sliders of the other
  // picture.
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 4; ++column) {
      const Rect tile{x + 14 * column, y + 12 * row, 12, 10};
      drawPlate(target, tile, ui::kNight, ui::kGrey);
      if (row == 0 || column == 0) drawCheckMark(target, tile.x + 1, tile.y, ui::kYellow);
    }
  }
}

// Three sliders, their knobs at different places.
void drawOptionsPicture(Bitmap& target, int x, int y) {
  constexpr std::array<int, 3> kKnobs{34, 10, 24};
  for (int i = 0; i < 3; ++i) {
    const int lineY = y + 3 + 8 * i;
    fillRect(target, {x, lineY, 54, 2}, ui::kGrey);
    // The knob is 6 high on a line of 2, so it starts 2 above to sit in the middle.
    fillRect(target, {x + kKnobs[static_cast<size_t>(i)], lineY - 2, 6, 6}, ui::kYellow);
  }
}

}  // namespace

MenuScreen::MenuScreen(Frontend& owner) : BandedScreen(owner) {
  for (size_t i = 0; i < kBlinks.size(); ++i) {
    const BlinkSpec& b = kBlinks[i];
    // The first waits are 40, 80 and so on up to 200 ticks, so the decorations don't start
    // together.
    blinks.push_back({static_cast<int32_t>(40 * (i + 1)), b.period, b.x, b.y, b.anim});
  }
}

void MenuScreen::menuTick() {
  ++menuFrame;
  for (Blink& b : blinks) {
    // Above -1 the decoration waits, from -1 to -16 it is shown, and -17 starts the wait again. A
    // period of 400 thus repeats every 417 ticks.
    if (--b.timer == -17) b.timer = b.period;
  }
}

void MenuScreen::step() {
  menuClock += kStepMicros;
  // One step may hold several ticks or none. What is left stays in menuClock, so the menu's speed
  // doesn't depend on the step's length.
  while (menuClock >= kMenuTickMicros) {
    menuTick();
    menuClock -= kMenuTickMicros;
  }
}

void MenuScreen::changeRating(int delta) {
  const int target = frontend.rating + delta;
  // Past either end nothing changes, the level number included.
  if (target < 0 || target >= kRatings) return;
  frontend.rating = target;
  // The level chosen under the old rating isn't carried over to the new one.
  frontend.levelNumber = 0;
}

void MenuScreen::keyDown(const InputEvent& event) {
  switch (event.key) {
    case Key::Return:
    case Key::Space:
    case Key::F1:
      frontend.menuSelect(0);
      break;
    case Key::F2:
      frontend.menuSelect(1);
      break;
    case Key::F3:
      frontend.cycleSound();
      break;
    case Key::F4:
      frontend.menuSelect(5);
      break;
    case Key::L:
      frontend.menuSelect(6);
      break;
    case Key::O:
      frontend.menuSelect(7);
      break;
    case Key::Down:
    case Key::Minus:
      changeRating(-1);
      break;
    case Key::Up:
    case Key::Grave:
      changeRating(+1);
      break;
    case Key::Escape:
      frontend.quitRequested = true;
      break;
    default:
      break;
  }
}

void MenuScreen::buttonDown(const InputEvent& button) {
  // Truncated but not clamped.
  const float x = std::trunc(button.x);
  const float y = std::trunc(button.y);
  // The limit keeps the casts to int within range. NaN and infinity fail it as well, so such a
  // click does nothing.
  if (std::fabs(x) < 1e6f && std::fabs(y) < 1e6f) frontend.menuSelect(iconAt(static_cast<int>(x), static_cast<int>(y)));
}

void MenuScreen::drawScreen() {
  Frontend& f = frontend;
  const MainData& art = f.mainData;
  f.blitMenu(art.logo, 0, 20, true);
  f.blitMenu(art.logo, 8, 10, false);
  constexpr std::array<std::array<int, 2>, 6> kSigns{
      {{68, 120}, {196, 120}, {324, 120}, {452, 120}, {196, 197}, {324, 197}}};
  // The shadows lie 8 left and 8 down. Signs 120 wide stand 128 apart, so a shadow just fills the
  // gap to its left neighbour.
  for (size_t i = 0; i < kSigns.size(); ++i) f.blitMenu(art.menuSigns[i], kSigns[i][0] - 8, kSigns[i][1] + 8, true);
  for (size_t i = 0; i < kSigns.size(); ++i) f.blitMenu(art.menuSigns[i], kSigns[i][0], kSigns[i][1], false);
  // Music takes precedence: its symbol is shown whether or not effects are on, and with both off
  // the sign stays bare.
  if (f.audio.musicEnabled) {
    f.blitMenu(art.musicSymbol, 351, 146, false);
  } else if (f.audio.sfxEnabled) {
    f.blitMenu(art.effectsSymbol, 351, 146, false);
  }
  // The pictures are in reverse order: rating 0 takes the one at index 3, rating 3 the one at
  // index 0.
  f.blitMenu(art.ratingSigns[static_cast<size_t>(3 - std::clamp(f.rating, 0, 3))], 486, 145, false);
  for (const Blink& b : blinks) {
    if (b.timer < -16 || b.timer > -1) continue;
    if (b.anim < 0 || static_cast<size_t>(b.anim) >= art.blinkAnims.size()) continue;
    // Two ticks a frame: timers -1 and -2 give frame 0, -15 and -16 give frame 7.
    if (const Bitmap* frame = frameOf(art.blinkAnims[b.anim], static_cast<size_t>((-b.timer - 1) / 2))) {
      f.blitMenu(*frame, b.x, b.y, false);
    }
  }
  drawExtraSigns();
  drawScroller();
}

void MenuScreen::drawScroller() {
  const MainData& art = frontend.mainData;
  Bitmap& canvas = frontend.menuScreen;
  const size_t f = static_cast<size_t>((menuFrame / 4) % 16);
  if (const Bitmap* left = frameOf(art.scrollerLeft, f)) frontend.blitMenu(*left, 0, kScrollerTop, false);
  if (const Bitmap* right = frameOf(art.scrollerRight, f)) {
    blitClipped(canvas, *right, 592, kScrollerTop, false, 592, 592 + 47);
  }
  // The row moves left a pixel a tick and jumps back after 16, the distance between tiles, so the
  // jump doesn't show. Tiles begin up to 15 pixels outside and are clipped.
  for (int x = kScrollerLeft - menuFrame % 16; x <= kScrollerRight; x += 16) {
    blitClipped(canvas, art.scrollerTile, x, kScrollerTop, false, kScrollerLeft, kScrollerRight);
  }
  const std::string line = kCredits[static_cast<size_t>((menuFrame / kCreditTicks) % 8)];
  const int t = menuFrame % kCreditTicks;
  const int w = 16 * static_cast<int>(line.size());
  // Free space on each side of the line in the 544 columns; a line of more than 34 characters
  // makes it negative.
  const int c = (544 - w) / 2;
  int x = c + 48;
  if (t < 150) {
    // In from the right edge during the first 150 ticks, at rest until 450, then out to the left.
    // With 10 characters, w = 160 and c = 192: x goes from 592 to 240, rests, and heads for -112,
    // where the last character is out of view.
    x = 592 - (544 - c) * t / 150;
  } else if (t >= 450) {
    x = c + 48 - (t - 450) * (c + w) / 150;
  }
  drawMenuFont(canvas, art.menuFont, x, kScrollerTop, line, kScrollerLeft, kScrollerRight);
}

void MenuScreen::drawExtraSigns() {
  struct Sign {
    int x, y;
    const char* label;
    // Draws the sign's picture from its top left corner.
    void (*picture)(Bitmap&, int, int);
  };
  const std::array<Sign, 2> kSigns{{{68, 197, "LEVELS", drawLevelsPicture}, {452, 197, "OPTIONS", drawOptionsPicture}}};
  for (const Sign& s : kSigns) roundedFill(frontend.menuScreen, {s.x - 8, s.y + 8, kSignWidth, kSignHeight}, 0);
  for (const Sign& s : kSigns) {
    const Rect plate{s.x, s.y, kSignWidth, kSignHeight};
    // Three plates, each inside the last, leave a grey rim of 2 pixels and a yellow one of 1
    // around the blue.
    roundedFill(frontend.menuScreen, plate, ui::kGrey);
    roundedFill(frontend.menuScreen, {s.x + 2, s.y + 2, kSignWidth - 4, kSignHeight - 4}, ui::kYellow);
    roundedFill(frontend.menuScreen, {s.x + 3, s.y + 3, kSignWidth - 6, kSignHeight - 6}, ui::kBlue);
    drawLabel(frontend.menuScreen, frontend.mainData.panelFont, s.x + kSignWidth / 2, s.y + 5, s.label);
    // 33 on either side of a picture 54 wide makes the sign's 120.
    s.picture(frontend.menuScreen, s.x + 33, s.y + 29);
  }
}

}  // namespace quib
