// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/level_record.h"

#include <algorithm>
#include <stdexcept>

#include "data/byte_order.h"

namespace quib {

using namespace levelRecord;

namespace {

// Converts a level between its 2048 bytes, a LevelRecord and a Level. The record stands in the
// middle: fromBytes and bytes face the file, fromLevel and level face the rest of the program. It
// keeps empty slots and unread bits that a Level cannot hold, so going through Level loses them.
// Each read helper has a put helper that must mirror its bit layout. The odd-entry functions carry
// over only counters and title.
uint16_t word(const uint8_t* at) { return static_cast<uint16_t>(readBe16(at)); }
int signedWord(const uint8_t* at) { return static_cast<int16_t>(readBe16(at)); }
uint32_t be32(const uint8_t* at) {
  return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | at[3];
}
// This overwrites all four bytes, so the put helpers call it before they merge fields into the
// same bytes.
void putBe32(uint8_t* at, uint32_t value) {
  writeBe16(at, value >> 16);
  writeBe16(at + 2, value & 0xFFFF);
}
uint8_t low(int value) { return static_cast<uint8_t>(value & 0xFF); }

bool allEqual(const uint8_t* at, size_t count, uint8_t value) {
  return std::all_of(at, at + count, [value](uint8_t b) { return b == value; });
}

RecordObject readObject(const uint8_t* at) {
  RecordObject o;
  // A stored x word of 0 gives -16, the value by which level() recognises an inert object.
  o.x = signedWord(at + kObjectX) - kObjectXBias;
  o.y = signedWord(at + kObjectY);
  o.id = at[kObjectId] & kObjectIdMask;
  o.doNotOverwrite = (at[kObjectDrawing] & kObjectDoNotOverwrite) != 0;
  o.onlyOnTerrain = (at[kObjectDrawing] & kObjectOnlyOnTerrain) != 0;
  o.upsideDown = (at[kObjectFlip] & kObjectUpsideDown) != 0;
  o.unread = be32(at + kObjectSpare) & kObjectUnreadBits;
  return o;
}

void putObject(uint8_t* at, const RecordObject& o) {
  writeBe16(at + kObjectX, static_cast<unsigned>(o.x + kObjectXBias));
  writeBe16(at + kObjectY, static_cast<unsigned>(o.y));
  // The unread bits go in first and the fields are then merged with OR; the other way round, this
  // write would wipe the id and flags.
  putBe32(at + kObjectSpare, o.unread & kObjectUnreadBits);
  at[kObjectId] |= low(o.id & kObjectIdMask);
  at[kObjectDrawing] |= static_cast<uint8_t>((o.doNotOverwrite ? kObjectDoNotOverwrite : 0) |
                                             (o.onlyOnTerrain ? kObjectOnlyOnTerrain : 0));
  at[kObjectFlip] |= o.upsideDown ? kObjectUpsideDown : 0;
  // The spare byte is read only by the emptiness test.
  if (allEqual(at, kObjectSize, 0)) at[kObjectSpare] = 1;
}

RecordPiece readPiece(const uint8_t* at) {
  RecordPiece p;
  p.x = ((at[0] & 15) << 8 | at[1]) - kTerrainXBias;
  // The nine bits of y are joined and then sign-extended by hand. Byte 2 of 0xFE with bit 7 of
  // byte 3 clear gives 508, then -4, and -8 after the bias.
  int y = at[2] * 2 + (at[3] >> 7);
  if (at[2] & 0x80) y -= 512;
  p.y = y - kTerrainYBias;
  p.piece = at[3] & kTerrainPieceMask;
  p.doNotOverwrite = (at[0] & kTerrainDoNotOverwrite) != 0;
  p.upsideDown = (at[0] & kTerrainUpsideDown) != 0;
  p.erase = (at[0] & kTerrainErase) != 0;
  p.unread = be32(at) & kPieceUnreadBits;
  return p;
}

void putPiece(uint8_t* at, const RecordPiece& p) {
  // Both values wrap to their field width: 12 bits for x, 9 bits in two's complement for y.
  const int x = (p.x + kTerrainXBias) & 0xFFF;
  const int y = (p.y + kTerrainYBias) & 0x1FF;
  putBe32(at, p.unread & kPieceUnreadBits);
  at[0] |= static_cast<uint8_t>((p.doNotOverwrite ? kTerrainDoNotOverwrite : 0) |
                                (p.upsideDown ? kTerrainUpsideDown : 0) | (p.erase ? kTerrainErase : 0) | x >> 8);
  at[1] = low(x);
  at[2] = low(y >> 1);
  at[3] |= static_cast<uint8_t>((y & 1) << 7 | (p.piece & kTerrainPieceMask));
  // A piece whose bytes all come out as 0xFF would read as an empty entry. Clearing bit 4 of byte
  // 0 prevents that without touching a field, as no field uses that bit.
  if (allEqual(at, kTerrainSize, kTerrainEmpty)) at[0] &= 0xEF;
}

RecordSteel readSteel(const uint8_t* at) {
  const int x = at[0] * 2 + (at[1] >> 7);
  // Bytes 0x02, 0x85, 0x31 give x = 5 * 4 - 16 = 4, y = 5 * 4 = 20, width (3 + 1) * 4 = 16 and
  // height (1 + 1) * 4 = 8. Sizes are stored less one, so an area is at least 4 pixels each way.
  return {x * kSteelUnit - kSteelXBias, (at[1] & 127) * kSteelUnit, ((at[2] >> 4) + 1) * kSteelUnit,
          ((at[2] & 15) + 1) * kSteelUnit, at[3]};
}

void putSteel(uint8_t* at, const RecordSteel& s) {
  // The division drops any remainder, so positions and sizes that are not multiples of 4 lose
  // their odd pixels here.
  const int x = (s.x + kSteelXBias) / kSteelUnit & 511;
  at[0] = low(x >> 1);
  at[1] = static_cast<uint8_t>((x & 1) << 7 | ((s.y / kSteelUnit) & 127));
  at[2] = static_cast<uint8_t>(((s.width / kSteelUnit - 1) & 15) << 4 | ((s.height / kSteelUnit - 1) & 15));
  at[3] = s.unread;
  // As for objects: byte 3 keeps an area at the origin from reading as empty.
  if (allEqual(at, kSteelSize, 0)) at[3] = 1;
}

// Rounds towards minus infinity where plain division rounds towards zero: -1 by 4 gives -1, and -5
// by 4 gives -2.
int floorDiv(int value, int unit) { return value >= 0 ? value / unit : -((unit - 1 - value) / unit); }

// Snaps an area to the 4-pixel grid and clamps it to what an entry can hold, where objects and
// pieces wrap instead. A width of 10 becomes 8, 0 becomes 4 and 100 becomes 64; an x of -20
// becomes -16.
RecordSteel steelFromLevel(const LevelSteel& s) {
  const int x = std::clamp(floorDiv(s.x + kSteelXBias, kSteelUnit), 0, 511);
  const int y = std::clamp(floorDiv(s.y, kSteelUnit), 0, 127);
  const int w = std::clamp(s.width / kSteelUnit - 1, 0, 15);
  const int h = std::clamp(s.height / kSteelUnit - 1, 0, 15);
  return {x * kSteelUnit - kSteelXBias, y * kSteelUnit, (w + 1) * kSteelUnit, (h + 1) * kSteelUnit, 0};
}

}  // namespace

LevelRecord LevelRecord::fromBytes(const Bytes& b) {
  // All offsets below are fixed and lie within this size, so this one check covers every read.
  if (b.size() != kLevelRecordSize) throw std::runtime_error("level: bad record size");
  LevelRecord r;
  // The whole word is kept, high byte included, so that bytes() can write it back unchanged.
  for (size_t k = 0; k < kCounterWords; ++k) r.counters[k] = word(&b[kCounters + 2 * k]);
  r.startX = word(&b[kStartX]);
  r.graphicSet = word(&b[kGraphicSet]);
  r.specialSet = word(&b[kSpecialSet]);
  r.reserved = word(&b[kSpecialSet + 2]);
  for (size_t i = 0; i < kObjectCount; ++i) {
    const uint8_t* at = &b[kObjects + kObjectSize * i];
    // An empty entry leaves its slot without a value, and the later entries keep their own
    // indices.
    if (!allEqual(at, kObjectSize, 0)) r.objects[i] = readObject(at);
  }
  for (size_t i = 0; i < kTerrainCount; ++i) {
    const uint8_t* at = &b[kTerrain + kTerrainSize * i];
    if (!allEqual(at, kTerrainSize, kTerrainEmpty)) r.pieces[i] = readPiece(at);
  }
  for (size_t i = 0; i < kSteelCount; ++i) {
    const uint8_t* at = &b[kSteel + kSteelSize * i];
    if (!allEqual(at, kSteelSize, 0)) r.steel[i] = readSteel(at);
  }
  std::copy_n(&b[kTitle], kTitleSize, r.title.begin());
  return r;
}

LevelRecord LevelRecord::fromLevel(const Level& level) {
  LevelRecord r;
  r.setCounter(kReleaseRate, level.releaseRate);
  r.setCounter(kTrudgels, level.trudgelCount);
  r.setCounter(kToSave, level.saveCount);
  r.setCounter(kMinutes, level.timeLimit);
  for (size_t i = 0; i < level.skills.size(); ++i) r.setCounter(kFirstSkill + i, level.skills[i]);
  r.startX = static_cast<uint16_t>(level.startX);
  r.graphicSet = static_cast<uint16_t>(level.graphicSetNumber);
  r.specialSet = static_cast<uint16_t>(level.specialSetNumber);

  // Each object keeps its record slot while that entry is free, else takes the first free one.
  for (const LevelObject& object : level.objects) {
    // A slot number outside 0 to 31 becomes kObjectCount, which stands for no slot and leads to
    // the search below.
    size_t slot = object.recordSlot >= 0 && static_cast<size_t>(object.recordSlot) < kObjectCount
                      ? static_cast<size_t>(object.recordSlot)
                      : kObjectCount;
    if (slot == kObjectCount || r.objects[slot])
      slot = static_cast<size_t>(std::find(r.objects.begin(), r.objects.end(), std::nullopt) - r.objects.begin());
    // No free slot means all 32 are taken, so the remaining objects are dropped.
    if (slot == kObjectCount) break;
    RecordObject o;
    // Values are wrapped as the stored 16-bit word would wrap them, so the record already holds
    // what reading its bytes would return. An inert object gets -16, whose stored word is zero,
    // and its own x is lost.
    o.x = object.inert ? -kObjectXBias : static_cast<int16_t>(object.x + kObjectXBias) - kObjectXBias;
    o.y = static_cast<int16_t>(object.y);
    o.id = object.id & kObjectIdMask;
    o.doNotOverwrite = object.doNotOverwrite;
    o.onlyOnTerrain = object.onlyOnTerrain;
    o.upsideDown = object.upsideDown;
    r.objects[slot] = o;
  }

  // Pieces fill the slots from 0 without gaps, in list order; those past the 400th are dropped.
  for (size_t i = 0; i < level.terrainPieces.size() && i < kTerrainCount; ++i) {
    const LevelTerrain& t = level.terrainPieces[i];
    RecordPiece p;
    // The bias is added, the sum cut to 12 bits and the bias removed again: an x of 4090 becomes
    // 4106, then 10, and ends as -6.
    p.x = ((t.x + kTerrainXBias) & 0xFFF) - kTerrainXBias;
    const int y = (t.y + kTerrainYBias) & 0x1FF;
    p.y = (y & 0x100 ? y - 512 : y) - kTerrainYBias;
    p.piece = t.piece & kTerrainPieceMask;
    p.doNotOverwrite = t.doNotOverwrite;
    p.upsideDown = t.upsideDown;
    p.erase = t.erase;
    r.pieces[i] = p;
  }
  // Steel areas past the 32nd are dropped, and the others are packed from slot 0.
  for (size_t i = 0; i < level.steelAreas.size() && i < kSteelCount; ++i)
    r.steel[i] = steelFromLevel(level.steelAreas[i]);
  r.setTitle(level.title);
  return r;
}

Bytes LevelRecord::bytes() const {
  // Zero is the empty mark for objects and steel, so their empty slots need no write.
  Bytes b(kLevelRecordSize, 0);
  for (size_t k = 0; k < kCounterWords; ++k) writeBe16(&b[kCounters + 2 * k], counters[k]);
  writeBe16(&b[kStartX], startX);
  writeBe16(&b[kGraphicSet], graphicSet);
  writeBe16(&b[kSpecialSet], specialSet);
  writeBe16(&b[kSpecialSet + 2], reserved);
  for (size_t i = 0; i < kObjectCount; ++i) {
    if (objects[i]) putObject(&b[kObjects + kObjectSize * i], *objects[i]);
  }
  for (size_t i = 0; i < kTerrainCount; ++i) {
    uint8_t* at = &b[kTerrain + kTerrainSize * i];
    if (pieces[i]) {
      putPiece(at, *pieces[i]);
    } else {
      // Terrain is empty at 0xFF; entries left at zero would read back as piece 0 at x -16, y -4.
      std::fill_n(at, kTerrainSize, kTerrainEmpty);
    }
  }
  for (size_t i = 0; i < kSteelCount; ++i) {
    if (steel[i]) putSteel(&b[kSteel + kSteelSize * i], *steel[i]);
  }
  std::copy(title.begin(), title.end(), &b[kTitle]);
  return b;
}

Level LevelRecord::level() const {
  Level l;
  l.releaseRate = releaseRate();
  l.trudgelCount = trudgelCount();
  l.saveCount = saveCount();
  l.timeLimit = timeLimit();
  for (size_t i = 0; i < l.skills.size(); ++i) l.skills[i] = skill(i);
  l.startX = startX;
  l.graphicSetNumber = graphicSet;
  l.specialSetNumber = specialSet;
  for (size_t i = 0; i < kObjectCount; ++i) {
    if (!objects[i]) continue;
    const RecordObject& o = *objects[i];
    // The slot index travels with the object so that fromLevel can put it back in the same entry.
    // Pieces and steel carry no index, so gaps between them close up.
    l.objects.push_back(
        {o.x, o.y, o.id, static_cast<int>(i), o.x == -kObjectXBias, o.doNotOverwrite, o.onlyOnTerrain, o.upsideDown});
  }
  for (const auto& p : pieces) {
    if (p) l.terrainPieces.push_back({p->x, p->y, p->piece, p->doNotOverwrite, p->upsideDown, p->erase});
  }
  for (const auto& s : steel) {
    if (s) l.steelAreas.push_back({s->x, s->y, s->width, s->height});
  }
  l.title = titleText();
  return l;
}

void LevelRecord::setCounter(size_t k, int value) {
  // Only the low byte changes and the high byte stays. Values wrap rather than clamp: 300 is
  // stored as 44.
  counters[k] = static_cast<uint16_t>((counters[k] & 0xFF00) | (value & 0xFF));
}

std::string LevelRecord::titleText() const {
  std::string text(title.begin(), title.end());
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  // For a blank title the search finds nothing and returns the largest size_t; the minimum turns
  // that into the text's length, here 0.
  text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
  return text;
}

void LevelRecord::setTitle(std::string_view text) { title = paddedTitle(text); }

std::array<uint8_t, kTitleSize> paddedTitle(std::string_view text) {
  std::array<uint8_t, kTitleSize> out;
  out.fill(' ');
  // Longer text is cut at 32 bytes, and shorter text keeps the spaces filled in above.
  std::copy_n(text.begin(), std::min(text.size(), kTitleSize), out.begin());
  return out;
}

Bytes writeLevelRecord(const Level& level) { return LevelRecord::fromLevel(level).bytes(); }

Bytes oddEntryOf(const LevelRecord& record) {
  Bytes entry(oddEntry::kSize, 0);
  // Whole counter words are copied, so the entry matches the first 24 bytes that bytes() writes
  // for the same record.
  for (size_t k = 0; k < kCounterWords; ++k) writeBe16(&entry[oddEntry::kCounters + 2 * k], record.counters[k]);
  std::copy(record.title.begin(), record.title.end(), &entry[oddEntry::kTitle]);
  return entry;
}

Bytes writeOddEntry(const Level& level) { return oddEntryOf(LevelRecord::fromLevel(level)); }

// The record is taken by value, so the caller's copy is not changed. No length comes with the
// entry: the caller must supply at least 56 readable bytes. Everything but counters and title,
// including the sets and the start position, stays that of the record.
LevelRecord withOddEntry(LevelRecord record, const uint8_t* entry) {
  for (size_t k = 0; k < kCounterWords; ++k) record.counters[k] = word(entry + oddEntry::kCounters + 2 * k);
  std::copy_n(entry + oddEntry::kTitle, kTitleSize, record.title.begin());
  return record;
}

}  // namespace quib
