// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/level.h"
#include "data/level_layout.h"

namespace quib {

constexpr int kRatings = 4;
constexpr int kLevelsPerRating = 30;
constexpr size_t kOddTableSize = oddEntry::kEntries * oddEntry::kSize;

// The 80 level records and the odd table; hands out the 120 levels.
class LevelPack {
 public:
  explicit LevelPack(const std::string& dataDir);

  // Rating 0..3, number 0..29; throws std::out_of_range "level out of range".
  Level level(int rating, int number) const;

  // (record index, whether the odd table applies).
  std::pair<int, bool> slot(int rating, int number) const;

  std::vector<Bytes> records;
  Bytes oddTable;

 private:
  std::vector<int> recordFile_;  // which level file (0..9) each record came from
};

// The record index of a level and whether its odd-table entry applies;
// throws std::out_of_range "level out of range". Needs no files.
std::pair<int, bool> levelSlot(int rating, int number);

// The ten level files, level000.dat to level009.dat.
constexpr int kLevelFiles = 10;
std::string levelFileName(int k);

// "Fun", "Tricky", "Taxing", "Mayhem", or "?".
const char* ratingName(int rating);

}  // namespace quib
