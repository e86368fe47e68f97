// The menu's signs of the level and options screens, drawn here in the
// manner of the game's own signs (a rounded blue plate with a light rim, a
// yellow label and a picture), in the two free places of the lower row.

#include <algorithm>
#include <array>

#include "frontend/frontend.h"
#include "frontend/menu_draw.h"

namespace quib {

namespace {

constexpr int kSignWidth = 120;
constexpr int kSignHeight = 61;
constexpr uint8_t kLabelEdge = 8;  // dark green

// How far each of the first rows is cut in at both ends, for the corners.
constexpr std::array<int, 4> kCorner{4, 2, 1, 1};

int cutAt(int row, int height) {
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
  for (const auto [dx, dy] : std::array<std::array<int, 2>, 4>{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}}) {
    drawSmallText(target, font, x + dx, y + dy, text, kLabelEdge);
  }
  drawSmallText(target, font, x, y, text, ui::kYellow);
}

// Three rows of level tiles, the first ones ticked.
void drawLevelsPicture(Bitmap& target, int x, int y) {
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
    fillRect(target, {x + kKnobs[static_cast<size_t>(i)], lineY - 2, 6, 6}, ui::kYellow);
  }
}

}  // namespace

void Frontend::drawExtraSigns() {
  struct Sign {
    int x, y;
    const char* label;
    void (*picture)(Bitmap&, int, int);
  };
  const std::array<Sign, 2> kSigns{{{68, 197, "LEVELS", drawLevelsPicture}, {452, 197, "OPTIONS", drawOptionsPicture}}};
  for (const Sign& s : kSigns) roundedFill(menuScreen, {s.x - 8, s.y + 8, kSignWidth, kSignHeight}, 0);
  for (const Sign& s : kSigns) {
    const Rect plate{s.x, s.y, kSignWidth, kSignHeight};
    roundedFill(menuScreen, plate, ui::kGrey);
    roundedFill(menuScreen, {s.x + 2, s.y + 2, kSignWidth - 4, kSignHeight - 4}, ui::kYellow);
    roundedFill(menuScreen, {s.x + 3, s.y + 3, kSignWidth - 6, kSignHeight - 6}, ui::kBlue);
    drawLabel(menuScreen, mainData.panelFont, s.x + kSignWidth / 2, s.y + 5, s.label);
    s.picture(menuScreen, s.x + 33, s.y + 29);
  }
}

}  // namespace quib
