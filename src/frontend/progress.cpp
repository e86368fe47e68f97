// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/progress.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "data/data_digest.h"
#include "data/files.h"
#include "data/text_file.h"
#include "frontend/kept_file.h"

namespace quib {

namespace {

// Stores the best result of each level as text and merges whatever it reads into a table in
// memory, so reading, recording and saving all go through mergeProgress. A record is merged into
// the table first, then save takes the lock, merges in what the file holds by then, and writes the
// whole table back. Because a merge keeps only the better values, repeating one changes nothing,
// and the order in which files or lines are read does not matter. With no preference folder the
// path stays empty and nothing is written.
constexpr const char* kHeader = "quibrant progress 1";
constexpr const char* kWhat = "progress file";
constexpr const char* kLockName = "progress.lock";
// Far above any level's time limit, so a wild number reads as damage.
constexpr int kMaxTimeLeft = 99 * 60 + 59;

// Levels of one rating lie next to each other, which passedCount relies on: rating 1, number 4 is
// slot 34 with 30 levels to a rating. Values out of range are clamped to the nearest level, so the
// index is inside the table for any input.
size_t slot(int rating, int number) {
  return static_cast<size_t>(std::clamp(rating, 0, kRatings - 1) * kLevelsPerRating +
                             std::clamp(number, 0, kLevelsPerRating - 1));
}

// One "level R N passed saved timeLeft" line; false when it is not one.
bool readLevelLine(const std::string& line, LevelProgressTable& levels) {
  int rating = 0, number = 0, passed = 0, saved = 0, timeLeft = 0;
  char extra = 0;
  // The last conversion is there to fail: text after the fifth number would be stored in extra and
  // make the count 6. Blanks at the end are skipped and do no harm.
  if (std::sscanf(line.c_str(), "level %d %d %d %d %d %c", &rating, &number, &passed, &saved, &timeLeft, &extra) != 5)
    return false;
  if (rating < 0 || rating >= kRatings || number < 0 || number >= kLevelsPerRating) return false;
  if (passed < 0 || passed > 1 || saved < 0 || saved > 100 || timeLeft < -1 || timeLeft > kMaxTimeLeft) return false;
  // A time is kept exactly when the level was passed, so a pass with -1 or a failure with a time
  // counts as damage.
  if ((passed == 1) != (timeLeft >= 0)) return false;
  LevelProgressTable one{};
  one[slot(rating, number)] = {true, passed == 1, saved, timeLeft};
  mergeProgress(levels, one);
  return true;
}

}  // namespace

// Adds to what `levels` already holds and does not clear it. Good lines are merged even when
// others are bad or the header is missing; the result only tells whether the text was whole. Empty
// text returns false for want of a header.
bool readProgressText(const std::string& text, LevelProgressTable& levels) {
  bool header = false;
  bool damaged = false;
  forEachLine(text, [&](std::string_view line) {
    if (!header && line == kHeader) {
      header = true;
    } else if (!line.starts_with("data ") && !line.starts_with("key ")) {  // there for whoever reads the file
      damaged |= !readLevelLine(std::string(line), levels);
    }
  });
  return header && !damaged;
}

void mergeProgress(LevelProgressTable& into, const LevelProgressTable& from) {
  for (size_t i = 0; i < into.size(); ++i) {
    LevelProgress& a = into[i];
    const LevelProgress& b = from[i];
    if (!b.played) continue;
    // An unplayed entry's bestSaved is not compared, just replaced. The time needs no such case,
    // since -1 loses to any real time in the maximum below.
    a.bestSaved = a.played ? std::max(a.bestSaved, b.bestSaved) : b.bestSaved;
    a.played = true;
    a.passed = a.passed || b.passed;
    a.bestTimeLeft = std::max(a.bestTimeLeft, b.bestTimeLeft);
  }
}

std::string playerDataKey(const std::string& prefDir, const std::string& dataDir, const LevelPack& pack) {
  namespace fs = std::filesystem;
  if (!prefDir.empty()) {
    std::error_code error;
    const fs::path packs = fs::weakly_canonical(pathFromUtf8(prefDir + "packs"), error);
    fs::path folder = fs::weakly_canonical(pathFromUtf8(dataDir), error);
    // A path ending in a separator has an empty last part; dropping it makes "packs/NAME/" and
    // "packs/NAME" give the same name.
    if (!error && !folder.has_filename()) folder = folder.parent_path();
    // The second weakly_canonical call overwrites `error`, so a failure of the first shows only as
    // an empty `packs`. Only a direct child of the packs folder counts as a pack.
    if (!error && !packs.empty() && folder.parent_path() == packs)
      return "pack " + withoutLineBreaks(utf8FromPath(folder.filename()));
  }
  return "levels " + levelDataDigest(dataDir, pack);
}

// The word before the key's first space goes into the name in clear and the whole key into the
// digest, so "pack NAME" gives "progress-pack-" and the digest.
std::string progressFileName(const std::string& key) {
  Fnv1a digest;
  digest.add(key);
  return "progress-" + key.substr(0, key.find(' ')) + "-" + digest.hex() + ".txt";
}

std::string legacyProgressFileName(const std::string& dataDir) {
  Fnv1a digest;
  digest.add(dataDir);
  return "progress-" + digest.hex() + ".txt";
}

Progress::Progress(const std::string& prefDir, const std::string& key, const std::string& dataDir,
                   std::vector<std::string>& messages)
    : key_(withoutLineBreaks(key)) {
  if (prefDir.empty()) return;
  path_ = prefDir + progressFileName(key_);
  lockPath_ = prefDir + kLockName;
  removeStaleTemporaryFiles(prefDir);
  const KeptText kept = readKeptFile(path_, kWhat, messages);
  if (kept.text && !readProgressText(*kept.text, levels_)) {
    // levels_ already holds the lines that could be read, so fileText() is the repaired file. A
    // failure here is only reported, and the game goes on with what is in memory.
    try {
      const FileLock lock(lockPath_);
      replaceDamaged(path_, *kept.text, fileText(), kWhat, messages);
    } catch (const std::exception& error) {
      messages.push_back(std::string("The progress file was damaged and could not be replaced: ") + error.what());
    }
  }
  // Earlier versions kept the progress by the folder's path: it joins this
  // game's on the first start, and is then kept aside as NAME.merged.
  const std::string legacy = prefDir + legacyProgressFileName(dataDir);
  const KeptText old = readKept(legacy);
  if (!old.text || kept.unreadable()) return;
  readProgressText(*old.text, levels_);
  try {
    // Saving comes before the rename: if it throws, the old file keeps its name and is merged
    // again at the next start. A rename that fails is ignored for the same reason, as a second
    // merge adds nothing.
    save();
    std::error_code ignored;
    std::filesystem::rename(pathFromUtf8(legacy), pathFromUtf8(legacy + ".merged"), ignored);
  } catch (const std::exception& error) {
    messages.push_back(std::string("The progress was not saved: ") + error.what());
  }
}

const LevelProgress& Progress::level(int rating, int number) const { return levels_[slot(rating, number)]; }

int Progress::passedCount(int rating) const {
  const auto first = levels_.begin() + static_cast<ptrdiff_t>(slot(rating, 0));
  return static_cast<int>(
      std::count_if(first, first + kLevelsPerRating, [](const LevelProgress& l) { return l.passed; }));
}

void Progress::record(int rating, int number, const GameResult& result, int timeLeft) {
  // The values are clamped to the ranges readLevelLine accepts, since a line outside them would
  // make the file read as damaged next time. An end without a pass stores -1 as its time, which
  // leaves an earlier best time alone.
  LevelProgressTable one{};
  one[slot(rating, number)] = {true, result.passed, std::clamp(result.savedPercent, 0, 100),
                               result.passed ? std::clamp(timeLeft, 0, kMaxTimeLeft) : -1};
  mergeProgress(levels_, one);
  if (!path_.empty()) save();
}

// What another copy wrote since is read under the lock and kept.
void Progress::save() {
  // The lock is held from the read to the write. Were it taken only for the write, a record saved
  // by another copy in between would be lost.
  const FileLock lock(lockPath_);
  const KeptText kept = readKept(path_);
  refuseUnreadable(path_, kept);
  // The readable lines are merged and survive in the new text; the copy preserves the rest before
  // the file is overwritten.
  if (kept.text && !readProgressText(*kept.text, levels_)) keepDamagedCopy(path_, *kept.text);
  const std::string text = fileText();
  writeTextFile(path_, text);
}

std::string Progress::fileText() const { return progressText(key_, levels_); }

std::string mergeProgressText(const std::string& stored, const std::string& ours) {
  LevelProgressTable levels{};
  readProgressText(stored, levels);
  readProgressText(ours, levels);
  // The key line is taken from `ours`. The 5 skips "\nkey ", and when no line break follows, `end`
  // is npos and the length runs past the text, which substr cuts to its end.
  const size_t key = ours.find("\nkey ");
  const size_t end = key == std::string::npos ? key : ours.find('\n', key + 1);
  return progressText(key == std::string::npos ? std::string() : ours.substr(key + 5, end - key - 5), levels);
}

std::string progressText(const std::string& key, const LevelProgressTable& levels) {
  std::string text = std::string(kHeader) + "\nkey " + key + "\n";
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      const LevelProgress& l = levels[slot(r, n)];
      if (!l.played) continue;
      // Five ints of at most 11 characters, with the word, the spaces and the line break, come to
      // 66, so the line cannot be cut short.
      char line[80];
      std::snprintf(line, sizeof line, "level %d %d %d %d %d\n", r, n, l.passed ? 1 : 0, l.bestSaved, l.bestTimeLeft);
      text += line;
    }
  }
  return text;
}

}  // namespace quib
