/*
 * Turns the four ratings' designs into the bytes of the level records and the odd table. Both
 * public functions call collect, which sorts the 120 designs into slots through levelSlot, and
 * then write its entries in index order.
 */
#include "kit/freedata/levels.h"

#include <stdexcept>

#include "data/levelpack.h"
#include "kit/freedata/level_designs.h"
#include "kit/freedata/scenery.h"
#include "kit/writers/writers.h"

namespace quib {
namespace {

constexpr int kRecordCount = 80;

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
      const auto [index, variant] = levelSlot(r, n);
      (variant ? odd : records)[index] = &ratings[r][n];
    }
  }
  Designs d;
  for (int k = 0; k < kRecordCount; ++k) {
    // Each record index must have received a design, as the pointer is not checked. Scenery goes
    // onto the copy only, so an odd entry without a variant takes the plain design, with the same
    // counters, skills and title.
    d.records.push_back(*records[k]);
    addScenery(d.records.back(), k);
    d.odd.push_back(odd[k] ? *odd[k] : *records[k]);
  }
  return d;
}

}  // namespace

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
