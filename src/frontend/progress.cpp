#include "frontend/progress.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "data/text_file.h"
#include "frontend/kept_file.h"

namespace quib {

namespace {

constexpr const char* kHeader = "quibrant progress 1";
constexpr const char* kWhat = "progress file";
// Far above any level's time limit, so a wild number reads as damage.
constexpr int kMaxTimeLeft = 99 * 60 + 59;

size_t slot(int rating, int number) {
  return static_cast<size_t>(std::clamp(rating, 0, kRatings - 1) * kLevelsPerRating +
                             std::clamp(number, 0, kLevelsPerRating - 1));
}

// One "level R N passed saved timeLeft" line; false when it is not one.
bool readLevelLine(const std::string& line, std::array<LevelProgress, kRatings * kLevelsPerRating>& levels) {
  int rating = 0, number = 0, passed = 0, saved = 0, timeLeft = 0;
  char extra = 0;
  if (std::sscanf(line.c_str(), "level %d %d %d %d %d %c", &rating, &number, &passed, &saved, &timeLeft, &extra) != 5)
    return false;
  if (rating < 0 || rating >= kRatings || number < 0 || number >= kLevelsPerRating) return false;
  if (passed < 0 || passed > 1 || saved < 0 || saved > 100 || timeLeft < -1 || timeLeft > kMaxTimeLeft) return false;
  if ((passed == 1) != (timeLeft >= 0)) return false;
  levels[slot(rating, number)] = {true, passed == 1, saved, timeLeft};
  return true;
}

}  // namespace

std::string progressFileName(const std::string& dataDir) {
  // FNV-1a: stable on every platform, so a folder keeps its file.
  uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : dataDir) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char name[40];
  std::snprintf(name, sizeof name, "progress-%016llx.txt", static_cast<unsigned long long>(hash));
  return name;
}

Progress::Progress(const std::string& prefDir, const std::string& dataDir, std::vector<std::string>& messages)
    : dataDir_(dataDir) {
  if (prefDir.empty()) return;
  path_ = prefDir + progressFileName(dataDir);
  const std::optional<std::string> text = readKeptFile(path_, kWhat, messages);
  if (!text) return;
  std::istringstream lines(withLineFeeds(*text));
  std::string line;
  bool header = false;
  bool damaged = false;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    if (!header && line == kHeader) {
      header = true;
    } else if (line.rfind("data ", 0) != 0) {  // the folder's own line is there for whoever reads the file
      damaged |= !readLevelLine(line, levels_);
    }
  }
  if (damaged || !header) replaceDamaged(path_, *text, fileText(), kWhat, messages);
}

const LevelProgress& Progress::level(int rating, int number) const { return levels_[slot(rating, number)]; }

int Progress::passedCount(int rating) const {
  const auto first = levels_.begin() + static_cast<ptrdiff_t>(slot(rating, 0));
  return static_cast<int>(
      std::count_if(first, first + kLevelsPerRating, [](const LevelProgress& l) { return l.passed; }));
}

void Progress::record(int rating, int number, const GameResult& result, int timeLeft) {
  LevelProgress& l = levels_[slot(rating, number)];
  l.bestSaved = l.played ? std::max(l.bestSaved, result.savedPercent) : result.savedPercent;
  l.bestSaved = std::clamp(l.bestSaved, 0, 100);
  l.played = true;
  if (result.passed) {
    l.passed = true;
    l.bestTimeLeft = std::max(l.bestTimeLeft, std::clamp(timeLeft, 0, kMaxTimeLeft));
  }
  if (path_.empty()) return;
  const std::string text = fileText();
  writeTextFile(path_, text);
}

std::string Progress::fileText() const {
  std::string folder = dataDir_;
  std::replace(folder.begin(), folder.end(), '\n', '?');
  std::string text = std::string(kHeader) + "\ndata " + folder + "\n";
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      const LevelProgress& l = level(r, n);
      if (!l.played) continue;
      char line[80];
      std::snprintf(line, sizeof line, "level %d %d %d %d %d\n", r, n, l.passed ? 1 : 0, l.bestSaved, l.bestTimeLeft);
      text += line;
    }
  }
  return text;
}

}  // namespace quib
