// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/text_file.h"

#include "data/files.h"

namespace quib {

// Converts text between plain line feeds in memory and the platform's line ending on disk, with
// writeTextFile expanding each LF before the bytes are written and readTextFile folding each CR LF
// after they are read.
std::string withLineEnding(const std::string& text, std::string_view ending) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '\n') {
      out += ending;
    } else {
      out += c;
    }
  }
  return out;
}

std::string withLineFeeds(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Only the CR of a pair is skipped; its LF is appended on the next pass. The bound check keeps
    // a CR that ends the text.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

std::string readTextFile(const std::string& path) {
  const Bytes bytes = readFile(path);
  return withLineFeeds(std::string(bytes.begin(), bytes.end()));
}

void writeTextFile(const std::string& path, const std::string& text) {
  const std::string written = withLineEnding(text, kLineEnding);
  writeFile(path, Bytes(written.begin(), written.end()));
}

}  // namespace quib
