// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/levelpack.h"
#include "game/game.h"

namespace quib {

// What the player has achieved on one level.
struct LevelProgress {
  bool played = false;
  bool passed = false;
  int bestSaved = 0;      // percent saved, the best of every end of the level
  int bestTimeLeft = -1;  // seconds left on the clock, the best of every pass; -1 before one
  bool operator==(const LevelProgress&) const = default;
};

using LevelProgressTable = std::array<LevelProgress, kRatings * kLevelsPerRating>;

// The progress on the 120 levels of one game, kept in a file of its own in
// the preference folder, updated at the end of each level. Copies of the
// program playing at once on one preference folder merge their records: each
// write takes the folder's lock, reads what is there and adds its own.
class Progress {
 public:
  // Kept in memory only.
  Progress() = default;
  // Reads the file of `key` (see playerDataKey) from the preference folder
  // (with its trailing separator). A damaged file is reported in `messages`
  // and replaced by what could be read of it; one that cannot be read is left
  // as it is and never written over. The file that earlier versions kept for
  // the folder's path `dataDir` is merged in, the first time.
  Progress(const std::string& prefDir, const std::string& key, const std::string& dataDir,
           std::vector<std::string>& messages);

  // Rating 0..3, number 0..29.
  const LevelProgress& level(int rating, int number) const;
  int passedCount(int rating) const;

  // A level has ended with `result` and `timeLeft` seconds on the clock. The
  // file is written at once; throws "cannot write " + path when it cannot be
  // (the new record stays in memory).
  void record(int rating, int number, const GameResult& result, int timeLeft);

  // Empty when kept in memory only.
  const std::string& path() const { return path_; }

 private:
  void save();
  std::string fileText() const;

  std::string path_;
  std::string lockPath_;
  std::string key_;
  LevelProgressTable levels_{};
};

// Whose progress and replays a data folder shows: "pack NAME" for a pack of
// the preference folder (packs/NAME/, whose levels change as they are
// edited), else "levels " and the digest of the game the folder holds, so
// that a copy of it elsewhere is the same game.
std::string playerDataKey(const std::string& prefDir, const std::string& dataDir, const LevelPack& pack);

// "progress-" and 16 hexadecimal digits naming the key, ".txt".
std::string progressFileName(const std::string& key);

// The name earlier versions gave the progress of a data folder's path.
std::string legacyProgressFileName(const std::string& dataDir);

// `into` gets the best of both: played or passed in either, the most saved,
// the most time left.
void mergeProgress(LevelProgressTable& into, const LevelProgressTable& from);

// The text of a progress file of `key` holding `levels`.
std::string progressText(const std::string& key, const LevelProgressTable& levels);

// Two texts of one progress file merged, as a write under the lock merges
// them: for a store that merges in its own transaction (the browser's).
std::string mergeProgressText(const std::string& stored, const std::string& ours);

// A progress file's text read into `levels`; false when some line was not
// one of ours (what could be read is kept).
bool readProgressText(const std::string& text, LevelProgressTable& levels);

}  // namespace quib
