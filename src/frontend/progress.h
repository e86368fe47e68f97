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

// The progress on the 120 levels of one data folder, kept in a file of its
// own in the preference folder, updated at the end of each level.
class Progress {
 public:
  // Kept in memory only.
  Progress() = default;
  // Reads the data folder's file from the preference folder (with its
  // trailing separator). A damaged file is reported in `messages` and
  // replaced by what could be read of it.
  Progress(const std::string& prefDir, const std::string& dataDir, std::vector<std::string>& messages);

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
  std::string fileText() const;

  std::string path_;
  std::string dataDir_;
  std::array<LevelProgress, kRatings * kLevelsPerRating> levels_{};
};

// "progress-" and 16 hexadecimal digits naming the data folder, ".txt".
std::string progressFileName(const std::string& dataDir);

}  // namespace quib
