// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The files the frontend keeps in the preference folder beside last.lrp
// (the progress, the replay index): read whole, written whole, and never a
// reason to stop the game. A file that is there but cannot be read is never
// written over.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quib {

struct KeptText {
  bool exists = false;
  std::optional<std::string> text;  // nothing when missing or unreadable
  std::string error;                // why it could not be read
  bool unreadable() const { return exists && !text; }
};

KeptText readKept(const std::string& path);

// readKept, with a file that cannot be read reported to the player.
KeptText readKeptFile(const std::string& path, const std::string& what, std::vector<std::string>& messages);

// Throws "cannot write PATH: it could not be read (WHY)" for a file that
// is there but could not be read: it is left for the player to look at.
void refuseUnreadable(const std::string& path, const KeptText& kept);

// Keeps `damaged` beside `path` under a name not yet taken (NAME.damaged,
// NAME.damaged-2, ...) and returns that path; throws "cannot write " + it.
std::string keepDamagedCopy(const std::string& path, const std::string& damaged);

// A damaged file of ours: its text is kept beside it (keepDamagedCopy), the
// clean text (what could be read of it) takes its place, and the player is told in `messages`.
void replaceDamaged(const std::string& path, const std::string& damaged, const std::string& clean,
                    const std::string& what, std::vector<std::string>& messages);

// `text` for one line of a kept file: a line break in it (a folder's name
// may hold one) becomes "?".
std::string withoutLineBreaks(std::string text);

// Calls `take` with each line of `text` that is not empty, without its line
// end; a line end of Windows' (an edited file) reads as one of ours.
template <typename Take>
void forEachLine(std::string_view text, Take&& take) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const size_t cut = end > start && text[end - 1] == '\r' ? end - 1 : end;
    if (cut > start) take(text.substr(start, cut - start));
    start = end + 1;
  }
}

// The last part of a path.
std::string baseName(const std::string& path);

}  // namespace quib
