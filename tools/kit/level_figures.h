// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What one level's solution replay shows when it is played: how far the
// crowd got, where the hatches and exits are, which skills it took and how
// many were saved; and what the level gives with no input at all.

#include <array>
#include <string>
#include <vector>

#include "game/anims.h"
#include "game/replay.h"

namespace quib::kit {

struct LevelFigures {
  int rating = 0;
  int number = 0;  // from 0
  int record = 0;
  bool variant = false;  // plays on its record's ground with odd-table counters
  std::string title;

  std::vector<int> hatches;  // drop columns of the hatches that release
  std::vector<int> exits;    // centre columns of the exits' trigger areas
  std::array<int, kSkillCount> given{};
  int trudgels = 0;
  int save = 0;

  bool hasReplay = false;  // a replay file that reads
  std::array<int, kSkillCount> used{};
  int saved = 0;
  bool passed = false;
  int ticks = 0;
  int spanLow = 0;  // columns the trudgels covered; spanHigh < spanLow when none was out
  int spanHigh = -1;
  int terrainColumns = 0;      // columns holding any terrain at the start
  int columnsOutsideSpan = 0;  // of those, the ones no trudgel reached

  int idleSaved = 0;  // the same level played with no input
  bool idlePassed = false;

  int span() const { return spanHigh >= spanLow ? spanHigh - spanLow : 0; }
  int distinctSkills() const;
  int givenTotal() const;
  int usedTotal() const;
};

// Reads `solutionsDir`/R-NN.lrp (NN from 00); false when it is missing or does not read.
bool readSolution(const std::string& solutionsDir, int rating, int number, Replay& replay);

// Plays `solutionsDir`/R-NN.lrp (NN from 00) on the level, and the level once
// more without input.
LevelFigures measureLevel(const std::string& dataDir, const std::string& solutionsDir, int rating, int number);

}  // namespace quib::kit
