// SPDX-License-Identifier: GPL-3.0-or-later
// The control panel below the play view: a plain dark band for the status
// texts, twelve buttons (release rate, the eight skills, pause, nuke) whose
// upper part is left dark for the counters, and the minimap's frame.

#include "kit/freedata/main_art_parts.h"
#include "kit/freedata/main_art_props.h"
#include "kit/freedata/paint.h"

namespace quib::mainart {

namespace {

constexpr int kButtonTop = 16;  // panel rows 16..39 are the buttons
constexpr int kIconTop = 25;    // below the counters (rows 17..24)
constexpr uint8_t kDark = 0;
constexpr uint8_t kBlue = 1;
constexpr uint8_t kGreen = 2;
constexpr uint8_t kPale = 3;
constexpr uint8_t kYellow = 4;
constexpr uint8_t kRed = 5;
constexpr uint8_t kGrey = 6;

// A raised frame: grey rim with a blue inner line, dark face.
void drawButton(Bitmap& panel, int left) {
  paint::fillRect(panel, left, kButtonTop, 16, 24, kGrey);
  paint::fillRect(panel, left + 1, kButtonTop + 1, 14, 22, kBlue);
  paint::fillRect(panel, left + 2, kButtonTop + 1, 12, 21, kDark);
}

// A creature frame as the skill's picture, its bottom row on the icon's floor.
void stampFrame(Bitmap& panel, int left, const Bitmap& frame, int skipTop) {
  Bitmap cut(frame.width, frame.height - skipTop, kTransparent);
  for (int y = 0; y < cut.height; ++y)
    for (int x = 0; x < cut.width; ++x) cut.at(x, y) = frame.at(x, y + skipTop);
  paint::stamp(panel, cut, left, 38 - cut.height);
}

const Bitmap& frameOf(const MainData& data, Anim anim, int index) {
  return data.anims[static_cast<size_t>(anim)][static_cast<size_t>(index)];
}

void drawRateIcon(Bitmap& panel, int left, bool plus) {
  paint::fillRect(panel, left + 4, 31, 8, 2, kGreen);
  if (plus) paint::fillRect(panel, left + 7, 28, 2, 8, kGreen);
}

void drawBomb(Bitmap& panel, int left) {
  paint::fillEllipse(panel, left + 7, 33, 4, 4, kGrey);
  paint::put(panel, left + 6, 31, kPale);
  paint::line(panel, left + 9, 29, left + 11, 27, kYellow);
  paint::put(panel, left + 12, 26, kRed);
  paint::put(panel, left + 12, 25, kYellow);
}

void drawPause(Bitmap& panel, int left) {
  paint::fillRect(panel, left + 4, 27, 3, 10, kGreen);
  paint::fillRect(panel, left + 9, 27, 3, 10, kGreen);
}

// A mushroom cloud over the ground.
void drawNuke(Bitmap& panel, int left) {
  paint::fillRect(panel, left + 2, 37, 12, 1, kYellow);
  paint::fillRect(panel, left + 7, 31, 2, 6, kYellow);
  paint::fillEllipse(panel, left + 8, 29, 5, 3, kRed);
  paint::fillEllipse(panel, left + 8, 28, 3, 1, kYellow);
  paint::fillRect(panel, left + 5, 34, 6, 1, kRed);
}

void drawSkillIcons(Bitmap& panel, const MainData& data) {
  const auto left = [](int button) { return 16 * button; };
  // Climber: up a short wall.
  paint::fillRect(panel, left(2) + 9, 26, 3, 12, kGrey);
  stampFrame(panel, left(2) + 1, frameOf(data, Anim::ClimbRight, 2), 0);
  // Floater: the umbrella's dome and the hanging figure.
  stampFrame(panel, left(3), frameOf(data, Anim::FloatRight, 0), 4);
  drawUmbrella(panel, {left(3) + 9, kIconTop}, 6, 3);
  drawBomb(panel, left(4));
  stampFrame(panel, left(5), frameOf(data, Anim::Block, 0), 0);
  // Builder: on its staircase.
  for (int step = 0; step < 3; ++step)
    paint::fillRect(panel, left(6) + 8 + 2 * step, 37 - step, 6 - 2 * step, 1, kYellow);
  stampFrame(panel, left(6), frameOf(data, Anim::BuildRight, 2), 0);
  stampFrame(panel, left(7), frameOf(data, Anim::BashRight, 4), 0);
  stampFrame(panel, left(8), frameOf(data, Anim::MineRight, 1), 0);
  stampFrame(panel, left(9), frameOf(data, Anim::Dig, 4), 1);
}

// Ridged filler for the strips beside the minimap.
void drawGrille(Bitmap& panel, int left, int width) {
  paint::fillRect(panel, left, kButtonTop, width, 24, kGrey);
  for (int y = kButtonTop + 2; y < 39; y += 3) paint::fillRect(panel, left + 2, y, width - 4, 1, kDark);
}

}  // namespace

void drawPanel(MainData& data) {
  Bitmap panel(320, 40, kDark);
  for (int button = 0; button < 12; ++button) drawButton(panel, 16 * button);
  drawRateIcon(panel, 0, false);
  drawRateIcon(panel, 16, true);
  drawSkillIcons(panel, data);
  drawPause(panel, 160);
  drawNuke(panel, 176);
  drawGrille(panel, 192, 14);
  drawGrille(panel, 310, 10);
  // Minimap well: grey and blue rims just outside the area the game fills.
  paint::fillRect(panel, 206, kButtonTop, 104, 24, kGrey);
  paint::fillRect(panel, 207, 17, 102, 22, kBlue);
  paint::fillRect(panel, 208, 18, 100, 20, kDark);
  data.panel = std::move(panel);
}

}  // namespace quib::mainart
