// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Packs: the editor's levels saved as whole data folders in the preference
// folder (packs/NAME/), so that the DOS game's own files are never touched
// and any reader of those files can be pointed at a pack.

#include <string>
#include <vector>

#include "data/files.h"
#include "data/level_save.h"

namespace quib {

// The folder of pack `name` in the preference folder (which ends in a separator).
std::string packPath(const std::string& prefDir, const std::string& name);

// Names of the packs there that hold a data folder, sorted.
std::vector<std::string> listPacks(const std::string& prefDir);

// 1 to 32 letters, digits, spaces, '-' and '_', not starting with a space:
// a name that is a folder name on every system.
bool validPackName(const std::string& name);

// Writes `record` as level `number` of `rating` into the pack folder as
// saveLevel does (the DOS format, at the slot the level pack's order gives
// it; an odd-table level's counters and title into oddtable.dat, its ground
// into the record it shares). The pack is first made as a copy of every
// file of `dataDir` when it holds no data folder yet. Throws with the
// reason ("cannot write " and the path, or the error of a damaged pack).
LevelSave saveLevelToPack(const std::string& dataDir, const std::string& packDir, int rating, int number,
                          const Bytes& record);

}  // namespace quib
