// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Level records that use every bit the loaders ignore: for the tests that
// prove a record survives being read, turned into text and written back.

#include <cstdint>

#include "data/files.h"

namespace quib::test {

// A 2048-byte record of pseudo-random bytes (from `seed`) in which some
// entries of each kind are empty, some sit between empty ones, and the title
// has bytes after its end; every value is one the loaders accept.
Bytes oddBitsRecord(uint32_t seed);

// A 56-byte odd-table entry of pseudo-random counter words and title bytes.
Bytes oddBitsEntry(uint32_t seed);

// A data folder as writeDataFolder makes it, with its 80 records and odd
// table replaced by oddBitsRecord(k) and oddBitsEntry(k).
void writeOddBitsFolder(const std::string& dir);

}  // namespace quib::test
