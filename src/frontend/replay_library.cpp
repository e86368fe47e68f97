#include "frontend/replay_library.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "data/files.h"
#include "data/levelpack.h"
#include "data/text_file.h"
#include "frontend/kept_file.h"

namespace quib {

namespace {

constexpr const char* kHeader = "quibrant replay index 1";
constexpr const char* kIndexName = "index.txt";
constexpr const char* kWhat = "replay index";
constexpr int kMaxPercent = 999;

// The number of `count` decimal digits at `pos`, or -1.
int digitsAt(const std::string& text, size_t pos, size_t count) {
  if (pos + count > text.size()) return -1;
  int value = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// "FILE saved needed passed DATAFOLDER"; false when the line is not one.
bool readIndexLine(const std::string& line, ReplayEntry& entry) {
  std::istringstream in(line);
  int passed = -1;
  if (!(in >> entry.file >> entry.saved >> entry.needed >> passed)) return false;
  if (in.get() != ' ') return false;
  std::getline(in, entry.dataDir);
  entry.passed = passed == 1;
  return parseReplayFileName(entry.file, entry.rating, entry.number, entry.when) && (passed == 0 || passed == 1) &&
         entry.saved >= 0 && entry.saved <= 100 && entry.needed >= 0 && entry.needed <= kMaxPercent;
}

}  // namespace

std::string replayFileName(int rating, int number, const DateTime& when, int copy) {
  char copySuffix[16] = "";
  if (copy > 1) std::snprintf(copySuffix, sizeof copySuffix, "-%d", copy);
  char name[80];
  std::snprintf(name, sizeof name, "%d-%02d-%04d%02d%02d-%02d%02d%02d%s.lrp", rating, number + 1, when.year, when.month,
                when.day, when.hour, when.minute, when.second, copySuffix);
  return name;
}

bool parseReplayFileName(const std::string& name, int& rating, int& number, DateTime& when) {
  // R-NN-YYYYMMDD-HHMMSS, 20 characters, then "-COPY" or nothing, then ".lrp".
  constexpr size_t kStem = 20;
  if (name.size() < kStem + 4 || name.compare(name.size() - 4, 4, ".lrp") != 0) return false;
  if (name[1] != '-' || name[4] != '-' || name[13] != '-') return false;
  const std::string copy = name.substr(kStem, name.size() - 4 - kStem);
  if (!copy.empty()) {
    if (copy.size() < 2 || copy[0] != '-' || copy[1] == '0' || copy.size() > 10) return false;
    if (digitsAt(copy, 1, copy.size() - 1) < 2) return false;
  }
  const int r = digitsAt(name, 0, 1);
  const int n = digitsAt(name, 2, 2);
  const DateTime t{digitsAt(name, 5, 4),  digitsAt(name, 9, 2),  digitsAt(name, 11, 2),
                   digitsAt(name, 14, 2), digitsAt(name, 16, 2), digitsAt(name, 18, 2)};
  if (r < 0 || r >= kRatings || n < 1 || n > kLevelsPerRating || t.year < 0) return false;
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31) return false;
  if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 60) return false;
  rating = r;
  number = n - 1;
  when = t;
  return true;
}

ReplayLibrary::ReplayLibrary(const std::string& prefDir, std::vector<std::string>& messages) {
  if (prefDir.empty()) return;
  folder_ = prefDir + "replays/";
  const std::string indexPath = folder_ + kIndexName;
  const std::optional<std::string> text = readKeptFile(indexPath, kWhat, messages);
  if (!text) return;
  std::istringstream lines(withLineFeeds(*text));
  std::string line;
  bool header = false;
  bool damaged = false;
  std::vector<ReplayEntry> read;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    if (!header && line == kHeader) {
      header = true;
      continue;
    }
    ReplayEntry entry;
    if (readIndexLine(line, entry)) {
      read.push_back(entry);
    } else {
      damaged = true;
    }
  }
  for (const ReplayEntry& entry : read) {
    if (fileExists(folder_ + entry.file)) entries_.push_back(entry);
  }
  if (damaged || !header) replaceDamaged(indexPath, *text, indexText(), kWhat, messages);
}

std::vector<ReplayEntry> ReplayLibrary::of(const std::string& dataDir) const {
  std::vector<ReplayEntry> list;
  for (auto e = entries_.rbegin(); e != entries_.rend(); ++e) {
    if (e->dataDir == dataDir) list.push_back(*e);
  }
  return list;
}

ReplayEntry ReplayLibrary::add(const Replay& replay, const GameResult& result, const DateTime& when,
                               const std::string& dataDir) {
  std::error_code error;
  std::filesystem::create_directories(pathFromUtf8(folder_), error);
  if (error) throw std::runtime_error("cannot write " + folder_);
  const auto taken = [this](const std::string& name) {
    return fileExists(folder_ + name) ||
           std::any_of(entries_.begin(), entries_.end(), [&](const ReplayEntry& e) { return e.file == name; });
  };
  ReplayEntry entry;
  for (int copy = 1; entry.file.empty() || taken(entry.file); ++copy) {
    entry.file = replayFileName(replay.rating, replay.number, when, copy);
  }
  entry.rating = replay.rating;
  entry.number = replay.number;
  entry.when = when;
  entry.saved = std::clamp(result.savedPercent, 0, 100);
  entry.needed = std::clamp(result.neededPercent, 0, kMaxPercent);
  entry.passed = result.passed;
  entry.dataDir = dataDir;
  std::replace(entry.dataDir.begin(), entry.dataDir.end(), '\n', '?');
  const std::string text = replay.save();
  writeFile(folder_ + entry.file, Bytes(text.begin(), text.end()));
  entries_.push_back(entry);
  saveIndex();
  return entry;
}

void ReplayLibrary::remove(const std::string& file) {
  const auto found =
      std::find_if(entries_.begin(), entries_.end(), [&](const ReplayEntry& e) { return e.file == file; });
  if (found == entries_.end()) return;
  const std::string path = folder_ + file;
  std::error_code error;
  std::filesystem::remove(pathFromUtf8(path), error);
  if (error && fileExists(path)) throw std::runtime_error("cannot delete " + path);
  entries_.erase(found);
  saveIndex();
}

Replay ReplayLibrary::read(const std::string& file) const {
  const Bytes bytes = readFile(folder_ + file);
  Replay replay;
  if (!Replay::parse(std::string(bytes.begin(), bytes.end()), replay))
    throw std::runtime_error(file + " is not a replay");
  return replay;
}

std::string ReplayLibrary::indexText() const {
  std::string text = std::string(kHeader) + "\n";
  for (const ReplayEntry& e : entries_) {
    text += e.file + " " + std::to_string(e.saved) + " " + std::to_string(e.needed) + " " + (e.passed ? "1" : "0") +
            " " + e.dataDir + "\n";
  }
  return text;
}

void ReplayLibrary::saveIndex() const {
  const std::string text = indexText();
  writeTextFile(folder_ + kIndexName, text);
}

}  // namespace quib
