// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/search_levels.h"

namespace quib::test {

namespace {

std::array<int, kSkillCount> only(std::initializer_list<std::pair<Skill, int>> given) {
  std::array<int, kSkillCount> skills{};
  for (const auto& [skill, count] : given) skills[static_cast<size_t>(skill)] = count;
  return skills;
}

// Two floors in a closed box: the crowd walks the upper one for ever unless
// someone digs, and the exit is on the lower one.
void shapeTwoFloors(Game& game) {
  fillTerrain(game, 100, 60, 8, 100);
  fillTerrain(game, 392, 60, 8, 100);
  fillTerrain(game, 100, 100, 300, 8);
  fillTerrain(game, 100, 140, 300, 20);
}

// A ledge, a pit with no bottom, and beyond it a floor cut by a wall before the exit.
void shapePitAndWall(Game& game) {
  fillTerrain(game, 100, 40, 8, 60);
  fillTerrain(game, 100, 100, 200, 8);
  fillTerrain(game, 316, 100, 412, 8);
  fillTerrain(game, 500, 40, 16, 60);
  fillTerrain(game, 720, 40, 8, 60);
}

}  // namespace

SearchLevelWorld::SearchLevelWorld(SearchLevel which) : level(which) {
  Level& l = world.level;
  switch (which) {
    case SearchLevel::OneDigger:
    case SearchLevel::NoExit:
    case SearchLevel::TooFewTrudgels:
      l.objects = {objectAt(kEntranceObject, 126, 60)};
      if (which != SearchLevel::NoExit) l.objects.push_back(objectAt(kExitObject, 240, 136, 1));
      l.skills = only({{Skill::Digger, 1}});
      if (which == SearchLevel::TooFewTrudgels) {
        l.trudgelCount = 2;
        l.saveCount = 5;
      }
      break;
    case SearchLevel::BuilderThenBasher:
      l.objects = {objectAt(kEntranceObject, 126, 40), objectAt(kExitObject, 600, 96, 1)};
      l.skills = only({{Skill::Builder, 1}, {Skill::Basher, 1}});
      l.releaseRate = 1;
      l.saveCount = 3;
      break;
  }
}

std::unique_ptr<Game> SearchLevelWorld::make() const {
  std::unique_ptr<Game> game = world.make();
  if (level == SearchLevel::BuilderThenBasher)
    shapePitAndWall(*game);
  else
    shapeTwoFloors(*game);
  return game;
}

}  // namespace quib::test
