// SPDX-License-Identifier: GPL-3.0-or-later
#include "arena.h"

namespace quib::bench {

// Sets up a repeatable busy level for benchmarks. arenaWorld describes the level, the caller makes
// a game from it, shapeArena then adds the terrain to that game, and giveSkills is called before
// each tick.
void shapeArena(Game& game) {
  test::fillTerrain(game, 0, 100, 1600, 60);
  test::fillTerrain(game, 50, 0, 6, 100);
  test::fillTerrain(game, 1500, 0, 6, 100);
  test::fillTerrain(game, 600, 80, 30, 20);
}

test::GameWorld arenaWorld(int trudgels, int minutes) {
  test::GameWorld world;
  world.level.trudgelCount = trudgels;
  world.level.releaseRate = 99;
  world.level.saveCount = trudgels;
  world.level.timeLimit = minutes;
  LevelObject entrance;
  entrance.id = test::kEntranceObject;
  entrance.x = 700;
  entrance.y = 40;
  world.level.objects = {entrance};
  return world;
}

void giveSkills(Game& game, int step, std::span<const Skill> skills) {
  if (step % 97 != 0 || game.trudgels.empty()) return;
  const Trudgel& t = game.trudgels[static_cast<size_t>(step) % game.trudgels.size()];
  game.setCursor(t.x - 2, t.y - 5, false);
  // At step 194 with 80 trudgels, number 34 gets skills[2]; `skills` must not be empty, as its
  // size is a divisor.
  game.assignSkill(skills[static_cast<size_t>(step / 97) % skills.size()]);
}

}  // namespace quib::bench
