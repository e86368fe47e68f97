// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/replay_library.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "data/files.h"
#include "data/levelpack.h"
#include "data/text_file.h"
#include "frontend/kept_file.h"

namespace quib {

namespace {

// Keeps replay files in one folder together with a text index of their results and the game each
// belongs to. Each replay also carries its result and key in a trailer, so the constructor can
// restore index entries from the files themselves. Changes to the index go through saveMerged,
// which applies them to the file's current entries under a lock and only then replaces the list in
// memory. Rating, level and time are not written in the index but parsed from the file name, so
// the name's form and its parser must change together.
constexpr std::string_view kHeader = "quibrant replay index 2";
// Its lines end in the data folder's path instead of the game's key.
constexpr std::string_view kPathHeader = "quibrant replay index 1";
// Put before the path in keys from a version 1 index, so that adopt can recognise them and give
// them the game's key.
constexpr std::string_view kLegacyKind = "folder ";
constexpr const char* kIndexName = "index.txt";
constexpr const char* kLockName = "index.lock";
constexpr const char* kWhat = "replay index";
constexpr int kMaxPercent = 999;

// The number of `count` decimal digits at `pos`, or -1.
int digitsAt(std::string_view text, size_t pos, size_t count) {
  // Signs and blanks are refused too, since each character must be a digit. The callers ask for at
  // most 9 digits, which an int holds without overflow.
  if (pos + count > text.size()) return -1;
  int value = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// The next field of `line`, up to a space or its end; false when there is none.
bool takeField(std::string_view& line, std::string_view& field) {
  // A space at the start means an empty field and is refused, so two spaces in a row fail. From "a
  // b" the field is "a" and "b" stays in the line.
  const size_t space = line.find(' ');
  if (line.empty() || space == 0) return false;
  field = line.substr(0, space);
  line.remove_prefix(space == std::string_view::npos ? line.size() : space + 1);
  return true;
}

bool takeNumber(std::string_view& line, int& value) {
  std::string_view field;
  if (!takeField(line, field)) return false;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // The whole field must be used up: "12x" converts to 12 but stops at the x and is refused.
  return error == std::errc() && end == field.data() + field.size();
}

// The passed field, 0 or 1, with an "h" after it when hints were shown.
bool takePassed(std::string_view& line, ReplayEntry& entry) {
  std::string_view field;
  if (!takeField(line, field)) return false;
  // "1h" is a pass with hints. A lone "h" is too short to count as marked and fails the last test,
  // as does "2h", which leaves "2".
  entry.hints = field.size() == 2 && field[1] == 'h';
  if (entry.hints) field.remove_suffix(1);
  entry.passed = field == "1";
  return field == "0" || field == "1";
}

std::string passedText(const ReplayEntry& e) { return std::string(e.passed ? "1" : "0") + (e.hints ? "h" : ""); }

// "saved needed passed", checked, into `entry`.
bool takeResult(std::string_view& line, ReplayEntry& entry) {
  // Fields are taken from the front in this order, and `entry` may be half filled when this
  // returns false, so callers must go by the result.
  if (!takeNumber(line, entry.saved) || !takeNumber(line, entry.needed) || !takePassed(line, entry)) return false;
  return entry.saved >= 0 && entry.saved <= 100 && entry.needed >= 0 && entry.needed <= kMaxPercent;
}

// "FILE saved needed passed KEY", the passed field marked "h" for hints; false when the line is not one.
bool readIndexLine(std::string_view line, bool pathKeys, ReplayEntry& entry) {
  std::string_view file;
  if (!takeField(line, file)) return false;
  entry.file = std::string(file);
  // Our keys are single lines: a carriage return in one is damage.
  if (!takeResult(line, entry) || line.empty() || line.find('\r') != std::string_view::npos) return false;
  // What is left after four fields is the key as a whole, so it may contain spaces, as in "pack
  // NAME".
  entry.key = pathKeys ? std::string(kLegacyKind) + std::string(line) : std::string(line);
  // This also checks the file field: only names of the replay form pass, so a name with a folder
  // in it counts as damage.
  return parseReplayFileName(entry.file, entry.rating, entry.number, entry.when);
}

// Must stay in step with readReplayTrailer, which looks for these two line beginnings and reads
// the result with the same takeResult as the index.
std::string trailerText(const ReplayEntry& e) {
  return "# result " + std::to_string(e.saved) + " " + std::to_string(e.needed) + " " + passedText(e) + "\n# key " +
         e.key + "\n";
}

}  // namespace

// The level is written counting from 1, so number 4 becomes 05, and the parser takes the 1 off
// again. The first copy has no suffix; the third ends in "-3.lrp".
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
  // This length check must come first: the fixed positions read below all lie within these 24
  // characters.
  if (name.size() < kStem + 4 || name.compare(name.size() - 4, 4, ".lrp") != 0) return false;
  if (name[1] != '-' || name[4] != '-' || name[13] != '-') return false;
  const std::string copy = name.substr(kStem, name.size() - 4 - kStem);
  if (!copy.empty()) {
    // Only suffixes that replayFileName writes are accepted: "-2" and up, without leading zeros
    // and with at most 9 digits. "-1" is refused because the first copy has no suffix.
    if (copy.size() < 2 || copy[0] != '-' || copy[1] == '0' || copy.size() > 10) return false;
    if (digitsAt(copy, 1, copy.size() - 1) < 2) return false;
  }
  const int r = digitsAt(name, 0, 1);
  const int n = digitsAt(name, 2, 2);
  const DateTime t{digitsAt(name, 5, 4),  digitsAt(name, 9, 2),  digitsAt(name, 11, 2),
                   digitsAt(name, 14, 2), digitsAt(name, 16, 2), digitsAt(name, 18, 2)};
  // digitsAt's -1 for a bad field falls outside each range tested here. The day is checked only
  // against 31, whatever the month, and second 60 allows for a leap second.
  if (r < 0 || r >= kRatings || n < 1 || n > kLevelsPerRating || t.year < 0) return false;
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31) return false;
  if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 60) return false;
  // The outputs are set only after every check, so a refused name leaves the caller's values as
  // they were.
  rating = r;
  number = n - 1;
  when = t;
  return true;
}

std::string replayIndexText(const std::vector<ReplayEntry>& entries) {
  std::string text(kHeader);
  text += '\n';
  for (const ReplayEntry& e : entries) {
    text += e.file;
    text += ' ';
    text += std::to_string(e.saved);
    text += ' ';
    text += std::to_string(e.needed);
    text += ' ';
    text += passedText(e);
    text += ' ';
    text += e.key;
    text += '\n';
  }
  return text;
}

// Appends to `entries` in the order of the lines. Good lines are kept even if others are damaged
// or the header is missing, and the caller decides by the result whether to keep a copy of the
// damaged text.
bool readReplayIndex(const std::string& text, std::vector<ReplayEntry>& entries) {
  bool header = false;
  bool pathKeys = false;
  bool damaged = false;
  forEachLine(text, [&](std::string_view line) {
    if (!header && (line == kHeader || line == kPathHeader)) {
      header = true;
      pathKeys = line == kPathHeader;
      return;
    }
    ReplayEntry entry;
    if (readIndexLine(line, pathKeys, entry)) {
      entries.push_back(std::move(entry));
    } else {
      damaged = true;
    }
  });
  return header && !damaged;
}

std::string mergeReplayIndexText(const std::string& stored, const std::string& ours) {
  std::vector<ReplayEntry> entries;
  readReplayIndex(stored, entries);
  std::unordered_map<std::string, size_t> where;
  for (size_t i = 0; i < entries.size(); ++i) where.emplace(entries[i].file, i);
  std::vector<ReplayEntry> mine;
  readReplayIndex(ours, mine);
  for (ReplayEntry& e : mine) {
    // emplace does two jobs: a new name gets the index its entry is about to take, and a known one
    // returns the place to overwrite. Stored A, B with ours B, C gives A, our B, C, so stored
    // entries keep their order.
    const auto [found, added] = where.emplace(e.file, entries.size());
    if (added) {
      entries.push_back(std::move(e));
    } else {
      entries[found->second] = std::move(e);  // ours is the later word (a replay adopted by its game)
    }
  }
  return replayIndexText(entries);
}

// Scans the whole text, so if such lines occur more than once the last ones count. `entry` is
// partly filled even on false. Both a well-formed result and a key are needed, as an entry without
// a key could not be shown under any game.
bool readReplayTrailer(const std::string& name, const std::string& text, ReplayEntry& entry) {
  bool result = false;
  entry.key.clear();
  forEachLine(text, [&](std::string_view line) {
    if (line.starts_with("# result ")) {
      line.remove_prefix(9);
      // The line must be used up by the three fields; anything after them spoils the result.
      result = takeResult(line, entry) && line.empty();
    } else if (line.starts_with("# key ") && line.find('\r') == std::string_view::npos) {
      entry.key = std::string(line.substr(6));
    }
  });
  entry.file = name;
  return result && !entry.key.empty() && parseReplayFileName(name, entry.rating, entry.number, entry.when);
}

ReplayLibrary::ReplayLibrary(const std::string& prefDir, std::vector<std::string>& messages) {
  if (prefDir.empty()) return;
  folder_ = prefDir + "replays/";
  const std::string indexPath = folder_ + kIndexName;
  const KeptText kept = readKeptFile(indexPath, kWhat, messages);
  const bool damaged = kept.text && !readReplayIndex(*kept.text, entries_);

  // One listing of the folder both drops the entries whose files are gone and
  // finds the replays the index lacks.
  removeStaleTemporaryFiles(folder_);
  std::unordered_set<std::string> files;
  std::error_code error;
  for (std::filesystem::directory_iterator it(pathFromUtf8(folder_), error), end; !error && it != end;
       it.increment(error)) {
    std::string name = utf8FromPath(it->path().filename());
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".lrp") == 0) files.insert(std::move(name));
  }
  // erase returns 1 for a file that exists, which keeps the entry and takes the name out of the
  // set. What remains in `files` afterwards is what the index lacks, and a second entry for the
  // same file is dropped.
  std::erase_if(entries_, [&](const ReplayEntry& e) { return files.erase(e.file) == 0; });
  std::vector<ReplayEntry> found;
  for (const std::string& name : files) {
    const KeptText text = readKept(folder_ + name);
    ReplayEntry entry;
    if (text.text && readReplayTrailer(name, *text.text, entry)) found.push_back(std::move(entry));
  }
  // The set yields names in no fixed order; sorting makes the order in which they join the index
  // definite.
  std::sort(found.begin(), found.end(), [](const ReplayEntry& a, const ReplayEntry& b) { return a.file < b.file; });
  // An index that exists but could not be read must not be overwritten, so neither the repair nor
  // the found replays are written.
  if (kept.unreadable()) return;
  try {
    if (damaged) {
      // The lock lasts only for this block, because saveMerged below takes the same lock itself.
      const FileLock lock(folder_ + kLockName);
      replaceDamaged(indexPath, *kept.text, replayIndexText(entries_), kWhat, messages);
    }
    if (!found.empty()) {
      saveMerged([&](std::vector<ReplayEntry>& entries) {
        for (ReplayEntry& entry : found) {
          // Tested again under the lock, since another copy may have indexed the same replay after
          // the listing above.
          if (std::none_of(entries.begin(), entries.end(), [&](const ReplayEntry& e) { return e.file == entry.file; }))
            entries.push_back(std::move(entry));
        }
      });
    }
  } catch (const std::exception& e) {
    messages.push_back(std::string("The replay index was not saved: ") + e.what());
  }
}

// `change` gets the entries just read from the file, not entries_, so additions and removals by
// other copies are kept. It must therefore look up what it alters by name or key, not by position.
// entries_ is replaced last: if anything before that throws, the list in memory stays as it was.
template <typename Change>
void ReplayLibrary::saveMerged(Change&& change) {
  const std::string indexPath = folder_ + kIndexName;
  const FileLock lock(folder_ + kLockName);
  const KeptText kept = readKept(indexPath);
  refuseUnreadable(indexPath, kept);
  std::vector<ReplayEntry> entries;
  // The entries that could be read are carried on into the new index; the copy saves the damaged
  // text before it is overwritten.
  if (kept.text && !readReplayIndex(*kept.text, entries)) keepDamagedCopy(indexPath, *kept.text);
  change(entries);
  const std::string text = replayIndexText(entries);
  writeTextFile(indexPath, text);
  entries_ = std::move(entries);
}

std::vector<ReplayEntry> ReplayLibrary::of(const std::string& key) const {
  std::vector<ReplayEntry> list;
  // add appends, so walking backwards puts the replay added last at the top.
  for (auto e = entries_.rbegin(); e != entries_.rend(); ++e) {
    if (e->key == key) list.push_back(*e);
  }
  return list;
}

void ReplayLibrary::refresh() {
  if (!keeps()) return;
  const KeptText kept = readKept(folder_ + kIndexName);
  std::vector<ReplayEntry> entries;
  // A missing, unreadable or damaged index leaves the present list in place. Nothing is written
  // here, so no lock is taken.
  if (!kept.text || !readReplayIndex(*kept.text, entries)) return;
  std::erase_if(entries, [&](const ReplayEntry& e) { return !fileExists(folder_ + e.file); });
  entries_ = std::move(entries);
}

void ReplayLibrary::adopt(const std::string& dataDir, const std::string& key, std::vector<std::string>& messages) {
  const std::string legacy = std::string(kLegacyKind) + withoutLineBreaks(dataDir);
  const auto isLegacy = [&](const ReplayEntry& e) { return e.key == legacy; };
  // Without entries under the old key there is nothing to change, and the lock and the write are
  // spared. The same test runs again inside saveMerged on the entries freshly read from the file.
  if (!keeps() || std::none_of(entries_.begin(), entries_.end(), isLegacy)) return;
  try {
    saveMerged([&](std::vector<ReplayEntry>& entries) {
      for (ReplayEntry& e : entries) {
        if (isLegacy(e)) e.key = key;
      }
    });
  } catch (const std::exception& e) {
    messages.push_back(std::string("The replay index was not saved: ") + e.what());
  }
}

// The replay file is written before the index. If saving the index throws, the file is already
// there with its trailer, and the constructor can pick it up at a later start.
ReplayEntry ReplayLibrary::add(const Replay& replay, const GameResult& result, const DateTime& when,
                               const std::string& key, bool hints) {
  std::error_code error;
  std::filesystem::create_directories(pathFromUtf8(folder_), error);
  if (error) throw std::runtime_error("cannot write " + folder_);
  ReplayEntry entry;
  entry.rating = replay.rating;
  entry.number = replay.number;
  entry.when = when;
  // Clamped to the ranges takeResult accepts; a value outside them would make both the trailer and
  // the index line unreadable.
  entry.saved = std::clamp(result.savedPercent, 0, 100);
  entry.needed = std::clamp(result.neededPercent, 0, kMaxPercent);
  entry.passed = result.passed;
  entry.hints = hints;
  entry.key = withoutLineBreaks(key);
  const std::string text = replay.save() + trailerText(entry);
  const Bytes bytes(text.begin(), text.end());
  // The name is taken by creating the file, so two copies never share one.
  for (int copy = 1;; ++copy) {
    entry.file = replayFileName(replay.rating, replay.number, when, copy);
    if (writeNewFile(folder_ + entry.file, bytes)) break;
  }
  saveMerged([&](std::vector<ReplayEntry>& entries) { entries.push_back(entry); });
  return entry;
}

void ReplayLibrary::remove(const std::string& file) {
  // Only files listed in the index are deleted; any other name is silently passed over.
  if (std::none_of(entries_.begin(), entries_.end(), [&](const ReplayEntry& e) { return e.file == file; })) return;
  const std::string path = folder_ + file;
  std::error_code error;
  std::filesystem::remove(pathFromUtf8(path), error);
  // A file that is already gone is no error, and its entry is removed below. If the file is still
  // there the entry stays too: without it, the next start would find the trailer and list the
  // replay again.
  if (error && fileExists(path)) throw std::runtime_error("cannot delete " + path);
  saveMerged([&](std::vector<ReplayEntry>& entries) {
    std::erase_if(entries, [&](const ReplayEntry& e) { return e.file == file; });
  });
}

Replay ReplayLibrary::read(const std::string& file) const {
  const Bytes bytes = readFile(folder_ + file);
  Replay replay;
  if (!Replay::parse(std::string(bytes.begin(), bytes.end()), replay))
    throw std::runtime_error(file + " is not a replay");
  return replay;
}

}  // namespace quib
