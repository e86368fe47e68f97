// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The level report's precision table: every free level's solution measured
// on threads, one line per level, and whether each level meets its gate.

#include <string>
#include <vector>

#include "kit/level_precision.h"

namespace quib::kit {

struct LevelPrecision {
  int rating = 0;
  int number = 0;
  bool hasReplay = false;
  PrecisionFigures figures;
  bool meetsGate() const;
};

// Every level of the pack, in pack order; each seeded by its title.
std::vector<LevelPrecision> measurePackPrecision(const std::string& dataDir, const std::string& solutionsDir,
                                                 const PrecisionOptions& options);

// Prints the table and the count of levels below their gate; that count.
int printPrecisionTable(const std::vector<LevelPrecision>& levels);

}  // namespace quib::kit
