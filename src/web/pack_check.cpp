// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/pack_check.h"

#include <exception>
#include <set>

#include "data/data_file_error.h"
#include "data/graphicset.h"
#include "data/levelpack.h"
#include "data/maindata.h"
#include "data/whole_ground.h"
#include "shell/data_folder.h"

namespace quib {

// Tries a folder by loading it. After isDataDir accepts it, the level pack and the main data are
// read, then every level is visited to gather the numbers of its sets, and each gathered set is
// loaded. Nothing loaded is kept: a std::exception on the way ends the check and becomes the
// returned text.
std::string dataFolderProblem(const std::string& folder) {
  if (!isDataDir(folder)) return kNotADataFolder;
  try {
    const LevelPack pack(folder);
    loadMainData(folder);
    std::set<int> graphicSets;
    std::set<int> specialSets;
    for (int rating = 0; rating < kRatings; ++rating) {
      for (int number = 0; number < kLevelsPerRating; ++number) {
        const Level level = pack.level(rating, number);
        graphicSets.insert(level.graphicSetNumber);
        // specialSetNumber counts from 1, with 0 for none, while loadSpecialSet counts from 0: 3
        // here loads set 2.
        if (level.specialSetNumber != 0) specialSets.insert(level.specialSetNumber - 1);
      }
    }
    // Each set once: levels share them.
    for (const int set : graphicSets) loadGraphicSet(folder, set);
    for (const int set : specialSets) loadSpecialSet(folder, set);
  } catch (const std::exception& error) {
    return playerMessage(error);
  }
  return {};
}

}  // namespace quib
