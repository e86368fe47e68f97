// SPDX-License-Identifier: GPL-3.0-or-later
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
  std::string key;     // the game it was played on (playerDataKey); "folder PATH" from earlier versions
  bool hints = false;  // the player was shown hints
  bool operator==(const ReplayEntry&) const = default;
};

// The replay of every finished level, kept in "replays/" in the preference
// folder, with an index of their results beside them. Each replay file also
// carries its own result and game, so a replay whose index line was lost (a
// copy killed in between) is listed again the next time the library is
// opened. Copies of the program running at once merge the index: each write
// takes the folder's lock, reads the index and adds or removes its own.
class ReplayLibrary {
 public:
  // Keeps nothing.
  ReplayLibrary() = default;
  // The library in the preference folder (with its trailing separator). A
  // damaged index is reported in `messages` and replaced by what could be
  // read of it; one that cannot be read is left as it is and never written
  // over. Replays whose files are gone are left out, and replays missing from
  // the index are added to it.
  ReplayLibrary(const std::string& prefDir, std::vector<std::string>& messages);

  bool keeps() const { return !folder_.empty(); }
  const std::string& folder() const { return folder_; }

  // The replays of the game `key`, newest first.
  std::vector<ReplayEntry> of(const std::string& key) const;

  // The index read again, for what other copies (or the page's store) kept
  // since; entries whose files are gone are left out. Writes nothing.
  void refresh();

  // The replays earlier versions kept by the folder's path `dataDir` become
  // the game `key`'s.
  void adopt(const std::string& dataDir, const std::string& key, std::vector<std::string>& messages);

  // Writes the replay under a name of its own (-2, -3 appended to a name
  // already taken) and adds it to the index; throws "cannot write " + path.
  ReplayEntry add(const Replay& replay, const GameResult& result, const DateTime& when, const std::string& key,
                  bool hints = false);

  // Deletes the replay's file and its entry; throws "cannot delete " + path
  // or "cannot write " + the index.
  void remove(const std::string& file);

  // Reads one; throws "cannot open " + path or "NAME is not a replay".
  Replay read(const std::string& file) const;

 private:
  // Under the lock: the index as it is now, changed by `change`, written.
  template <typename Change>
  void saveMerged(Change&& change);

  std::string folder_;
  std::vector<ReplayEntry> entries_;  // oldest first
};

// The library's name for a replay: rating, one-based level, date and time,
// and "-N" for the Nth file of the same name (copy 1 has none).
std::string replayFileName(int rating, int number, const DateTime& when, int copy = 1);

// Reads such a name back; false when `name` is not one.
bool parseReplayFileName(const std::string& name, int& rating, int& number, DateTime& when);

// The index's text and back; reading keeps every line it can and returns
// false when some line (or the header) was not one of ours.
std::string replayIndexText(const std::vector<ReplayEntry>& entries);
bool readReplayIndex(const std::string& text, std::vector<ReplayEntry>& entries);

// Two texts of the index merged: every entry of either, by file name (ours
// where both have it), in the stored order and then ours. For a store that merges in its own
// transaction (the browser's); entries whose files are gone are left out
// when the library is opened.
std::string mergeReplayIndexText(const std::string& stored, const std::string& ours);

// A kept replay file's own record of its result and game (lines the replay
// reader skips); false for a file that has none (or a damaged one).
bool readReplayTrailer(const std::string& name, const std::string& text, ReplayEntry& entry);

}  // namespace quib
