// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/distance_map.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

namespace quib {

namespace {

// Costs of moving one cell, in about the ticks each takes.
constexpr int kWalk = 4;
constexpr int kFall = 2;
constexpr int kClimb = 10;
constexpr int kBuild = 12;
constexpr int kCut = 24;  // digging, bashing or mining through a cell

constexpr int kColumns = DistanceMap::kColumns;
constexpr int kRows = DistanceMap::kRows;

// What a cell means for movement: Air is passed freely, Ground only by cutting, and Steel and
// Deadly not at all.
enum class Cell : uint8_t { Air, Ground, Steel, Deadly };

// The level cut down to cells, stored row by row: column c of row r is at r * kColumns + c in both
// vectors.
struct Grid {
  std::vector<Cell> cells;
  std::vector<bool> exits;

  Cell at(int c, int r) const {
    // Beyond the sides and the top counts as air, so neighbours can be asked for without a range
    // check; `add` in reverseMoves drops the moves that would leave the grid.
    if (c < 0 || c >= kColumns || r < 0) return Cell::Air;
    if (r >= kRows) return Cell::Deadly;  // below the level nobody lives
    return cells[static_cast<size_t>(r * kColumns + c)];
  }
  bool open(int c, int r) const { return at(c, r) == Cell::Air; }
  bool cuttable(int c, int r) const { return at(c, r) == Cell::Ground; }
  // Deadly cells do not hold anyone up, so a cell above water is open but not standable.
  bool standable(int c, int r) const {
    return open(c, r) && (at(c, r + 1) == Cell::Ground || at(c, r + 1) == Cell::Steel);
  }
};

Grid readGrid(const Game& game) {
  Grid grid;
  grid.cells.assign(kColumns * kRows, Cell::Air);
  grid.exits.assign(kColumns * kRows, false);
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      int solid = 0;
      for (int dy = 0; dy < 4; ++dy)
        for (int dx = 0; dx < 4; ++dx) solid += game.hasPixel(c * 4 + dx, r * 4 + dy) ? 1 : 0;
      const uint8_t mapped = game.readMap(c * 4, r * 4);
      // Half of the cell's 16 pixels make it ground: 8 do, 7 leave it air.
      Cell cell = solid >= 8 ? Cell::Ground : Cell::Air;
      // For steel a single pixel is enough, since it can never be cut; a steel mark without pixels
      // stays air.
      if (mapped == CellSteel && solid > 0) cell = Cell::Steel;
      // Comes last so that a deadly mark overrides whatever the pixels gave.
      if (mapped == CellWater || mapped == CellFire || mapped < CellNone) cell = Cell::Deadly;
      const auto index = static_cast<size_t>(r * kColumns + c);
      grid.cells[index] = cell;
      grid.exits[index] = mapped == CellExit;
    }
  }
  return grid;
}

using Edges = std::vector<std::vector<std::pair<int, int>>>;  // by cell: (from cell, cost)

// The moves into each cell, so that a search from the exits runs backwards.
Edges reverseMoves(const Grid& g, const std::array<int, 8>& skills) {
  // Skills are only tested for being there, not counted: a route may cut or build more often than
  // the level allows, which keeps the result an estimate.
  Edges into(kColumns * kRows);
  const bool climb = skills[static_cast<int>(Skill::Climber)] > 0;
  const bool build = skills[static_cast<int>(Skill::Builder)] > 0;
  const bool dig = skills[static_cast<int>(Skill::Digger)] > 0 || skills[static_cast<int>(Skill::Miner)] > 0;
  const bool bash = skills[static_cast<int>(Skill::Basher)] > 0 || skills[static_cast<int>(Skill::Miner)] > 0;
  // Files the move from (c, r) to (c2, r2) under its target, with the source as the entry.
  auto add = [&](int c, int r, int c2, int r2, int cost) {
    if (c2 < 0 || c2 >= kColumns || r2 < 0 || r2 >= kRows) return;
    into[static_cast<size_t>(r2 * kColumns + c2)].emplace_back(r * kColumns + c, cost);
  };
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      const Cell here = g.at(c, r);
      // No move starts in these cells, and none enters them either, as each target below is tested
      // for being open or cuttable.
      if (here == Cell::Deadly || here == Cell::Steel) continue;
      for (const int d : {-1, 1}) {
        if (g.standable(c, r)) {
          if (g.open(c + d, r)) add(c, r, c + d, r, kWalk);
          // A step up onto a ledge one cell high, only where the way straight ahead is blocked.
          if (g.open(c + d, r - 1) && !g.open(c + d, r)) add(c, r, c + d, r - 1, kWalk);
        }
        if (climb && here == Cell::Air && !g.open(c + d, r) && g.open(c, r - 1)) add(c, r, c, r - 1, kClimb);
        // Building does not ask for footing, so a bridge can go on cell by cell over a gap. Where
        // walking is possible too, both moves are filed and the search takes the cheaper, 4
        // against 12.
        if (build && here == Cell::Air) {
          if (g.open(c + d, r)) add(c, r, c + d, r, kBuild);
          if (g.open(c + d, r - 1)) add(c, r, c + d, r - 1, kBuild);
        }
        if (bash && g.cuttable(c + d, r)) add(c, r, c + d, r, kCut);
        if (dig && g.cuttable(c + d, r + 1)) add(c, r, c + d, r + 1, kCut);
        // A cut cell is open once cut: from inside ground the way goes on.
        if (here == Cell::Ground && g.open(c + d, r)) add(c, r, c + d, r, kWalk);
      }
      if (here == Cell::Air && !g.standable(c, r) && g.open(c, r + 1)) add(c, r, c, r + 1, kFall);
      if (here == Cell::Ground && g.open(c, r + 1)) add(c, r, c, r + 1, kFall);
      if (dig && g.cuttable(c, r + 1)) add(c, r, c, r + 1, kCut);
    }
  }
  return into;
}

}  // namespace

// Dijkstra's search from all exits at once over the reversed moves, so a single run gives each
// cell the cost to its nearest exit. kFar stays clear of real distances: even 16,000 cells at 24
// each come to 384,000, far below 1 << 24.
DistanceMap::DistanceMap(const Game& game) : distance_(kColumns * kRows, kFar) {
  const Grid grid = readGrid(game);
  const Edges into = reverseMoves(grid, game.skills);
  using Entry = std::pair<int, int>;  // distance, cell
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  for (int i = 0; i < kColumns * kRows; ++i) {
    if (!grid.exits[static_cast<size_t>(i)]) continue;
    hasExit_ = true;
    // The exit's own cell and the two above it, where a trudgel's body is as it arrives.
    for (int up = 0; up <= 2 && i - up * kColumns >= 0; ++up) {
      distance_[static_cast<size_t>(i - up * kColumns)] = 0;
      open.emplace(0, i - up * kColumns);
    }
  }
  while (!open.empty()) {
    const auto [d, cell] = open.top();
    open.pop();
    // The queue cannot lower an entry, so a cell that improves is pushed again; its older, dearer
    // entry is skipped here.
    if (d > distance_[static_cast<size_t>(cell)]) continue;
    for (const auto& [from, cost] : into[static_cast<size_t>(cell)]) {
      // Only a strictly cheaper way is kept, which also ends the search on loops. A cell two walks
      // from an exit gets 8, and a later way at 12 is ignored.
      if (d + cost >= distance_[static_cast<size_t>(from)]) continue;
      distance_[static_cast<size_t>(from)] = d + cost;
      open.emplace(d + cost, from);
    }
  }
}

// Takes pixels, not cells. Points outside the level count as the nearest edge cell: x 1700 becomes
// 1599, column 399.
int DistanceMap::at(int x, int y) const {
  const int c = std::clamp(x, 0, kColumns * kCell - 1) / kCell;
  const int r = std::clamp(y, 0, kRows * kCell - 1) / kCell;
  return distance_[static_cast<size_t>(r * kColumns + c)];
}

// The body above the foot: one of the two cells over the foot pixel is open air.
int DistanceMap::of(const Trudgel& t) const { return std::min(at(t.x, t.y - 1), at(t.x, t.y - 5)); }

}  // namespace quib
