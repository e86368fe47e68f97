// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

#include "data/graphicset.h"
#include "data/level.h"
#include "data/maindata.h"
#include "game/anims.h"
#include "game/game.h"

namespace quib::test {

// Object ids of the fixture's graphic set, each with a 16 by 8 trigger area
// at the object's corner and 4 frames of 16 by 16 (the entrance 10 of 48 by 24).
enum FixtureObject : int {
  kExitObject = 0,
  kEntranceObject = 1,
  kTurnLeftObject = 2,   // effect 2
  kTurnRightObject = 3,  // effect 3
  kTrapObject = 4,       // sound 11
  kWaterObject = 5,
  kFireObject = 6,
  kOneWayLeftObject = 7,
  kOneWayRightObject = 8,
  kLoopingObject = 9,  // animation type 2, no trigger
};
constexpr int kTrapSound = 11;

// Main data with right-sized frames: anim slot s frame k is filled with
// colour 1 + k, masks erase their whole rectangle, countdown digit d has
// only pixel (d mod 8, 0) set.
MainData gameMainData();

GraphicSet gameGraphicSet();

// An empty 1600 by 160 level: rate 50, 10 trudgels, 5 needed, 5 minutes,
// 10 of every skill, no objects.
Level gameLevel();

// The data a Game points at, kept alive together.
struct GameWorld {
  MainData mainData = gameMainData();
  AnimSet animSet{mainData};
  GraphicSet graphicSet = gameGraphicSet();
  Level level = gameLevel();

  std::unique_ptr<Game> make() const;
};

// A game of the fixture level whose terrain is a floor with its top row at 100.
struct Floor {
  explicit Floor(std::vector<LevelObject> objects = {}, std::vector<LevelSteel> steel = {});

  GameWorld world;
  std::unique_ptr<Game> game;
};

LevelObject objectAt(int id, int x, int y, int recordSlot = 0);

void fillTerrain(Game& game, int x, int y, int width, int height, uint8_t colour = 1);

// Puts a trudgel straight into the level as though it had been released.
Trudgel& placeTrudgel(Game& game, int x, int y, Action action = Action::Walker, int dir = 1);

// Runs ticks until the game finishes or `count` ticks have run.
void runTicks(Game& game, int count);

}  // namespace quib::test
