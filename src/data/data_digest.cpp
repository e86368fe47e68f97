// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/data_digest.h"

#include <cstdio>
#include <exception>
#include <set>

#include "data/files.h"

namespace quib {

void Fnv1a::add(const void* bytes, size_t size) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  for (size_t i = 0; i < size; ++i) {
    hash_ ^= p[i];
    hash_ *= 1099511628211ull;
  }
}

std::string Fnv1a::hex() const {
  char text[20];
  std::snprintf(text, sizeof text, "%016llx", hash_);
  return text;
}

namespace {

// The file's name, its size and its bytes; a file that cannot be read counts
// by its name alone (its level then fails to load anyway).
void addFile(Fnv1a& digest, const std::string& dataDir, const std::string& name) {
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
  Fnv1a digest;
  for (const Bytes& record : pack.records) {
    digest.add(std::to_string(record.size()));
    digest.add(record.data(), record.size());
  }
  digest.add(pack.oddTable.data(), pack.oddTable.size());
  std::set<int> grounds;
  std::set<int> specials;
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      try {
        const Level level = pack.level(r, n);
        grounds.insert(level.graphicSetNumber);
        if (level.specialSetNumber != 0) specials.insert(level.specialSetNumber - 1);
      } catch (const std::exception&) {
        // A damaged record is in the digest by its bytes already.
      }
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
