// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small vocabulary for writing levels as data: ground, hazards, hatches and
// counters, in level pixels. Walkable surfaces are given by their top row.

#include <array>
#include <string>

#include "data/level.h"

namespace quib {

// Skill counts in skill order.
struct Skills {
  int climber = 0;
  int floater = 0;
  int bomber = 0;
  int blocker = 0;
  int builder = 0;
  int basher = 0;
  int miner = 0;
  int digger = 0;
};

// The part of a level that an odd-table entry replaces.
struct Counters {
  int releaseRate = 50;
  int trudgels = 20;
  int save = 10;
  int minutes = 5;
};

class LevelBuilder {
 public:
  LevelBuilder(const std::string& title, int style);

  LevelBuilder& counters(Counters c);
  LevelBuilder& skills(Skills s);
  LevelBuilder& startX(int x);
  LevelBuilder& specialSet(int number);

  // Solid ground over columns [x0, x1) from `top` down past the bottom edge.
  LevelBuilder& floor(int x0, int x1, int top);
  // A solid rectangle [x0, x1) by [top, bottom); sizes are rounded up to
  // whole pieces (16 wide, 8 high).
  LevelBuilder& block(int x0, int x1, int top, int bottom);
  // Cuts the rectangle [x0, x1) by [top, bottom) out of what was drawn before
  // (rounded as for block): shafts, tunnels and rooms in solid rock.
  LevelBuilder& carve(int x0, int x1, int top, int bottom);
  // A shelf 16 thick over [x0, x1) at `top` above a room whose floor is `room`,
  // closed on the right by a tall wall.
  LevelBuilder& shelf(int x0, int x1, int top, int room);
  // Riveted steel over [x0, x1) by [top, bottom) (multiples of 16), marked as steel.
  LevelBuilder& steel(int x0, int x1, int top, int bottom);
  // A ramp rising rightwards (up) or falling rightwards whose low side stands on `bottom`.
  LevelBuilder& ramp(int x, int bottom, bool up, bool wide);
  // One catalogue piece with its top-left corner at (x, y).
  LevelBuilder& piece(int x, int y, int index, bool upsideDown = false);
  // Cuts the shape of a piece out of what was drawn before.
  LevelBuilder& erase(int x, int y, int index);
  // A dressing piece shown only where there is no terrain yet.
  LevelBuilder& decorate(int x, int y, int index);

  // Hatch whose trudgels drop from (cx, dropY).
  LevelBuilder& entrance(int cx, int dropY);
  // Exit centred on column cx, standing on the surface row `top`.
  LevelBuilder& exit(int cx, int top);
  // Water filling [x0, x1) (64-pixel pieces) whose trigger starts at row `surface`.
  LevelBuilder& water(int x0, int x1, int surface);
  LevelBuilder& fire(int cx, int top);
  LevelBuilder& trap(int cx, int top, bool second = false);
  // One-way wall drawn over terrain at (x, y): diggable only in the direction of `rightwards`.
  LevelBuilder& oneWay(int x, int y, bool rightwards);

  Level build() const;
  // The level as built so far.
  const Level& level() const { return level_; }

 private:
  void tile(int x, int y, int w, int h, bool erase);
  void fill(int x0, int x1, int top, int bottom, bool erase);
  void object(int id, int x, int y, bool doNotOverwrite, bool onlyOnTerrain);

  Level level_;
  bool startSet_ = false;
};

}  // namespace quib
