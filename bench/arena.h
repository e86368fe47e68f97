// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The benchmarks' busy level: the test fixture's level with a floor, a wall at
// each end so that nobody leaves, one entrance, and a skill given now and then.

#include <span>

#include "game/game.h"
#include "support/game_fixture.h"

namespace quib::bench {

constexpr Skill kAllSkills[] = {Skill::Climber, Skill::Floater, Skill::Bomber, Skill::Blocker,
                                Skill::Builder, Skill::Basher,  Skill::Miner,  Skill::Digger};

void shapeArena(Game& game);

// The arena's world: `trudgels` let out at the fastest rate, `minutes` long.
test::GameWorld arenaWorld(int trudgels, int minutes);

// Input before `step`: every 97 steps one of the crowd gets the next of
// `skills` (by default all eight in turn).
void giveSkills(Game& game, int step, std::span<const Skill> skills = kAllSkills);

}  // namespace quib::bench
