// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/odd_records.h"

#include <algorithm>

#include "data/dat.h"
#include "data/level_layout.h"
#include "data/levelpack.h"
#include "support/fixtures.h"

namespace quib::test {

using namespace levelRecord;

namespace {

// xorshift32: the same bytes on every platform.
struct Random {
  // Must not be zero: xorshift would then return zero for ever.
  uint32_t state;
  uint8_t next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<uint8_t>(state >> 24);
  }
};

}  // namespace

Bytes oddBitsRecord(uint32_t seed) {
  // The product wraps at 32 bits; seed 0 starts from state 1.
  Random random{seed * 2654435761u + 1};
  Bytes record(kLevelRecordSize);
  for (uint8_t& b : record) b = random.next();
  // Empty entries, some of them between used ones.
  for (size_t i = 0; i < kObjectCount; ++i) {
    // About one entry in three is cleared; the draw is made for every entry, used or not, so the
    // seed alone fixes the sequence.
    if (random.next() % 3 == 0) std::fill_n(&record[kObjects + kObjectSize * i], kObjectSize, 0);
  }
  for (size_t i = 0; i < kTerrainCount; ++i) {
    if (random.next() % 4 == 0) std::fill_n(&record[kTerrain + kTerrainSize * i], kTerrainSize, kTerrainEmpty);
  }
  for (size_t i = 0; i < kSteelCount; ++i) {
    if (random.next() % 3 == 0) std::fill_n(&record[kSteel + kSteelSize * i], kSteelSize, 0);
  }
  // A title that ends early, with a zero byte and other bytes after its end.
  const size_t end = 4 + random.next() % 20;
  // Here end is 4 to 23, so at least four random title bytes come before the zero.
  record[kTitle + end] = 0;
  return record;
}

Bytes oddBitsEntry(uint32_t seed) {
  Random random{seed * 40503u + 7};
  Bytes entry(oddEntry::kSize);
  for (uint8_t& b : entry) b = random.next();
  return entry;
}

void writeOddBitsFolder(const std::string& dir) {
  // Comes first: it writes the same level files and odd table, which the steps below then replace.
  writeDataFolder(dir);
  for (int file = 0; file < 10; ++file) {
    std::vector<Bytes> records;
    // Record 2 of file 3 gets seed 26.
    for (int i = 0; i < 8; ++i) records.push_back(oddBitsRecord(static_cast<uint32_t>(8 * file + i)));
    char name[16];
    std::snprintf(name, sizeof name, "level%03d.dat", file);
    writeFile(dir + "/" + name, packDat(records));
  }
  Bytes table;
  for (uint32_t k = 0; k < oddEntry::kEntries; ++k) {
    const Bytes entry = oddBitsEntry(k);
    // Entries are joined without packDat, so entry k starts at byte k * kSize.
    table.insert(table.end(), entry.begin(), entry.end());
  }
  writeFile(dir + "/oddtable.dat", table);
}

}  // namespace quib::test
