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

// Writes the file whole or not at all: a temporary file of its own name in
// the same folder is written, checked and put in the target's place. A
// symbolic link is written through, so it stays a link. Throws "cannot
// write " + path and leaves any old file untouched on failure.
void writeFile(const std::string& path, const Bytes& bytes);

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
