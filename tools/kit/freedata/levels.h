#pragma once

// The free data set's 120 levels: 80 level records (record k is section k % 8
// of level file k / 8) and the odd table that gives 40 of them a second life
// with other counters, skills and title.

#include <vector>

#include "data/files.h"

namespace quib {

// 80 records of 2048 bytes.
std::vector<Bytes> levelRecords();

// 80 entries of 56 bytes (4480 bytes).
Bytes oddTable();

}  // namespace quib
