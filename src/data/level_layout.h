// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where everything of a level record lies, and of the odd-table entry that
// patches one: read by parseLevel and the level pack, written by the kit's
// level writer, so that the two sides cannot drift apart.

#include <cstddef>
#include <cstdint>

#include "data/level.h"

namespace quib {

// A level record, 2048 bytes, numbers big-endian:
//      0   12 counter words: release rate, trudgels, to save, minutes, 8 skills;
//          only the second byte of each word is read
//     24   start x of the view
//     26   graphic set number
//     28   special set number (0: none, n: set n - 1)
//     30   not read
//     32   32 object entries of 8 bytes
//    288   400 terrain entries of 4 bytes
//   1888   32 steel entries of 4 bytes
//   2016   title, 32 characters
//
// Object entry (all 8 bytes zero: empty):
//   0-1  x + 16, signed (both bytes zero: an inert object)   2-3  y, signed
//   4    not read                                            5    bits 0-3: object id
//   6    bit 7 do-not-overwrite, bit 6 only-on-terrain       7    bit 7 upside-down
// Terrain entry (all 4 bytes 0xFF: empty):
//   0    bit 7 do-not-overwrite, bit 6 upside-down, bit 5 erase, bits 0-3 high bits of x
//   1    low byte of x; x + 16 is 12 bits unsigned
//   2    high 8 bits of y; y + 4 is 9 bits two's complement
//   3    bit 7 lowest bit of y, bits 0-5 piece index
// Steel entry (all 4 bytes zero: empty), in units of 4 pixels:
//   0    high 8 bits of (x + 16) / 4, 9 bits unsigned
//   1    bit 7 lowest bit of (x + 16) / 4, bits 0-6 y / 4
//   2    bits 4-7 width / 4 - 1, bits 0-3 height / 4 - 1
//   3    not read
namespace levelRecord {

constexpr size_t kCounters = 0;
constexpr size_t kCounterWords = 12;
// Counter words in order; the eight skills follow in Skill order.
constexpr size_t kReleaseRate = 0;
constexpr size_t kTrudgels = 1;
constexpr size_t kToSave = 2;
constexpr size_t kMinutes = 3;
constexpr size_t kFirstSkill = 4;
// The byte that holds the value of counter word k.
constexpr size_t counterByte(size_t k) { return kCounters + 2 * k + 1; }

constexpr size_t kStartX = 24;
constexpr size_t kGraphicSet = 26;
constexpr size_t kSpecialSet = 28;

constexpr size_t kObjects = 32;
constexpr size_t kObjectSize = 8;
constexpr size_t kObjectCount = 32;
constexpr size_t kObjectX = 0;
constexpr size_t kObjectY = 2;
constexpr size_t kObjectSpare = 4;  // read only by the emptiness test
constexpr size_t kObjectId = 5;
constexpr size_t kObjectDrawing = 6;
constexpr size_t kObjectFlip = 7;
constexpr uint8_t kObjectIdMask = 0x0F;
constexpr uint8_t kObjectDoNotOverwrite = 0x80;  // in the drawing byte
constexpr uint8_t kObjectOnlyOnTerrain = 0x40;   // in the drawing byte
constexpr uint8_t kObjectUpsideDown = 0x80;      // in the flip byte
constexpr int kObjectXBias = 16;

constexpr size_t kTerrain = 288;
constexpr size_t kTerrainSize = 4;
constexpr size_t kTerrainCount = 400;
constexpr uint8_t kTerrainEmpty = 0xFF;           // every byte of an empty entry
constexpr uint8_t kTerrainDoNotOverwrite = 0x80;  // byte 0
constexpr uint8_t kTerrainUpsideDown = 0x40;      // byte 0
constexpr uint8_t kTerrainErase = 0x20;           // byte 0
constexpr uint8_t kTerrainPieceMask = 0x3F;       // byte 3
constexpr int kTerrainXBias = 16;
constexpr int kTerrainYBias = 4;

constexpr size_t kSteel = 1888;
constexpr size_t kSteelSize = 4;
constexpr size_t kSteelCount = 32;
constexpr int kSteelUnit = 4;
constexpr int kSteelXBias = 16;

constexpr size_t kTitle = 2016;
constexpr size_t kTitleSize = 32;

static_assert(kFirstSkill + 8 == kCounterWords);
static_assert(kStartX == kCounters + 2 * kCounterWords);
static_assert(kObjects == kSpecialSet + 4);
static_assert(kTerrain == kObjects + kObjectCount * kObjectSize);
static_assert(kSteel == kTerrain + kTerrainCount * kTerrainSize);
static_assert(kTitle == kSteel + kSteelCount * kSteelSize);
static_assert(kTitle + kTitleSize == kLevelRecordSize);

}  // namespace levelRecord

// oddtable.dat: 80 entries of 56 bytes, entry k belonging to record k:
//    0   bytes 0-23 of the record: its counter words
//   24   bytes 2016-2047 of the record: its title
namespace oddEntry {

constexpr size_t kCounters = 0;
constexpr size_t kCountersSize = 2 * levelRecord::kCounterWords;
constexpr size_t kTitle = 24;
constexpr size_t kSize = 56;
constexpr size_t kEntries = 80;

static_assert(kCounters == levelRecord::kCounters, "an entry starts as a record does");
static_assert(kTitle == kCounters + kCountersSize);
static_assert(kSize == kTitle + levelRecord::kTitleSize);

}  // namespace oddEntry

}  // namespace quib
