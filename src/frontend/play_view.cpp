// SPDX-License-Identifier: GPL-3.0-or-later
// The play screen's drawing: the view of the level, the cursor, the control
// panel with its counters, buttons and minimap, and PAUSED.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/terrain.h"
#include "frontend/frontend.h"
#include "frontend/menu_draw.h"
#include "frontend/play_screen.h"

namespace quib {

namespace {

constexpr int kPanelColumns = 40;
constexpr uint8_t kCursorColour = 3;
constexpr uint8_t kCursorEdge = 0;
// Past this many pixels outside the view no part of the cursor shows.
constexpr int64_t kCursorMargin = 64;
constexpr uint8_t kMinimapTrudgel = 2;
constexpr uint8_t kMinimapTerrain = 7;
constexpr int kMinimapX = 208;
constexpr int kMinimapY = 178;
// The status line: the hovered trudgel's text ends before the OUT count.
constexpr int kNameColumns = 13;
constexpr int kOutColumn = 14;
constexpr int kInColumn = 23;
constexpr int kTimeColumn = 31;
// The notes on black plates along the top of the view.
constexpr int kNoteTop = 4;
constexpr int kNoteMargin = 3;
constexpr int kNoteInset = 4;

// The facing arrows, in the manner of the panel font's capitals: five
// columns of seven rows, each row twice, from the cell's second row.
using ArrowRows = std::array<const char*, 7>;
constexpr ArrowRows kRightArrow{".....", "..#..", "...#.", "#####", "...#.", "..#..", "....."};
constexpr ArrowRows kLeftArrow{".....", "..#..", ".#...", "#####", ".#...", "..#..", "....."};

// A glyph pixel, 255 outside the glyph.
uint8_t glyphAt(const Bitmap& glyph, int x, int y) {
  // Lets the callers loop over a fixed cell even when the glyph is smaller than it.
  if (x < 0 || y < 0 || x >= glyph.width || y >= glyph.height) return kTransparent;
  return glyph.at(x, y);
}

void putLow(Bitmap& screen, int x, int y, uint8_t colour) {
  if (x >= 0 && x < kLowWidth && y >= 0 && y < kLowHeight) screen.at(x, y) = colour;
}

// The outline of a rectangle, both corners included.
void frameRect(Bitmap& screen, int left, int top, int right, int bottom) {
  for (int x = left; x <= right; ++x) {
    putLow(screen, x, top, kCursorColour);
    putLow(screen, x, bottom, kCursorColour);
  }
  for (int y = top; y <= bottom; ++y) {
    putLow(screen, left, y, kCursorColour);
    putLow(screen, right, y, kCursorColour);
  }
}

}  // namespace

void PlayScreen::draw(uint32_t* pixels, int stride) {
  if (!frontend.game) return;
  drawPlay();
  const std::array<uint32_t, 16> colours = packPalette(frontend.levelColors);
  for (int y = 0; y < kFrameHeight; ++y) {
    const uint8_t* src = &lowScreen.pixels[static_cast<size_t>(y / 2) * kLowWidth];
    uint32_t* dst = pixels + static_cast<ptrdiff_t>(y) * stride;
    for (int x = 0; x < kFrameWidth; ++x) dst[x] = colours[src[x / 2] & 15];
  }
}

void PlayScreen::drawPlay() {
  const Frontend& f = frontend;
  f.game->render(playField);
  std::fill(lowScreen.pixels.begin(), lowScreen.pixels.end(), 0);
  const int rows = std::min(kPanelTop, playField.height);
  const int left = std::clamp(scrollX, 0, std::max(0, playField.width - kLowWidth));
  const int columns = std::min(kLowWidth, playField.width - left);
  for (int r = 0; r < rows && columns > 0; ++r) {
    std::copy_n(&playField.pixels[static_cast<size_t>(r) * playField.width + left], columns,
                &lowScreen.pixels[static_cast<size_t>(r) * kLowWidth]);
  }
  if (f.options.readouts) drawAbilityMarks(left);
  drawPanel();
  if (!f.touchInput) drawCursor();
}

// Over the head of every trudgel that already climbs (a caret) or floats (an
// umbrella), left and right of its foot's column.
void PlayScreen::drawAbilityMarks(int left) {
  for (const Trudgel& t : frontend.game->trudgels) {
    if (t.removed || !t.anim || !(t.isClimber || t.isFloater)) continue;
    const int x = t.x - left;
    const int top = t.y - t.anim->footY - 3;
    const auto put = [&](int px, int py) {
      if (py < kPanelTop) putLow(lowScreen, px, py, kCursorColour);
    };
    if (t.isClimber) {
      put(x - 2, top);
      put(x - 3, top + 1);
      put(x - 1, top + 1);
    }
    if (t.isFloater) {
      for (int dx = 1; dx <= 3; ++dx) put(x + dx, top);
      put(x + 2, top + 1);
    }
  }
}

// The cross, or the selection box over a trudgel, as offsets from the
// cursor's point; the options make it twice as large and give it an edge.
void PlayScreen::drawCursor() {
  const Frontend& f = frontend;
  const Game& game = *f.game;
  // A watched replay's cursor is where the replay put it, not the mouse: any
  // number at all, worked out wide and held just outside the view.
  const auto held = [](int64_t at, int extent) {
    return static_cast<int>(std::clamp<int64_t>(at, -kCursorMargin, extent + kCursorMargin));
  };
  const int cx = f.feed ? held(int64_t{game.cursorX} - scrollX + 3, kLowWidth) : f.mouseX / 2;
  const int cy = f.feed ? held(int64_t{game.cursorY} - 2, kLowHeight) : f.mouseY / 2;
  std::array<std::array<int, 2>, 32> shape{};
  size_t n = 0;
  if (cy >= kPanelTop || game.hovered < 0) {
    for (int k = 2; k <= 6; ++k) {
      for (const auto [dx, dy] : std::array<std::array<int, 2>, 4>{{{-k, 0}, {k, 0}, {0, -k}, {0, k}}}) {
        shape[n++] = {dx, dy};
      }
    }
  } else {
    for (int i = 0; i <= 14; ++i) {
      if (i >= 4 && i <= 10) continue;
      for (const auto [dx, dy] :
           std::array<std::array<int, 2>, 4>{{{i - 7, -7}, {i - 7, 7}, {-7, i - 7}, {7, i - 7}}}) {
        shape[n++] = {dx, dy};
      }
    }
  }
  const int size = f.options.largeCursor ? 2 : 1;
  const auto block = [&](int dx, int dy, int grow, uint8_t colour) {
    for (int y = -grow; y < size + grow; ++y) {
      for (int x = -grow; x < size + grow; ++x) putLow(lowScreen, cx + size * dx + x, cy + size * dy + y, colour);
    }
  };
  if (f.options.outlinedCursor) {
    for (size_t i = 0; i < n; ++i) block(shape[i][0], shape[i][1], 1, kCursorEdge);
  }
  for (size_t i = 0; i < n; ++i) block(shape[i][0], shape[i][1], 0, kCursorColour);
}

void PlayScreen::drawPanel() {
  const Bitmap& panel = frontend.mainData.panel;
  for (int y = 0; y < panel.height && kPanelTop + y < kLowHeight; ++y) {
    for (int x = 0; x < panel.width && x < kLowWidth; ++x) lowScreen.at(x, kPanelTop + y) = panel.at(x, y);
  }
  const Game& g = *frontend.game;
  if (g.hovered >= 0 && static_cast<size_t>(g.hovered) < g.trudgels.size()) {
    const Trudgel& t = g.trudgels[g.hovered];
    std::string name = actionName(t.action);
    if (t.action == Action::Walker || t.action == Action::Faller) {
      if (t.isClimber && t.isFloater) {
        name = "ATHLETE";
      } else if (t.isClimber) {
        name = "CLIMBER";
      } else if (t.isFloater) {
        name = "FLOATER";
      }
    }
    // Appended rather than added to " ": GCC 12 warns wrongly about the latter.
    std::string count = " ";
    count += std::to_string(g.hoveredCount);
    if (frontend.options.readouts) {
      // The x and the arrow go beside the count; a long name gives way to them.
      std::string where = " ";
      where += std::to_string(t.x);
      const int room = kNameColumns - static_cast<int>(where.size() + 1 + count.size());
      const std::string text = name.substr(0, static_cast<size_t>(std::max(room, 0))) + count + where;
      drawPanelText(0, text);
      drawArrow(static_cast<int>(text.size()), t.dir);
    } else {
      drawPanelText(0, name + count);
    }
  }
  drawPanelText(kOutColumn, "OUT " + std::to_string(g.outCount));
  drawPanelText(kInColumn, "IN " + std::to_string(g.savedCount * 100 / std::max(g.totalTrudgels, 1)) + "%");
  char time[48];
  std::snprintf(time, sizeof time, "%s %d-%02d", speedWord(), std::max(g.minutes, 0), std::max(g.seconds, 0));
  // TURBO, a letter longer than TIME, takes the free column before it.
  drawPanelText(std::strlen(speedWord()) > 4 ? kTimeColumn - 1 : kTimeColumn, time);
  drawButtonNumber(0, g.level.releaseRate);
  drawButtonNumber(1, g.releaseRate);
  for (int s = 0; s < kSkillCount; ++s) drawButtonNumber(2 + s, g.skills[s]);
  frameRect(lowScreen, 32 + 16 * skill, 176, 47 + 16 * skill, 199);
  if (paused) frameRect(lowScreen, 160, 176, 175, 199);
  drawHintSign();
  drawNotes();
  drawMinimap();
}

const char* PlayScreen::speedWord() const {
  if (slowMotion) return "SLOW";
  if (!fastForward) return "TIME";
  return turbo ? "TURBO" : "FAST";
}

void PlayScreen::drawArrow(int column, int dir) {
  if (column >= kPanelColumns) return;
  // The arrow in the colour of most of the font's strokes (their ends may be lit).
  const Frames& font = frontend.mainData.panelFont;
  const int dash = panelGlyphIndex('-');
  std::array<int, 256> uses{};
  if (dash >= 0 && static_cast<size_t>(dash) < font.size()) {
    for (uint8_t p : font[static_cast<size_t>(dash)].pixels) ++uses[p];
  }
  uses[kTransparent] = 0;
  const auto most = std::max_element(uses.begin(), uses.end());
  const uint8_t ink = *most > 0 ? static_cast<uint8_t>(most - uses.begin()) : kCursorColour;
  const ArrowRows& rows = dir < 0 ? kLeftArrow : kRightArrow;
  for (int row = 0; row < 7; ++row) {
    for (int c = 0; c < 5; ++c) {
      if (rows[static_cast<size_t>(row)][c] != '#') continue;
      putLow(lowScreen, 8 * column + 1 + c, kPanelTop + 2 + 2 * row, ink);
      putLow(lowScreen, 8 * column + 1 + c, kPanelTop + 3 + 2 * row, ink);
    }
  }
}

// PAUSED in the middle, so that the time stays readable while stepping frame
// by frame; whether a replay is watched, or was taken over, at the left; the
// frame count at the right.
void PlayScreen::drawNotes() {
  const Frontend& f = frontend;
  const auto note = [&](int left, const std::string& text) { drawNote(left, kNoteTop, text); };
  if (paused) note((kLowWidth - 8 * 6) / 2, "PAUSED");
  drawHint();
  if (f.feed) {
    note(kNoteInset, "REPLAY");
  } else if (takenOver) {
    note(kNoteInset, "TAKEN OVER");
  }
  if (f.options.readouts) {
    const std::string frame = "FRAME " + std::to_string(f.game->tickCount);
    note(kLowWidth - kNoteInset - 8 * static_cast<int>(frame.size()), frame);
  }
}

void PlayScreen::drawMinimap() {
  const Game& g = *frontend.game;
  for (int r = 0; r < 20; ++r) {
    for (int c = 0; c < 100; ++c) {
      const int tx = 16 * c;
      const int ty = 8 * r;
      const bool solid = tx < g.terrain.width && ty < g.terrain.height && g.terrain.at(tx, ty) != kTransparent;
      lowScreen.at(kMinimapX + c, kMinimapY + r) = solid ? kMinimapTerrain : 0;
    }
  }
  for (const Trudgel& t : g.trudgels) {
    if (t.removed || t.x < -15 || t.x >= kLevelWidth || t.y < -7 || t.y >= kLevelHeight) continue;
    lowScreen.at(kMinimapX + t.x / 16, kMinimapY + t.y / 8) = kMinimapTrudgel;
  }
  const int o = scrollX / 16;
  frameRect(lowScreen, kMinimapX + o, kMinimapY, kMinimapX + 20 + o, kMinimapY + 19);
}

void PlayScreen::drawPanelText(int column, const std::string& text) {
  if (column > kPanelColumns - 1 || column < 0) return;
  drawPanelFont(8 * column, kPanelTop, text.substr(0, static_cast<size_t>(kPanelColumns - column)));
}

// The panel font's glyphs, 8 by 16, from (left, top); characters without one
// (a space, lower case) keep their place.
void PlayScreen::drawPanelFont(int left, int top, const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const int index = panelGlyphIndex(text[i]);
    const Frames& font = frontend.mainData.panelFont;
    if (index < 0 || static_cast<size_t>(index) >= font.size()) continue;
    const Bitmap& glyph = font[index];
    const int x0 = left + 8 * static_cast<int>(i);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 8; ++x) {
        const uint8_t p = glyphAt(glyph, x, y);
        if (p != kTransparent) putLow(lowScreen, x0 + x, top + y, p);
      }
    }
  }
}

void PlayScreen::drawButtonNumber(int button, int value) {
  const int left = 16 * button + 4;
  if (value <= 0) {
    for (int y = 177; y <= 184; ++y) std::fill_n(&lowScreen.at(left, y), 8, uint8_t{0});
    return;
  }
  value = std::min(value, 99);
  const Bitmap& tens = frontend.mainData.tensDigits[value / 10];
  const Bitmap& units = frontend.mainData.unitsDigits[value % 10];
  for (int j = 0; j < 8; ++j) {
    for (int i = 0; i < 4; ++i) {
      lowScreen.at(left + i, 177 + j) = glyphAt(tens, i, j) != kTransparent ? kCursorColour : 0;
      lowScreen.at(left + 4 + i, 177 + j) = glyphAt(units, 4 + i, j) != kTransparent ? kCursorColour : 0;
    }
  }
}

// A note on a black plate over the view, clipped to the screen.
void PlayScreen::drawNote(int left, int top, const std::string& text) {
  const int width = 8 * static_cast<int>(text.size());
  for (int y = top - kNoteMargin; y < top + 16 + kNoteMargin; ++y) {
    for (int x = left - kNoteMargin; x < left + width + kNoteMargin; ++x) putLow(lowScreen, x, y, 0);
  }
  drawPanelFont(left, top, text);
}

void PlayScreen::outlineLow(int left, int top, int right, int bottom) {
  frameRect(lowScreen, left, top, right, bottom);
}

}  // namespace quib
