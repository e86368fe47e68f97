// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/files.h"

namespace quib {

// The decompressed bytes of one section of a DAT container.
struct DatSection {
  Bytes bytes;
};

// Splits a container into its sections and decompresses each.
std::vector<DatSection> decompressDat(const Bytes& file);

// Decodes one back-to-front compressed body into exactly outputSize bytes.
Bytes decompressSection(const uint8_t* body, size_t bodySize, unsigned bitCount, size_t outputSize);

// One complete section (header and body) from the command bits in the order
// the decoder consumes them; throws "dat: section too large".
Bytes packSection(const std::vector<uint8_t>& bits, size_t uncompressedSize);

// Wraps 1 to 65185 bytes into one valid section made of literal runs.
Bytes compressSectionStored(const Bytes& bytes);

// A DAT container of one stored section per entry (an empty entry becomes a
// section that decompresses to nothing).
Bytes packDat(const std::vector<Bytes>& sections);

}  // namespace quib
