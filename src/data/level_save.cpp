// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/level_save.h"

#include <algorithm>
#include <optional>

#include "data/byte_order.h"
#include "data/dat.h"
#include "data/dat_layout.h"
#include "data/data_file_error.h"

namespace quib {

namespace {

// The bytes of each section of a container as stored, header and body.
std::vector<Bytes> storedSections(const Bytes& file) {
  std::vector<Bytes> sections;
  for (size_t offset = 0; offset < file.size();) {
    const size_t size = readBe16(&file[offset + datHeader::kSectionSize]);
    sections.emplace_back(file.begin() + static_cast<ptrdiff_t>(offset),
                          file.begin() + static_cast<ptrdiff_t>(offset + size));
    offset += size;
  }
  return sections;
}

// Bytes 24 to 2015: what a record shares with the levels on its ground.
bool sameGround(const Bytes& a, const Bytes& b) {
  const auto from = static_cast<ptrdiff_t>(levelRecord::kStartX);
  const auto to = static_cast<ptrdiff_t>(levelRecord::kTitle);
  return std::equal(a.begin() + from, a.begin() + to, b.begin() + from);
}

// A file as it was before a save wrote it.
struct Written {
  std::string name;
  std::string path;
  Bytes before;
};

// Replaces record `index` (counted over all level files) with `record`.
Written writeRecord(const std::string& dataDir, int index, const Bytes& record) {
  int first = 0;
  for (int k = 0; k < kLevelFiles; ++k) {
    const std::string name = levelFileName(k);
    const std::string path = joinPath(dataDir, name);
    const Bytes file = readFile(path);
    const size_t count = fromDataFile(name, [&] { return decompressDat(file).size(); });
    if (index < first + static_cast<int>(count)) {
      std::vector<Bytes> sections = storedSections(file);
      sections[static_cast<size_t>(index - first)] = compressSectionStored(record);
      Bytes out;
      for (const Bytes& s : sections) out.insert(out.end(), s.begin(), s.end());
      writeFile(path, out);
      return {name, path, file};
    }
    first += static_cast<int>(count);
  }
  throw DataFileError(levelFileName(0) + " to " + levelFileName(kLevelFiles - 1), "expected 80 level records");
}

}  // namespace

LevelRecord packLevelRecord(const LevelPack& pack, int rating, int number) {
  pack.level(rating, number);  // the range and record checks
  const auto [index, odd] = levelSlot(rating, number);
  const LevelRecord record = LevelRecord::fromBytes(pack.records[static_cast<size_t>(index)]);
  if (!odd) return record;
  return withOddEntry(record, &pack.oddTable[oddEntry::kSize * static_cast<size_t>(index)]);
}

std::vector<std::pair<int, int>> groundSharers(int rating, int number) {
  const int index = levelSlot(rating, number).first;
  std::vector<std::pair<int, int>> others;
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      if ((r != rating || n != number) && levelSlot(r, n).first == index) others.emplace_back(r, n);
    }
  }
  return others;
}

LevelSave saveLevel(const std::string& dataDir, int rating, int number, const LevelRecord& level) {
  const LevelPack pack(dataDir);
  pack.level(rating, number);
  const auto [index, odd] = levelSlot(rating, number);
  const Bytes& stored = pack.records[static_cast<size_t>(index)];

  // An odd-table level keeps the record's own counters and title, which are its partner's.
  LevelRecord record = level;
  if (odd) {
    const LevelRecord own = LevelRecord::fromBytes(stored);
    record.counters = own.counters;
    record.title = own.title;
  }
  const Bytes bytes = record.bytes();
  LevelSave save;
  std::optional<Written> levelFile;
  if (bytes != stored) {
    levelFile = writeRecord(dataDir, index, bytes);
    save.written.push_back(levelFile->name);
    if (!sameGround(bytes, stored)) save.groundAlsoOf = groundSharers(rating, number);
  }
  if (odd) {
    const Bytes entry = oddEntryOf(level);
    const auto at = pack.oddTable.begin() + static_cast<ptrdiff_t>(oddEntry::kSize * static_cast<size_t>(index));
    if (!std::equal(entry.begin(), entry.end(), at)) {
      Bytes table = pack.oddTable;
      std::copy(entry.begin(), entry.end(), table.begin() + (at - pack.oddTable.begin()));
      try {
        writeFile(joinPath(dataDir, "oddtable.dat"), table);
      } catch (...) {
        // Half a level is no level: the level file goes back to what it was.
        if (levelFile) writeFile(levelFile->path, levelFile->before);
        throw;
      }
      save.written.push_back("oddtable.dat");
    }
  }
  return save;
}

}  // namespace quib
