// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A level record as a value that keeps all of its 2048 bytes: the fields the
// loaders read, typed, and beside them everything they ignore (the high bytes
// of the counter words, the reserved header word, the unread bits of each
// entry, the positions of empty entries, the bytes after the title's end), so
// that bytes -> LevelRecord -> bytes is the identity for every record.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/files.h"
#include "data/level.h"
#include "data/level_layout.h"

namespace quib {

// One used object entry. `unread` holds the entry's bytes 4 to 7 (big-endian)
// with only the bits no loader reads: all of byte 4, the high nibble of byte
// 5, bits 0-5 of byte 6 and bits 0-6 of byte 7.
struct RecordObject {
  int x = 0;  // level pixels; -16 (stored x 0) makes an inert object
  int y = 0;
  int id = 0;  // 0..15
  bool doNotOverwrite = false;
  bool onlyOnTerrain = false;
  bool upsideDown = false;
  uint32_t unread = 0;

  bool operator==(const RecordObject&) const = default;
};

// One used terrain entry. `unread` holds the entry's 4 bytes (big-endian)
// with only bit 4 of byte 0 and bit 6 of byte 3.
struct RecordPiece {
  int x = 0;      // -16..4079
  int y = 0;      // -260..251
  int piece = 0;  // 0..63
  bool doNotOverwrite = false;
  bool upsideDown = false;
  bool erase = false;
  uint32_t unread = 0;

  bool operator==(const RecordPiece&) const = default;
};

// One used steel entry, in pixels (multiples of 4); `unread` is byte 3.
struct RecordSteel {
  int x = 0;       // -16..2028
  int y = 0;       // 0..508
  int width = 4;   // 4..64
  int height = 4;  // 4..64
  uint8_t unread = 0;

  bool operator==(const RecordSteel&) const = default;
};

// The bits of the entries that no loader reads.
constexpr uint32_t kObjectUnreadBits = 0xFFF03F7F;
constexpr uint32_t kPieceUnreadBits = 0x10000040;

struct LevelRecord {
  // Whole counter words in record order (release rate, trudgels, to save,
  // minutes, the eight skills): the loaders read only the low byte.
  std::array<uint16_t, levelRecord::kCounterWords> counters{};
  uint16_t startX = 0;
  uint16_t graphicSet = 0;
  uint16_t specialSet = 0;  // 0: none, n: special set n - 1
  uint16_t reserved = 0;    // bytes 30-31
  // Entries by position; nullopt for an empty one.
  std::array<std::optional<RecordObject>, levelRecord::kObjectCount> objects;
  std::array<std::optional<RecordPiece>, levelRecord::kTerrainCount> pieces;
  std::array<std::optional<RecordSteel>, levelRecord::kSteelCount> steel;
  std::array<uint8_t, levelRecord::kTitleSize> title{};  // as stored

  bool operator==(const LevelRecord&) const = default;

  // Throws "level: bad record size" unless `record` is 2048 bytes.
  static LevelRecord fromBytes(const Bytes& record);
  // As parseLevel sees a Level; the placement rules are writeLevelRecord's.
  static LevelRecord fromLevel(const Level& level);

  // The 2048 bytes. A used entry whose bytes would read as empty gets one
  // unread bit flipped, so that it stays used.
  Bytes bytes() const;
  // What the game reads of it (parseLevel of its bytes).
  Level level() const;

  // The value of counter word k (its low byte); setting keeps the high byte.
  int counter(size_t k) const { return counters[k] & 0xFF; }
  void setCounter(size_t k, int value);
  int releaseRate() const { return counter(levelRecord::kReleaseRate); }
  int trudgelCount() const { return counter(levelRecord::kTrudgels); }
  int saveCount() const { return counter(levelRecord::kToSave); }
  int timeLimit() const { return counter(levelRecord::kMinutes); }
  int skill(size_t s) const { return counter(levelRecord::kFirstSkill + s); }

  // The title as parseLevel trims it; setting pads it with spaces (and cuts
  // it at 32 characters).
  std::string titleText() const;
  void setTitle(std::string_view text);
};

// The title bytes that setTitle writes for `text`.
std::array<uint8_t, levelRecord::kTitleSize> paddedTitle(std::string_view text);

// The 2048-byte record that parseLevel turns back into `level` (objects
// beyond 32, pieces beyond 400 and steel beyond 32 are dropped; steel
// coordinates are rounded to the record's 4-pixel units).
Bytes writeLevelRecord(const Level& level);

// The 56-byte odd-table entry holding the level's counters, skills and title.
Bytes writeOddEntry(const Level& level);

// The odd-table entry of a record: its counter words and title bytes.
Bytes oddEntryOf(const LevelRecord& record);

// The record with odd-table entry `entry` (56 bytes) applied, as the level
// pack applies it.
LevelRecord withOddEntry(LevelRecord record, const uint8_t* entry);

}  // namespace quib
