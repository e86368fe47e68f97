// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/data_folder.h"

#include <filesystem>
#include <system_error>

#include "data/files.h"

namespace quib {

namespace fs = std::filesystem;

// Tells a playable folder from a wrong or vanished one, and turns an installed or dropped path
// into the folder to test.
bool isDataDir(const std::string& folder) {
  return !folder.empty() && fileExists(joinPath(folder, "main.dat")) && fileExists(joinPath(folder, "level000.dat"));
}

bool isMissing(const std::string& folder) {
  std::error_code error;
  // A lookup that fails sets `error` and counts as not missing, so a folder that cannot be
  // examined is not reported as gone.
  return !folder.empty() && !fs::exists(pathFromUtf8(folder), error) && !error;
}

std::string freeDataBeside(const std::string& programDir, const std::string& relative) {
  if (programDir.empty()) return "";
  const std::string folder = utf8FromPath((pathFromUtf8(programDir) / pathFromUtf8(relative)).lexically_normal());
  return isDataDir(folder) ? folder : "";
}

std::string droppedFolder(const std::string& path) {
  std::error_code error;
  const fs::path dropped = pathFromUtf8(path);
  // Only something that exists and is not a directory gives its parent; a path to nothing comes
  // back unchanged.
  if (fs::is_directory(dropped, error) || !fs::exists(dropped, error)) return path;
  return utf8FromPath(dropped.parent_path());
}

}  // namespace quib
