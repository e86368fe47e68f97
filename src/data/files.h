#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quib {

using Bytes = std::vector<uint8_t>;

// Reads the whole file; throws "cannot open " + path.
Bytes readFile(const std::string& path);

// Writes the file whole or not at all: a temporary file in the same folder is
// written, checked and renamed over the target. Throws "cannot write " + path
// and leaves any old file untouched on failure.
void writeFile(const std::string& path, const Bytes& bytes);

// True when stat() succeeds for the path (file or folder).
bool fileExists(const std::string& path);

// folder + "/" + name, or the entry of the folder whose name matches name
// without regard to ASCII letter case; the plain candidate if none matches.
std::string joinPath(const std::string& folder, const std::string& name);

}  // namespace quib
