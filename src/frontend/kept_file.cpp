// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/kept_file.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "data/files.h"
#include "data/text_file.h"

namespace quib {

// Reads the frontend's own files and deals with those that cannot be read or are damaged. readKept
// turns a failed read into a KeptText holding the error, which readKeptFile reports as a message
// and refuseUnreadable turns into an exception. Damaged text goes through replaceDamaged, which
// saves a copy before the clean text takes the file's place.
std::string baseName(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string withoutLineBreaks(std::string text) {
  std::replace(text.begin(), text.end(), '\n', '?');
  std::replace(text.begin(), text.end(), '\r', '?');
  return text;
}

KeptText readKept(const std::string& path) {
  KeptText kept;
  kept.exists = fileExists(path);
  if (!kept.exists) return kept;
  try {
    const Bytes bytes = readFile(path);
    kept.text = std::string(bytes.begin(), bytes.end());
  } catch (const std::exception& error) {
    // text stays unset, which is what makes unreadable() true.
    kept.error = error.what();
  }
  return kept;
}

KeptText readKeptFile(const std::string& path, const std::string& what, std::vector<std::string>& messages) {
  KeptText kept = readKept(path);
  if (kept.unreadable()) messages.push_back("The " + what + " could not be read and is left as it is: " + kept.error);
  return kept;
}

void refuseUnreadable(const std::string& path, const KeptText& kept) {
  if (kept.unreadable())
    throw std::runtime_error("cannot write " + path + ": it could not be read (" + kept.error + ")");
}

std::string keepDamagedCopy(const std::string& path, const std::string& damaged) {
  std::string kept = path + ".damaged";
  // A false return moves on to the next name: .damaged, then .damaged-2, then .damaged-3.
  for (int copy = 2; !writeNewFile(kept, Bytes(damaged.begin(), damaged.end())); ++copy) {
    kept = path + ".damaged-" + std::to_string(copy);
  }
  return kept;
}

void replaceDamaged(const std::string& path, const std::string& damaged, const std::string& clean,
                    const std::string& what, std::vector<std::string>& messages) {
  std::string message = "The " + what + " " + baseName(path) + " was damaged. What could be read of it is kept";
  try {
    // The copy comes first: if it throws, the file at path has not been written to yet.
    const std::string kept = keepDamagedCopy(path, damaged);
    writeTextFile(path, clean);
    message += "; the damaged file is saved as " + baseName(kept) + ".";
  } catch (const std::exception& error) {
    message += std::string(", but it could not be replaced: ") + error.what();
  }
  messages.push_back(message);
}

}  // namespace quib
