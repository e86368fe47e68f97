#pragma once

#include <string>
#include <vector>

#include "frontend/clock.h"
#include "game/game.h"
#include "game/replay.h"

namespace quib {

// One kept replay and how its level ended.
struct ReplayEntry {
  std::string file;  // R-NN-YYYYMMDD-HHMMSS.lrp, within the library's folder
  int rating = 0;    // 0..3
  int number = 0;    // 0..29 (the file name counts from 1)
  DateTime when;     // from the file name
  int saved = 0;     // percent
  int needed = 0;    // percent
  bool passed = false;
  std::string dataDir;  // the data folder it was played on
  bool operator==(const ReplayEntry&) const = default;
};

// The replay of every finished level, kept in "replays/" in the preference
// folder, with an index of their results written whole beside them.
class ReplayLibrary {
 public:
  // Keeps nothing.
  ReplayLibrary() = default;
  // The library in the preference folder (with its trailing separator). A
  // damaged index is reported in `messages` and replaced by what could be
  // read of it; replays whose files are gone are left out.
  ReplayLibrary(const std::string& prefDir, std::vector<std::string>& messages);

  bool keeps() const { return !folder_.empty(); }
  const std::string& folder() const { return folder_; }

  // The replays played on `dataDir`, newest first.
  std::vector<ReplayEntry> of(const std::string& dataDir) const;

  // Writes the replay under a name of its own (-2, -3 appended to a name
  // already taken) and adds it to the index; throws "cannot write " + path.
  ReplayEntry add(const Replay& replay, const GameResult& result, const DateTime& when, const std::string& dataDir);

  // Deletes the replay's file and its entry; throws "cannot delete " + path
  // or "cannot write " + the index.
  void remove(const std::string& file);

  // Reads one; throws "cannot open " + path or "NAME is not a replay".
  Replay read(const std::string& file) const;

 private:
  void saveIndex() const;
  std::string indexText() const;

  std::string folder_;
  std::vector<ReplayEntry> entries_;  // oldest first
};

// The library's name for a replay: rating, one-based level, date and time,
// and "-N" for the Nth file of the same name (copy 1 has none).
std::string replayFileName(int rating, int number, const DateTime& when, int copy = 1);

// Reads such a name back; false when `name` is not one.
bool parseReplayFileName(const std::string& name, int& rating, int& number, DateTime& when);

}  // namespace quib
