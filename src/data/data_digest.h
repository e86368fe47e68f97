// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "data/levelpack.h"

namespace quib {

// 16 hexadecimal digits that follow the content of the game a data folder
// holds, not where it lies: its 120 levels (the records and the odd table,
// as `pack` read them) and the files of the grounds they are drawn with. A
// copied, moved or unpacked folder of the same game has the same digest.
std::string levelDataDigest(const std::string& dataDir, const LevelPack& pack);

// A 64-bit digest of bytes taken eight at a time, the same on every
// platform: the megabyte of a game's levels and grounds in a tenth of the
// time a byte-wise hash takes, at every start.
class ContentDigest {
 public:
  void add(const void* bytes, size_t size);
  void add(const std::string& text) { add(text.data(), text.size()); }
  std::string hex() const;

 private:
  unsigned long long hash_ = 0x243F6A8885A308D3ull;
};

// FNV-1a, 64 bits: the same on every platform, so a name made of it holds.
class Fnv1a {
 public:
  void add(const void* bytes, size_t size);
  void add(const std::string& text) { add(text.data(), text.size()); }
  std::string hex() const;

 private:
  unsigned long long hash_ = 14695981039346656037ull;
};

}  // namespace quib
