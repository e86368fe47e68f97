// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The free data set's 120 levels, read from their texts (tools/kit/levels,
// built into the kit): 80 level records (record k is section k % 8 of level
// file k / 8) and the odd table that gives 40 of them a second life with
// other counters, skills and title.

#include <string>
#include <string_view>
#include <vector>

#include "data/files.h"
#include "data/level_text.h"

namespace quib {

// One level text as built into the kit: "R-NN.txt" and its content.
struct LevelSource {
  const char* name;
  std::string_view text;
};

// The 120 texts, by name.
const std::vector<LevelSource>& freeLevelSources();

// The file name of a level's text: "R-NN.txt".
std::string freeLevelName(int rating, int number);

// The parsed texts by rating and number (index 30 * rating + number);
// throws LevelTextError naming the text at fault.
std::vector<LevelText> levelTexts(const std::vector<LevelSource>& sources);
inline std::vector<LevelText> freeLevelTexts() { return levelTexts(freeLevelSources()); }

struct FreeLevelFiles {
  std::vector<Bytes> records;  // 80 records of 2048 bytes
  Bytes oddTable;              // 80 entries of 56 bytes
};

// The records and the odd table the texts make; a level on another's ground
// must name the level whose record it shares.
FreeLevelFiles levelFiles(const std::vector<LevelSource>& sources);
inline FreeLevelFiles freeLevelFiles() { return levelFiles(freeLevelSources()); }

}  // namespace quib
