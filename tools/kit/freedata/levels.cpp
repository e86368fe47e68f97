#include "kit/freedata/levels.h"

#include <stdexcept>

#include "data/levelpack.h"
#include "kit/freedata/level_designs.h"
#include "kit/writers/writers.h"

namespace quib {
namespace {

constexpr int kRecordCount = 80;

// The game's play order; the pack reads it from its own copy, which needs
// the files this one helps to make.
constexpr unsigned char kOrder[kRatings][kLevelsPerRating] = {
    {147, 155, 157, 149, 151, 153, 159, 14, 22, 54, 70, 16, 29, 32, 38,
     42, 48, 72, 84, 104, 138, 23, 68, 96, 98, 116, 78, 100, 108, 134},
    {1, 30, 36, 50, 52, 56, 58, 80, 102, 120, 128, 130, 136, 5, 148,
     152, 154, 156, 160, 7, 11, 13, 15, 17, 19, 21, 25, 27, 33, 31},
    {37, 39, 41, 43, 45, 47, 49, 51, 53, 55, 57, 59, 61, 63, 3,
     65, 67, 69, 71, 73, 75, 77, 79, 81, 83, 85, 87, 89, 35, 111},
    {91, 93, 95, 97, 99, 101, 103, 105, 107, 109, 112, 113, 115, 117, 119,
     121, 123, 125, 127, 150, 129, 9, 131, 133, 135, 137, 139, 141, 143, 145},
};

struct Designs {
  std::vector<Level> records;  // by record index
  std::vector<Level> odd;      // by odd-table index; the record itself where no variant plays
};

Designs collect() {
  const std::vector<Level> ratings[kRatings] = {funLevels(), trickyLevels(), taxingLevels(), mayhemLevels()};
  std::vector<const Level*> records(kRecordCount, nullptr);
  std::vector<const Level*> odd(kRecordCount, nullptr);
  for (int r = 0; r < kRatings; ++r) {
    if (ratings[r].size() != kLevelsPerRating) throw std::logic_error("a rating needs 30 levels");
    for (int n = 0; n < kLevelsPerRating; ++n) {
      const int code = levelCode(r, n);
      (code % 2 == 1 ? records[(code - 1) / 2] : odd[code / 2 - 1]) = &ratings[r][n];
    }
  }
  Designs d;
  for (int k = 0; k < kRecordCount; ++k) {
    d.records.push_back(*records[k]);
    d.odd.push_back(odd[k] ? *odd[k] : *records[k]);
  }
  return d;
}

}  // namespace

int levelCode(int rating, int number) {
  if (rating < 0 || rating >= kRatings || number < 0 || number >= kLevelsPerRating) {
    throw std::out_of_range("level out of range");
  }
  return kOrder[rating][number];
}

std::vector<Bytes> levelRecords() {
  std::vector<Bytes> out;
  for (const Level& level : collect().records) out.push_back(writeLevelRecord(level));
  return out;
}

Bytes oddTable() {
  Bytes out;
  for (const Level& level : collect().odd) {
    const Bytes entry = writeOddEntry(level);
    out.insert(out.end(), entry.begin(), entry.end());
  }
  return out;
}

}  // namespace quib
