// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/data_digest.h"

#include <cstdio>
#include <exception>
#include <set>

#include "data/files.h"
#include "data/level_layout.h"

namespace quib {

namespace {

std::string hexOf(unsigned long long value) {
  char text[20];
  std::snprintf(text, sizeof text, "%016llx", value);
  return text;
}

// One step of a multiply-and-fold mix. Each add ends on a word holding its
// length, so that the same bytes cut into other pieces give another digest.
unsigned long long mixed(unsigned long long hash, unsigned long long word) {
  hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
  return hash ^ (hash >> 29);
}

}  // namespace

void ContentDigest::add(const void* bytes, size_t size) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    unsigned long long word = 0;
    for (int b = 7; b >= 0; --b) word = (word << 8) | p[i + static_cast<size_t>(b)];  // little-endian everywhere
    hash_ = mixed(hash_, word);
  }
  unsigned long long tail = 0;
  for (size_t b = size; b > i; --b) tail = (tail << 8) | p[b - 1];
  hash_ = mixed(hash_, tail ^ (static_cast<unsigned long long>(size) << 56));
}

std::string ContentDigest::hex() const { return hexOf(hash_); }

void Fnv1a::add(const void* bytes, size_t size) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  for (size_t i = 0; i < size; ++i) {
    hash_ ^= p[i];
    hash_ *= 1099511628211ull;
  }
}

std::string Fnv1a::hex() const { return hexOf(hash_); }

namespace {

// The file's name, its size and its bytes; a file that cannot be read counts
// by its name alone (its level then fails to load anyway).
void addFile(ContentDigest& digest, const std::string& dataDir, const std::string& name) {
  digest.add(name);
  try {
    const Bytes bytes = readFile(joinPath(dataDir, name));
    digest.add(std::to_string(bytes.size()));
    digest.add(bytes.data(), bytes.size());
  } catch (const std::exception&) {
    digest.add("-");
  }
}

}  // namespace

std::string levelDataDigest(const std::string& dataDir, const LevelPack& pack) {
  ContentDigest digest;
  for (const Bytes& record : pack.records) {
    digest.add(std::to_string(record.size()));
    digest.add(record.data(), record.size());
  }
  digest.add(pack.oddTable.data(), pack.oddTable.size());
  // The grounds are read off the records' header words, not by parsing 120
  // levels: the odd table changes no ground.
  std::set<int> grounds;
  std::set<int> specials;
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      const size_t index = static_cast<size_t>(levelSlot(r, n).first);
      if (index >= pack.records.size() || pack.records[index].size() != kLevelRecordSize) continue;
      const Bytes& record = pack.records[index];
      const auto word = [&record](size_t at) { return record[at] << 8 | record[at + 1]; };
      grounds.insert(word(levelRecord::kGraphicSet));
      const int special = word(levelRecord::kSpecialSet);
      if (special != 0) specials.insert(special - 1);
    }
  }
  for (const int g : grounds) {
    addFile(digest, dataDir, "ground" + std::to_string(g) + "o.dat");
    addFile(digest, dataDir, "vgagr" + std::to_string(g) + ".dat");
  }
  for (const int s : specials) addFile(digest, dataDir, "vgaspec" + std::to_string(s) + ".dat");
  return digest.hex();
}

}  // namespace quib
