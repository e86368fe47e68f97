// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstdint>

#include "game/game.h"

namespace quib {

namespace {

// The map's border: 4 cells left of and above the level.
constexpr int kBorderCells = 4;
constexpr int kMapMinPixel = -kBorderCells * 4;
constexpr int kMapMaxX = (kMapColumns - kBorderCells) * 4 - 1;
constexpr int kMapMaxY = (kMapRows - kBorderCells) * 4 - 1;

constexpr int kFieldDy[3] = {-6, -2, 2};
constexpr int kFieldDx[3] = {-4, 0, 4};

bool isFieldCell(uint8_t cell) { return cell == CellTurnLeft || cell == CellTurnRight || cell == CellBlocker; }

}  // namespace

uint8_t Game::readMap(int x, int y) const {
  const int column = (x >> 2) + kBorderCells;
  const int row = (y >> 2) + kBorderCells;
  if (column < 0 || column >= kMapColumns || row < 0 || row >= kMapRows) return CellNone;
  return objectMap[static_cast<size_t>(row) * kMapColumns + column];
}

void Game::writeMap(int x, int y, uint8_t value) {
  const int column = (x >> 2) + kBorderCells;
  const int row = (y >> 2) + kBorderCells;
  if (column < 0 || column >= kMapColumns || row < 0 || row >= kMapRows) return;
  uint8_t& cell = objectMap[static_cast<size_t>(row) * kMapColumns + column];
  if (cell == value) return;
  cell = value;
  ++mapRevision;
}

void Game::initObjectMap() {
  objectMap.assign(static_cast<size_t>(kMapColumns) * kMapRows, CellNone);
  // Marks every cell touched by the pixel rectangle, clipped to the map first
  // so that far-off coordinates cost nothing.
  auto fill = [this](int64_t x, int64_t y, int64_t width, int64_t height, uint8_t value) {
    if (width <= 0 || height <= 0) return;
    const int x0 = static_cast<int>(std::max<int64_t>(x, kMapMinPixel));
    const int y0 = static_cast<int>(std::max<int64_t>(y, kMapMinPixel));
    const int x1 = static_cast<int>(std::min<int64_t>(x + width - 1, kMapMaxX));
    const int y1 = static_cast<int>(std::min<int64_t>(y + height - 1, kMapMaxY));
    if (x0 > x1 || y0 > y1) return;
    for (int cy = y0 >> 2; cy <= y1 >> 2; ++cy)
      for (int cx = x0 >> 2; cx <= x1 >> 2; ++cx) writeMap(cx * 4, cy * 4, value);
  };
  // Quirk: objects go in after steel, so any trigger area, even one of effect 0, clears the steel under it.
  for (const LevelSteel& steel : level.steelAreas) fill(steel.x, steel.y, steel.width, steel.height, CellSteel);
  for (size_t i = 0; i < objects.size(); ++i) {
    const ObjectState& object = objects[i];
    // Quirk: only a record's first 16 object slots act on trudgels; a trap in a later one never kills.
    if (object.placement.inert || object.placement.recordSlot >= 16) continue;
    const ObjectInfo& info = *object.info;
    const bool trap = info.triggerEffect == 4;
    if (trap && i >= CellNone) continue;  // an index the map cannot hold
    const uint8_t value = trap ? static_cast<uint8_t>(i) : static_cast<uint8_t>(info.triggerEffect + 128);
    const int64_t x0 = int64_t{object.placement.x & ~3} + info.triggerX;
    const int64_t y0 = int64_t{object.placement.y & ~3} + info.triggerY;
    fill(x0, y0, info.triggerWidth, info.triggerHeight, value);
  }
}

void Game::saveMap(Trudgel& t) {
  int k = 0;
  for (int dy : kFieldDy)
    for (int dx : kFieldDx) t.savedCells[k++] = readMap(t.x + dx, t.y + dy);
}

void Game::setBlockerField(Trudgel& t) {
  constexpr uint8_t kColumnValues[3] = {CellTurnLeft, CellBlocker, CellTurnRight};
  for (int dy : kFieldDy)
    for (int c = 0; c < 3; ++c) writeMap(t.x + kFieldDx[c], t.y + dy, kColumnValues[c]);
}

// Quirk: the cells go back where the trudgel is now, so a blocker that fell
// before it exploded leaves its old field in the map.
void Game::restoreMap(Trudgel& t) {
  int k = 0;
  for (int dy : kFieldDy)
    for (int dx : kFieldDx) writeMap(t.x + dx, t.y + dy, t.savedCells[k++]);
}

// Quirk: turn cells of objects count as a field too.
bool Game::overlapsBlockerField(const Trudgel& t) const {
  for (int dy : kFieldDy)
    for (int dx : kFieldDx)
      if (isFieldCell(readMap(t.x + dx, t.y + dy))) return true;
  return false;
}

bool Game::hasPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= terrain.width || y >= terrain.height) return false;
  return terrain.at(x, y) != kTransparent;
}

bool Game::hasPixelClipY(int x, int y, int minY) const { return hasPixel(x, std::max(y, minY)); }

void Game::removePixel(int x, int y) {
  if (x < 0 || y < 0 || x >= terrain.width || y >= terrain.height) return;
  uint8_t& pixel = terrain.at(x, y);
  if (pixel == kTransparent) return;
  pixel = kTransparent;
  ++terrainRevision;
}

// Quirk: steel protects no pixel here; only the tools' own cell tests stop them.
void Game::applyMask(const Bitmap& mask, int x, int y) {
  for (int i = 0; i < mask.height; ++i)
    for (int j = 0; j < mask.width; ++j)
      if (mask.at(j, i) != kTransparent) removePixel(x + j, y + i);
}

}  // namespace quib
