// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/levelpack.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "data/dat.h"
#include "data/data_file_error.h"

namespace quib {
namespace {

// Odd code c: record (c - 1) / 2 as stored; even c: record c / 2 - 1 with its odd-table entry.
// clang-format off
constexpr uint8_t kOrder[kRatings][kLevelsPerRating] = {
    {147, 155, 157, 149, 151, 153, 159, 14, 22, 54, 70, 16, 29, 32, 38,
     42, 48, 72, 84, 104, 138, 23, 68, 96, 98, 116, 78, 100, 108, 134},
    {1, 30, 36, 50, 52, 56, 58, 80, 102, 120, 128, 130, 136, 5, 148,
     152, 154, 156, 160, 7, 11, 13, 15, 17, 19, 21, 25, 27, 33, 31},
    {37, 39, 41, 43, 45, 47, 49, 51, 53, 55, 57, 59, 61, 63, 3,
     65, 67, 69, 71, 73, 75, 77, 79, 81, 83, 85, 87, 89, 35, 111},
    {91, 93, 95, 97, 99, 101, 103, 105, 107, 109, 112, 113, 115, 117, 119,
     121, 123, 125, 127, 150, 129, 9, 131, 133, 135, 137, 139, 141, 143, 145},
};
// clang-format on

constexpr size_t kRecordCount = 80;
// The odd table is indexed by record number, so it needs one entry for each record.
static_assert(kRecordCount == oddEntry::kEntries);

}  // namespace

std::string levelFileName(int k) {
  char name[32];
  // Pads the number with zeros to three digits: 7 gives level007.dat.
  std::snprintf(name, sizeof name, "level%03d.dat", k);
  return name;
}

std::pair<int, bool> levelSlot(int rating, int number) {
  if (rating < 0 || rating >= kRatings || number < 0 || number >= kLevelsPerRating) {
    throw std::out_of_range("level out of range");
  }
  // The code's parity picks the variant. Rating 0, number 0 has code 147, which is record 73 as
  // stored; number 7 has code 14, which is record 6 with its odd-table entry.
  const int code = kOrder[rating][number];
  if (code % 2 == 1) return {(code - 1) / 2, false};
  return {code / 2 - 1, true};
}

// Record numbers run on across the files, so both the file order and the section order within a
// file matter. Throws if the total or the odd table's size is wrong.
LevelPack::LevelPack(const std::string& dataDir) {
  for (int k = 0; k < kLevelFiles; ++k) {
    for (DatSection& section : parseDataFile(dataDir, levelFileName(k), decompressDat)) {
      records.push_back(std::move(section.bytes));
      // Grows in step with records, so that level() can name the file behind a bad record.
      recordFile_.push_back(k);
    }
  }
  if (records.size() != kRecordCount) {
    // No one file is at fault: they hold the wrong number together.
    throw DataFileError(levelFileName(0) + " to " + levelFileName(kLevelFiles - 1), "expected 80 level records");
  }
  oddTable = parseDataFile(dataDir, "oddtable.dat", [](Bytes file) {
    if (file.size() != kOddTableSize) throw std::runtime_error("oddtable.dat: bad size");
    return file;
  });
}

std::pair<int, bool> LevelPack::slot(int rating, int number) const { return levelSlot(rating, number); }

Level LevelPack::level(int rating, int number) const {
  const auto [index, odd] = levelSlot(rating, number);
  // A copy, because the odd-table entry is written over it and the stored record must stay as
  // loaded for the level that uses it unchanged.
  Bytes record = records[static_cast<size_t>(index)];
  // Must come before the copying below, which writes at fixed offsets into the record.
  if (record.size() != kLevelRecordSize) {
    throw DataFileError(levelFileName(recordFile_[static_cast<size_t>(index)]), "level: bad record size");
  }
  if (odd) {
    // Only the counters and the title are replaced; everything else comes from the stored record.
    const auto entry = oddTable.begin() + static_cast<ptrdiff_t>(oddEntry::kSize * static_cast<size_t>(index));
    std::copy_n(entry + oddEntry::kCounters, oddEntry::kCountersSize, record.begin() + levelRecord::kCounters);
    std::copy_n(entry + oddEntry::kTitle, levelRecord::kTitleSize, record.begin() + levelRecord::kTitle);
  }
  return parseLevel(record);
}

const char* ratingName(int rating) {
  constexpr const char* kNames[kRatings] = {"Fun", "Tricky", "Taxing", "Mayhem"};
  return rating >= 0 && rating < kRatings ? kNames[rating] : "?";
}

}  // namespace quib
