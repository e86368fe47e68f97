// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The level report's view from the search: each level searched with no
// script, how long it took, the skills its win uses against those given,
// and whether that win spoils the level's intended one (far fewer skills or
// fewer kinds of skill). Tutorials are passed over.

#include <array>
#include <string>
#include <vector>

#include "game/anims.h"
#include "kit/level_figures.h"

namespace quib::kit {

struct SolverView {
  bool tutorial = false;
  bool solved = false;
  double seconds = 0;
  unsigned long long states = 0;
  std::array<int, kSkillCount> used{};
  bool spoils = false;
};

struct SolverViewOptions {
  int seconds = 60;  // per level
  int jobs = 1;
};

// True when the level's text file in `levelsDir` (R-NN.txt) marks it as a
// tutorial; false when there is no such file.
bool isTutorial(const std::string& levelsDir, int rating, int number);

// A win spoils the intended one when it needs at most two thirds of its
// skills, or fewer kinds of skill.
bool spoils(const std::array<int, kSkillCount>& win, const std::array<int, kSkillCount>& intended);

SolverView searchLevel(const std::string& dataDir, const std::string& levelsDir, const LevelFigures& figures,
                       const SolverViewOptions& options);

// One line a level, then the counts for the pack.
void printSolverViews(const std::vector<LevelFigures>& levels, const std::vector<SolverView>& views);

}  // namespace quib::kit
