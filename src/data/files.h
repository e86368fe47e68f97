// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quib {

using Bytes = std::vector<uint8_t>;

// Far above any file of the game, a replay or the settings; a larger file is
// refused before it is read.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

// Reads the whole file; throws "cannot open " + path, "not a regular file: "
// + path (a folder, a FIFO, a device: checked without opening it) or "file
// too large: " + path (more than kMaxFileBytes).
Bytes readFile(const std::string& path);

// Writes the file whole or not at all: a temporary file in the same folder
// is written, checked and put in the target's place. A
// symbolic link is written through, so it stays a link. Throws "not a
// regular file: " + path for a target that exists and is not one (a device,
// a FIFO, a folder: it is left alone), and "cannot write " + path, leaving
// any old file untouched, on failure. Temporary files that an interrupted
// write left in the folder more than a minute ago are removed.
void writeFile(const std::string& path, const Bytes& bytes);

// Removes every temporary file of this program in `folder` (those of earlier
// versions too) that is more than a minute old: what copies killed while
// writing left. writeFile finds its own without listing the folder; this is
// for the folders the program keeps, when it opens them.
void removeStaleTemporaryFiles(const std::string& folder);

// An exclusive lock on a file of its own (made when missing), held until
// destroyed, so that copies of the program running at once take turns at
// what they share. Waits for the lock; throws "cannot lock " + path.
class FileLock {
 public:
  explicit FileLock(const std::string& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  // Unused in the browser, where a page's one store transaction is the lock.
  [[maybe_unused]] std::intptr_t handle_;
};

// Writes a file that is not there yet, whole or not at all, and never in the
// place of anything: false when the path is taken (by anything, a dangling
// link too), even by a copy that got there an instant before. Throws as
// writeFile does.
bool writeNewFile(const std::string& path, const Bytes& bytes);

// Paths are UTF-8 text throughout the program (SDL hands them over so on
// every system); these convert to and from the system's own path type, which
// on Windows is UTF-16 and would otherwise take the text for the ANSI code page.
std::filesystem::path pathFromUtf8(const std::string& text);
std::string utf8FromPath(const std::filesystem::path& path);

// True when the path names a file or folder.
bool fileExists(const std::string& path);

// folder + "/" + name, or the entry of the folder whose name matches name
// without regard to ASCII letter case; the plain candidate if none matches.
std::string joinPath(const std::string& folder, const std::string& name);

}  // namespace quib
