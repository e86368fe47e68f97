// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Turns a solution script into a replay by playing the level: each rule of
// the script says which trudgels get which skill and where, and the solver
// moves the cursor onto them and clicks, recording through the game. Where a
// rule gives a range (a column, a tick) the solver searches it for a play
// that passes.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/level.h"
#include "game/anims.h"
#include "game/game.h"
#include "game/level_world.h"
#include "game/replay.h"
#include "solver/skill_words.h"

namespace quib::kit {

struct Span {
  int low = 0;
  int high = 0;
  bool searched() const { return high > low; }
};

// One line of a script:
//   SKILL [x=A[..B]] [dir=left|right] [y=A..B] [tick=A[..B]] [on=ACTION,...]
//         [count=N|all] [again] [wall] [after=K] [same=K]
// gives SKILL to the first `count` trudgels that stand at column x (walking
// in `dir`) with their feet in rows y, doing one of the `on` actions, from
// tick `tick` on. `again` lets the rule give its skill to the same trudgel
// more than once; `wall` waits until a wall stands just ahead; `after=K` waits until rule K (1-based) has given its
// first skill; `same=K` takes only the trudgel that rule K gave its first skill to.
struct SolveRule {
  int line = 0;
  Skill skill = Skill::Climber;
  std::optional<Span> x;
  int dir = 0;  // 0: either way
  Span y{-1000, 1000};
  Span tick{0, 0};
  std::vector<Action> on;  // empty: any action the skill takes
  int count = 1;           // 0: no limit
  bool again = false;
  bool wall = false;
  int after = 0;  // 0: none
  int same = 0;   // 0: any trudgel
};

struct SolveScript {
  int rating = 0;
  int number = 0;
  int tries = 4000;
  int releaseRateChange = 0;  // held from the first tick: +1 faster, -1 slower
  std::vector<SolveRule> rules;
};

// Throws "solution script line N: ..." for a line it cannot read, and
// "solution script: no level line" when the level is not named.
SolveScript parseSolveScript(const std::string& text);

struct SolveOutcome {
  Replay replay;
  GameResult result;
  std::array<int, kSkillCount> used{};  // skills given, by skill
  int tries = 0;                        // plays run to find it
};

// Plays the script once with every searched span at the given values (one per
// searched span, in rule order: x before tick).
SolveOutcome playScript(const LevelWorld& world, const SolveScript& script, const std::vector<int>& values);

// Searches the script's spans for a play that passes; the best play found
// when none does.
SolveOutcome solve(const LevelWorld& world, const SolveScript& script);

}  // namespace quib::kit
