// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/editor_pack.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "data/levelpack.h"

namespace quib {
namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxPackName = 32;

// The main file and the first level file stand for the whole folder. The same test decides what
// listPacks shows and whether a save must copy first.
bool holdsDataFolder(const std::string& dir) {
  return fileExists(joinPath(dir, "main.dat")) && fileExists(joinPath(dir, levelFileName(0)));
}

// Copied beside its place and moved there whole: a copy cut short (a full
// disk, a file that cannot be read) never passes for a pack to save into.
// The ".part" name is no pack name.
void copyDataFolder(const std::string& from, const std::string& to) {
  const std::string part = to + ".part";
  std::error_code error;
  // Clears what an interrupted copy may have left, so that its files do not end up in this one.
  // The next call overwrites the error.
  fs::remove_all(pathFromUtf8(part), error);
  fs::create_directories(pathFromUtf8(part), error);
  if (error) throw std::runtime_error("cannot write " + to);
  try {
    for (const fs::directory_entry& entry : fs::directory_iterator(pathFromUtf8(from), error)) {
      // Only plain files at the top of the folder are copied; subfolders are passed over.
      if (!entry.is_regular_file(error)) continue;
      const std::string name = utf8FromPath(entry.path().filename());
      writeFile(part + "/" + name, readFile(utf8FromPath(entry.path())));
    }
    // An iterator that could not open the folder equals the end one, so the loop is skipped and
    // only the error tells this from an empty folder.
    if (error) throw std::runtime_error("cannot open " + from);
    fs::rename(pathFromUtf8(part), pathFromUtf8(to), error);
    if (error) throw std::runtime_error("cannot write " + to);
  } catch (...) {
    // Taking the error code keeps the clean-up from throwing a filesystem error over the one being
    // passed on.
    fs::remove_all(pathFromUtf8(part), error);
    throw;
  }
}

bool sameFolder(const std::string& a, const std::string& b) {
  std::error_code error;
  return fs::equivalent(pathFromUtf8(a), pathFromUtf8(b), error);
}

}  // namespace

std::string packPath(const std::string& prefDir, const std::string& name) { return prefDir + "packs/" + name; }

std::vector<std::string> listPacks(const std::string& prefDir) {
  std::vector<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(pathFromUtf8(prefDir + "packs"), error)) {
    const std::string name = utf8FromPath(entry.path().filename());
    // The name test also drops unfinished copies, since ".part" has a dot. When the packs folder
    // cannot be opened the loop does not run and the list is empty.
    if (validPackName(name) && holdsDataFolder(utf8FromPath(entry.path()))) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool validPackName(const std::string& name) {
  // The empty test comes first because front() and back() need a character. A space at the end is
  // refused as well as one at the start.
  if (name.empty() || name.size() > kMaxPackName || name.front() == ' ' || name.back() == ' ') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' ||
           c == '_';
  });
}

LevelSave saveLevelToPack(const std::string& dataDir, const std::string& packDir, int rating, int number,
                          const Bytes& record) {
  const LevelRecord level = LevelRecord::fromBytes(record);
  // The copy is made on the first save only; later saves find the data files and keep the levels
  // already saved there. A folder is never copied onto itself.
  if (!holdsDataFolder(packDir) && !sameFolder(dataDir, packDir)) copyDataFolder(dataDir, packDir);
  return saveLevel(packDir, rating, number, level);
}

}  // namespace quib
