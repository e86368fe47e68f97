// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/editor_document.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/level_layout.h"
#include "data/level_save.h"
#include "data/levelpack.h"
#include "support/free_data.h"

namespace quib {
namespace {

using namespace levelRecord;

// An empty record: no objects, terrain or steel.
Bytes emptyRecord() {
  // Zero bytes make free object and steel entries, but terrain has an empty mark of its own, so
  // its whole list is overwritten with it.
  Bytes record(kLevelRecordSize, 0);
  std::fill_n(record.begin() + kTerrain, kTerrainCount * kTerrainSize, kTerrainEmpty);
  return record;
}

// One entry of each list with every bit the game does not read set, and the
// header's unread bytes too.
Bytes recordWithUnreadBits() {
  // The tests below name the entries by slot: object 2, terrain 5 and steel 0 are the ones they
  // edit.
  Bytes r = emptyRecord();
  r[0] = 0x7A;  // high byte of the release rate word
  r[30] = 0x12;
  r[31] = 0x34;
  const uint8_t object[] = {0x00, 0x40, 0x00, 0x20, 0x99, 0xA3, 0x3F, 0x7F};
  std::copy(std::begin(object), std::end(object), r.begin() + kObjects + kObjectSize * 2);
  // An x word of zero keeps an object in its slot without the game using it. The refusal test
  // tries to move this one, in slot 3.
  const uint8_t inert[] = {0x00, 0x00, 0x00, 0x50, 0x00, 0x03, 0x00, 0x00};
  std::copy(std::begin(inert), std::end(inert), r.begin() + kObjects + kObjectSize * 3);
  const uint8_t terrain[] = {0x10, 0x40, 0x10, 0x45};
  std::copy(std::begin(terrain), std::end(terrain), r.begin() + kTerrain + kTerrainSize * 5);
  const uint8_t steel[] = {0x10, 0x05, 0x33, 0xEE};
  std::copy(std::begin(steel), std::end(steel), r.begin() + kSteel);
  std::fill_n(r.begin() + kTitle, kTitleSize, uint8_t{0});  // a title padded with zero bytes
  return r;
}

TEST(EditorDocument, UndoToTheStartGivesTheRecordBackAndRedoTheEdits) {
  const LevelPack pack(test::freeDataFolder());
  // Levels with pieces of their own, two of them on another's ground.
  for (const char* title : {"Up and over", "Down and through", "Steel works", "Dig in"}) {
    SCOPED_TRACE(title);
    const test::FreeLevel level = test::freeLevel(title);
    const Bytes original = packLevelRecord(pack, level.rating, level.number).bytes();
    EditorDocument doc(original);
    ASSERT_FALSE(doc.elements(ElementKind::Terrain).empty());
    const ElementRef first = doc.elements(ElementKind::Terrain).front();
    // Each entry is one edit and must become one undo step. The placing at the top makes sure
    // there is a piece for raise to pass. raise stands after the other uses of first, because it
    // moves the piece to another slot and first then no longer names it; the removal fetches the
    // list again.
    const std::vector<std::function<bool()>> edits = {
        [&] { return doc.placeTerrain(3, 200, 80).has_value(); },
        [&] { return doc.move(first, 1, 0); },
        [&] { return doc.move(first, -8, 8); },
        [&] { return doc.setFlag(first, ElementFlag::UpsideDown, !doc.flagOf(first, ElementFlag::UpsideDown)); },
        [&] { return doc.placeObject(0, 300, 90).has_value(); },
        [&] { return doc.placeSteel(400, 40, 16, 8).has_value(); },
        [&] { return doc.setCounter(kFirstSkillCounter + 4, 17); },
        [&] { return doc.setTitle("Edited in the test"); },
        [&] { return doc.raise(first).has_value(); },
        [&] { return doc.remove(doc.elements(ElementKind::Terrain).back()); },
    };
    for (const auto& edit : edits) ASSERT_TRUE(edit());
    // This is a copy, as undoing changes the document's own record.
    const Bytes edited = doc.record();
    EXPECT_NE(edited, original);
    EXPECT_TRUE(doc.modified());

    int undone = 0;
    while (doc.undo()) ++undone;
    EXPECT_EQ(undone, static_cast<int>(edits.size()));
    EXPECT_EQ(doc.record(), original);
    EXPECT_FALSE(doc.modified());
    while (doc.redo()) {
    }
    EXPECT_EQ(doc.record(), edited);
  }
}

TEST(EditorDocument, EditsKeepTheBitsTheGameDoesNotRead) {
  const Bytes original = recordWithUnreadBits();
  EditorDocument doc(original);
  const ElementRef object{ElementKind::Object, 2};
  const ElementRef terrain{ElementKind::Terrain, 5};
  const ElementRef steel{ElementKind::Steel, 0};
  ASSERT_TRUE(doc.move(object, 3, -1));
  ASSERT_TRUE(doc.setFlag(object, ElementFlag::UpsideDown, true));
  ASSERT_TRUE(doc.move(terrain, 1, 1));
  ASSERT_TRUE(doc.setFlag(terrain, ElementFlag::Erase, true));
  ASSERT_TRUE(doc.move(steel, 4, 4));
  // Counter 0 is the release rate. The high byte of its word, 0x7A, has to stay, so only the low
  // byte may be written.
  ASSERT_TRUE(doc.setCounter(0, 99));

  const Bytes& r = doc.record();
  const Level before = parseLevel(original);
  const Level after = parseLevel(r);
  // parseLevel lists only the entries in use, so index 0 here is record slot 2 for objects and
  // slot 5 for terrain.
  EXPECT_EQ(after.objects[0].x, before.objects[0].x + 3);
  EXPECT_EQ(after.objects[0].y, before.objects[0].y - 1);
  EXPECT_TRUE(after.objects[0].upsideDown);
  EXPECT_EQ(after.terrainPieces[0].x, before.terrainPieces[0].x + 1);
  EXPECT_EQ(after.terrainPieces[0].y, before.terrainPieces[0].y + 1);
  EXPECT_TRUE(after.terrainPieces[0].erase);
  EXPECT_EQ(after.steelAreas[0].x, before.steelAreas[0].x + 4);
  EXPECT_EQ(after.releaseRate, 99);

  const size_t o = kObjects + kObjectSize * 2;
  EXPECT_EQ(r[o + 4], 0x99);
  // The masks pick out the bits that no edit here may touch: 0xA3 must keep its 0xA0, while the
  // bits left out may belong to an edited value.
  EXPECT_EQ(r[o + 5] & 0xF0, 0xA0);
  EXPECT_EQ(r[o + 6] & 0x3F, 0x3F);
  EXPECT_EQ(r[o + 7] & 0x7F, 0x7F);
  const size_t t = kTerrain + kTerrainSize * 5;
  EXPECT_EQ(r[t] & 0x10, 0x10);
  EXPECT_EQ(r[t + 3] & 0x40, 0x40);
  EXPECT_EQ(r[kSteel + 3], 0xEE);
  EXPECT_EQ(r[0], 0x7A);
  EXPECT_EQ(r[30], 0x12);
  EXPECT_EQ(r[31], 0x34);
  // The title was not edited, so its zero padding stays.
  EXPECT_TRUE(std::equal(r.begin() + kTitle, r.end(), original.begin() + kTitle));
}

TEST(EditorDocument, ValuesTheRecordCannotHoldAreRefused) {
  EditorDocument doc(recordWithUnreadBits());
  const ElementRef object{ElementKind::Object, 2};
  const ElementRef terrain{ElementKind::Terrain, 5};
  const ElementRef steel{ElementKind::Steel, 0};
  const Bytes before = doc.record();
  // Limits are tried just beyond the last value that fits. Terrain x is stored 16 higher, so 4080
  // becomes 4096, one more than 12 bits hold, and -17 becomes -1. Terrain y runs from -260 to 251,
  // which is 512 values. Steel counts in units of four, so x 2032 is stored as 512, one past 9
  // bits.
  const std::vector<std::pair<const char*, std::function<bool()>>> refused = {
      {"terrain x past 12 bits", [&] { return doc.moveTo(terrain, 4080, 0); }},
      {"terrain x below its bias", [&] { return doc.moveTo(terrain, -17, 0); }},
      {"terrain y past 9 bits", [&] { return doc.moveTo(terrain, 0, 252); }},
      {"terrain y below", [&] { return doc.moveTo(terrain, 0, -261); }},
      {"piece 64", [&] { return doc.setShape(terrain, 64); }},
      {"object id 16", [&] { return doc.setShape(object, 16); }},
      {"object x that marks it inert", [&] { return doc.placeObject(2, -16, 40).has_value(); }},
      {"object x past 16 bits", [&] { return doc.placeObject(2, 32752, 40).has_value(); }},
      {"inert object moved sideways",
       [&] {
         // A sideways move would make the x word other than zero and so bring the object into
         // play.
         return doc.move({ElementKind::Object, 3}, 1, 0);
       }},
      {"steel beyond its 9 bits", [&] { return doc.moveTo(steel, 2032, 0); }},
      {"steel too wide", [&] { return doc.resizeSteel(steel, 68, 4); }},
      {"erase flag on an object", [&] { return doc.setFlag(object, ElementFlag::Erase, true); }},
      {"only-on-terrain on terrain", [&] { return doc.setFlag(terrain, ElementFlag::OnlyOnTerrain, true); }},
      {"steel raised", [&] { return doc.raise(steel).has_value(); }},
      {"counter 256", [&] { return doc.setCounter(1, 256); }},
      {"counter -1", [&] { return doc.setCounter(4, -1); }},
      {"counter word 12", [&] { return doc.setCounter(12, 1); }},
      {"title of 33 characters", [&] { return doc.setTitle(std::string(33, 'a')); }},
      {"title with a control character", [&] { return doc.setTitle("a\tb"); }},
      {"start x 65536", [&] { return doc.setStartX(65536); }},
      {"empty slot",
       [&] {
         // Slot 0 is free in this record, as its only terrain piece is in slot 5.
         return doc.move({ElementKind::Terrain, 0}, 1, 0);
       }},
      {"slot out of range",
       [&] {
         return doc.remove({ElementKind::Object, 32});
       }},
  };
  for (const auto& [name, edit] : refused) {
    EXPECT_FALSE(edit()) << name;
    EXPECT_EQ(doc.record(), before) << name;
  }
  // A refused edit leaves no undo step, so the history is still empty.
  EXPECT_FALSE(doc.canUndo());
}

TEST(EditorDocument, SteelSnapsToTheRecordsFourPixelGrid) {
  EditorDocument doc(emptyRecord());
  // Each value goes to the nearest multiple of four: 5 to 4, 7 to 8, 9 to 8 and 3 to 4.
  const auto steel = doc.placeSteel(5, 7, 9, 3);
  ASSERT_TRUE(steel);
  const RecordSteel s = doc.steel(*steel);
  EXPECT_EQ(s.x, 4);
  EXPECT_EQ(s.y, 8);
  EXPECT_EQ(s.width, 8);
  EXPECT_EQ(s.height, 4);
  // At the origin its bytes would read as an empty entry; it stays steel.
  ASSERT_TRUE(doc.placeSteel(-16, 0, 4, 4));
  EXPECT_EQ(doc.level().steelAreas.size(), 2u);
  // A move of one pixel is one grid unit; one of five is two.
  ASSERT_TRUE(doc.move(*steel, 1, 0));
  EXPECT_EQ(doc.steel(*steel).x, 8);
  ASSERT_TRUE(doc.move(*steel, 0, -5));
  // From 8, five pixels up become two units of four and end at 0. Moves round away from zero,
  // unlike placing, so that a small one is not lost.
  EXPECT_EQ(doc.steel(*steel).y, 0);
}

TEST(EditorDocument, NewTerrainIsDrawnOverEverythingElse) {
  EditorDocument doc(emptyRecord());
  ASSERT_TRUE(doc.placeTerrain(1, 0, 0));
  // Fill the list to its last slot, then free a slot in the middle.
  Bytes full = doc.record();
  for (size_t i = 1; i < kTerrainCount; ++i) {
    const size_t at = kTerrain + kTerrainSize * i;
    // The x word is stored high byte first and equals the slot number, so an entry can be
    // recognised after it moves: slot 300 gets 0x01 and 0x2C.
    full[at] = static_cast<uint8_t>(i >> 8);
    full[at + 1] = static_cast<uint8_t>(i);
    full[at + 2] = 0;
    full[at + 3] = 2;
  }
  EditorDocument fullDoc(full);
  EXPECT_FALSE(fullDoc.placeTerrain(7, 10, 10));
  ASSERT_TRUE(fullDoc.remove({ElementKind::Terrain, 100}));
  const auto placed = fullDoc.placeTerrain(7, 10, 10);
  ASSERT_TRUE(placed);
  // The freed slot 100 is not filled in place. Entries 101 to 399 move down by one and the new
  // piece takes slot 399, since later entries are drawn on top.
  EXPECT_EQ(placed->slot, static_cast<int>(kTerrainCount) - 1);
  const Level level = fullDoc.level();
  ASSERT_EQ(level.terrainPieces.size(), kTerrainCount);
  EXPECT_EQ(level.terrainPieces.back().piece, 7);
  // The entries after the freed one kept their order.
  EXPECT_EQ(level.terrainPieces[100].x, 101 - kTerrainXBias);
  EXPECT_EQ(level.terrainPieces[398].x, 399 - kTerrainXBias);
}

TEST(EditorDocument, RaiseAndLowerStepOverFreeSlots) {
  EditorDocument doc(emptyRecord());
  const auto a = doc.placeTerrain(1, 0, 0);
  const auto b = doc.placeTerrain(2, 0, 0);
  const auto c = doc.placeTerrain(3, 0, 0);
  ASSERT_TRUE(a && b && c);
  ASSERT_TRUE(doc.remove(*b));  // a free slot between the two
  // Raising from slot 0 passes the free slot 1 and ends at 2. The returned reference must be used
  // from then on, because the old one names a slot and not the piece.
  const auto raised = doc.raise(*a);
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->slot, 2);
  EXPECT_EQ(doc.level().terrainPieces.back().piece, 1);
  EXPECT_FALSE(doc.raise(*raised));
  const auto lowered = doc.lower(*raised);
  ASSERT_TRUE(lowered);
  EXPECT_EQ(lowered->slot, 0);
  EXPECT_EQ(doc.level().terrainPieces.front().piece, 1);
}

TEST(EditorDocument, DuplicateCopiesEveryBitEightPixelsOn) {
  EditorDocument doc(recordWithUnreadBits());
  const auto copy = doc.duplicate({ElementKind::Terrain, 5});
  ASSERT_TRUE(copy);
  const Bytes& r = doc.record();
  const size_t from = kTerrain + kTerrainSize * 5;
  const size_t to = kTerrain + kTerrainSize * static_cast<size_t>(copy->slot);
  // This bit is one the game ignores, which a copy made from parsed values alone would lose.
  EXPECT_EQ(r[to] & 0x10, r[from] & 0x10);
  EXPECT_EQ(r[to + 3] & 0x40, r[from + 3] & 0x40);
  EXPECT_EQ(doc.terrain(*copy).x, doc.terrain({ElementKind::Terrain, 5}).x + 8);
  // An object takes the first free slot, where it acts on creatures.
  const auto object = doc.placeObject(1, 100, 10);
  ASSERT_TRUE(object);
  // Only slots 2 and 3 are taken in this record, so the first free one is 0.
  EXPECT_EQ(object->slot, 0);
}

TEST(EditorDocument, AGestureIsOneStepAndOneThatEndsWhereItBeganIsNone) {
  EditorDocument doc(recordWithUnreadBits());
  const ElementRef terrain{ElementKind::Terrain, 5};
  const Bytes start = doc.record();
  doc.beginGesture();
  // Twenty moves are made inside one gesture, yet a single undo must bring the starting record
  // back.
  for (int i = 1; i <= 20; ++i) ASSERT_TRUE(doc.moveTo(terrain, 100 + i, 50));
  doc.endGesture();
  ASSERT_TRUE(doc.undo());
  EXPECT_EQ(doc.record(), start);
  EXPECT_FALSE(doc.canUndo());

  doc.beginGesture();
  const RecordPiece t = doc.terrain(terrain);
  ASSERT_TRUE(doc.moveTo(terrain, t.x + 30, t.y));
  ASSERT_TRUE(doc.moveTo(terrain, t.x, t.y));
  doc.endGesture();
  // The two moves cancel out. A gesture counts by the record at its two ends, not by the edits
  // made between.
  EXPECT_FALSE(doc.canUndo());
  EXPECT_EQ(doc.record(), start);
}

TEST(EditorDocument, ThousandsOfStepsUndoToTheStart) {
  EditorDocument doc(recordWithUnreadBits());
  const Bytes start = doc.record();
  const ElementRef terrain{ElementKind::Terrain, 5};
  constexpr int kSteps = 3000;
  // Four moves make a loop, (1, 1), (-1, 1), (1, -1), (-1, -1), so the piece stays within the
  // range the record can hold while each move still changes it.
  for (int i = 0; i < kSteps; ++i) ASSERT_TRUE(doc.move(terrain, i % 2 == 0 ? 1 : -1, i % 4 < 2 ? 1 : -1));
  int undone = 0;
  while (doc.undo()) ++undone;
  EXPECT_EQ(undone, kSteps);
  EXPECT_EQ(doc.record(), start);
}

TEST(EditorDocument, SavingMarksTheRecordUnmodifiedUntilItChanges) {
  EditorDocument doc(emptyRecord());
  EXPECT_FALSE(doc.modified());
  ASSERT_TRUE(doc.setCounter(1, 40));
  doc.markSaved();
  EXPECT_FALSE(doc.modified());
  ASSERT_TRUE(doc.undo());
  // Undo goes back past the saved state, which makes the document modified, and redo returns to
  // it. The answer depends on the saved record, not on whether an edit was made since.
  EXPECT_TRUE(doc.modified());
  ASSERT_TRUE(doc.redo());
  EXPECT_FALSE(doc.modified());
  // The same value again is not a change.
  ASSERT_TRUE(doc.setCounter(1, 40));
  // setCounter returned true just above although nothing changed: its result says that the value
  // was accepted.
  EXPECT_FALSE(doc.modified());
}

}  // namespace
}  // namespace quib
