#include "frontend/editor_pack.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "data/dat.h"
#include "data/level_layout.h"
#include "data/levelpack.h"

namespace quib {
namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxPackName = 32;

bool holdsDataFolder(const std::string& dir) {
  return fileExists(joinPath(dir, "main.dat")) && fileExists(joinPath(dir, levelFileName(0)));
}

void copyDataFolder(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::create_directories(pathFromUtf8(to), error);
  if (error) throw std::runtime_error("cannot write " + to);
  for (const fs::directory_entry& entry : fs::directory_iterator(pathFromUtf8(from), error)) {
    if (!entry.is_regular_file(error)) continue;
    const std::string name = utf8FromPath(entry.path().filename());
    writeFile(to + "/" + name, readFile(utf8FromPath(entry.path())));
  }
  if (error) throw std::runtime_error("cannot open " + from);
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
    if (validPackName(name) && holdsDataFolder(utf8FromPath(entry.path()))) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool validPackName(const std::string& name) {
  if (name.empty() || name.size() > kMaxPackName || name.front() == ' ' || name.back() == ' ') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' ||
           c == '_';
  });
}

void saveLevelToPack(const std::string& dataDir, const std::string& packDir, int rating, int number,
                     const Bytes& record) {
  if (record.size() != kLevelRecordSize) throw std::runtime_error("level: bad record size");
  if (!holdsDataFolder(packDir) && !sameFolder(dataDir, packDir)) copyDataFolder(dataDir, packDir);
  const LevelPack pack(packDir);
  const auto [index, odd] = levelSlot(rating, number);
  std::vector<Bytes> records = pack.records;
  Bytes& stored = records[static_cast<size_t>(index)];
  using namespace levelRecord;
  if (odd) {
    // The ground is the record's, shared with the level that plays it as stored.
    std::copy(record.begin() + kStartX, record.begin() + kTitle, stored.begin() + kStartX);
  } else {
    stored = record;
  }
  const int file = pack.recordPlace(index).first;
  std::vector<Bytes> sections;
  for (int i = 0; i < static_cast<int>(records.size()); ++i) {
    if (pack.recordPlace(i).first == file) sections.push_back(records[static_cast<size_t>(i)]);
  }
  writeFile(joinPath(packDir, levelFileName(file)), packDat(sections));
  if (odd) {
    Bytes table = pack.oddTable;
    const auto entry = table.begin() + static_cast<std::ptrdiff_t>(oddEntry::kSize * static_cast<size_t>(index));
    std::copy_n(record.begin() + kCounters, oddEntry::kCountersSize, entry + oddEntry::kCounters);
    std::copy_n(record.begin() + kTitle, kTitleSize, entry + oddEntry::kTitle);
    writeFile(joinPath(packDir, "oddtable.dat"), table);
  }
}

}  // namespace quib
