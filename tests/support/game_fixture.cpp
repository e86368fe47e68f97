// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/game_fixture.h"

#include <utility>

namespace quib::test {

MainData gameMainData() {
  MainData data;
  for (int slot = 0; slot < kAnimCount; ++slot) {
    const AnimSpec& row = animSpec(static_cast<Anim>(slot));
    for (int k = 0; k < row.frameCount; ++k)
      data.anims[slot].emplace_back(row.width, row.height, static_cast<uint8_t>(1 + k));
  }
  for (int id = 0; id < kMaskCount; ++id) {
    const MaskSpec& row = maskSpec(static_cast<MaskId>(id));
    for (int k = 0; k < row.frameCount; ++k) data.masks[id].emplace_back(row.width, row.height, 0);
  }
  for (int d = 0; d < 10; ++d) {
    data.countdownDigits[d] = Bitmap(8, 8, kTransparent);
    // Digits 8 and 9 wrap to columns 0 and 1, so their pictures equal those of 0 and 1.
    data.countdownDigits[d].at(d % 8, 0) = 1;
  }
  return data;
}

GraphicSet gameGraphicSet() {
  GraphicSet set;
  // Indexed by object id: the exit gets effect 1, ids 2 to 8 their own number, the entrance and
  // the looping object 0.
  const int effects[] = {1, 0, 2, 3, 4, 5, 6, 7, 8, 0};
  for (int id = 0; id < 10; ++id) {
    ObjectInfo& info = set.objectInfo[id];
    info.present = true;
    info.triggerEffect = effects[id];
    info.triggerWidth = 16;
    info.triggerHeight = id == kLoopingObject ? 0 : 8;
    const bool entrance = id == kEntranceObject;
    info.width = entrance ? 48 : 16;
    info.height = entrance ? 24 : 16;
    info.frameCount = entrance ? 10 : 4;
    for (int k = 0; k < info.frameCount; ++k) info.frames.emplace_back(info.width, info.height, 20 + k);
  }
  set.objectInfo[kTrapObject].sound = kTrapSound;
  set.objectInfo[kLoopingObject].animationType = 2;
  // The loop gave the entrance a height of 8; zero leaves it no trigger area.
  set.objectInfo[kEntranceObject].triggerHeight = 0;
  return set;
}

Level gameLevel() {
  Level level;
  level.releaseRate = 50;
  level.trudgelCount = 10;
  level.saveCount = 5;
  level.timeLimit = 5;
  level.skills.fill(10);
  return level;
}

std::unique_ptr<Game> GameWorld::make() const {
  return std::make_unique<Game>(level, graphicSet, nullptr, animSet, mainData);
}

// Objects and steel go into the level before make() builds the game from it; the floor comes
// after, because the terrain belongs to the game. Rows 100 to 159 are filled.
Floor::Floor(std::vector<LevelObject> objects, std::vector<LevelSteel> steel) {
  world.level.objects = std::move(objects);
  world.level.steelAreas = std::move(steel);
  game = world.make();
  fillTerrain(*game, 0, 100, 1600, 60);
}

LevelObject objectAt(int id, int x, int y, int recordSlot) {
  LevelObject object;
  object.id = id;
  object.x = x;
  object.y = y;
  object.recordSlot = recordSlot;
  return object;
}

// Clips pixel by pixel, so a rectangle may hang over any edge; a zero or negative size draws
// nothing.
void fillTerrain(Game& game, int x, int y, int width, int height, uint8_t colour) {
  for (int row = y; row < y + height; ++row)
    for (int column = x; column < x + width; ++column)
      if (column >= 0 && row >= 0 && column < game.terrain.width && row < game.terrain.height)
        game.terrain.at(column, row) = colour;
}

// Both counters go up with the list, so that the game's tallies include the new trudgel. The
// reference is to the stored copy, not to the local t.
Trudgel& placeTrudgel(Game& game, int x, int y, Action action, int dir) {
  Trudgel t;
  t.x = x;
  t.y = y;
  t.dir = dir;
  t.action = action;
  t.anim = &game.animSet->get(action, dir);
  if (action == Action::Builder) t.bricks = 12;
  if (action == Action::Faller) t.fallDistance = 3;
  game.trudgels.push_back(t);
  ++game.releasedCount;
  ++game.outCount;
  return game.trudgels.back();
}

void runTicks(Game& game, int count) {
  // The finished flag is tested before each tick, so a game that is already over gets none.
  for (int i = 0; i < count && !game.finished; ++i) game.tick();
}

}  // namespace quib::test
