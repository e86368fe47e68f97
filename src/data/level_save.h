// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writing one level into a data folder's files in the DOS game's own format,
// so that every reader of those files finds it where the level pack's order
// puts it. Nothing else of the folder changes: a file whose bytes would stay
// the same is not written, and in a level file only the level's own section
// is replaced.

#include <string>
#include <utility>
#include <vector>

#include "data/level_record.h"
#include "data/levelpack.h"

namespace quib {

// Level (rating, number) of the pack as the game sees it: its record, with
// its odd-table entry applied when it has one.
LevelRecord packLevelRecord(const LevelPack& pack, int rating, int number);

// The other levels that play on the same record's ground as (rating, number).
std::vector<std::pair<int, int>> groundSharers(int rating, int number);

struct LevelSave {
  std::vector<std::string> written;               // the files written, none when nothing changed
  std::vector<std::pair<int, int>> groundAlsoOf;  // other levels whose ground changed with this one
};

// Saves `level` (counters, title, ground, as packLevelRecord gives them) as
// level (rating, number). For a level of the odd table the counters and
// title go into oddtable.dat and the ground into the record it shares. Each
// file is written whole or not at all; throws the loaders' errors for a
// folder they refuse, "level out of range", or "cannot write " + path.
LevelSave saveLevel(const std::string& dataDir, int rating, int number, const LevelRecord& level);

}  // namespace quib
