// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/editor_canvas.h"

#include <gtest/gtest.h>

#include <random>

#include "data/level_files.h"
#include "data/level_save.h"
#include "data/levelpack.h"
#include "game/level_world.h"
#include "support/free_data.h"

namespace quib {
namespace {

// Holds the editor's canvas to references made by other code: the game's own first frame, a
// terrain built afresh, and the elements a test has placed. A canvas is filled by reset from a
// document and its loaded sets. After the document is edited, update has to run before the canvas
// is asked for terrain or elements. When update returns false, the document names another graphic
// set, and the sets given to reset no longer fit.
TEST(EditorCanvas, DrawsTheLevelAsPlayShowsItAtItsStart) {
  const LevelPack pack(test::freeDataFolder());
  for (const auto& [rating, number] : {std::pair{0, 0}, {1, 5}, {2, 20}, {3, 29}}) {
    SCOPED_TRACE(testing::Message() << rating << ":" << number);
    const LevelFiles files = loadLevelFiles(test::freeDataFolder(), pack, rating, number);
    const EditorDocument doc(packLevelRecord(pack, rating, number).bytes());
    EditorCanvas canvas;
    canvas.reset(doc, *files.graphicSet, files.specialSet.get());
    Bitmap shown;
    canvas.compose(shown);
    Bitmap played;
    // The temporary LevelWorld lasts to the end of this statement, so the game renders while it
    // still exists.
    LevelWorld(test::freeDataFolder(), rating, number).makeGame()->render(played);
    EXPECT_EQ(shown.pixels, played.pixels);
  }
}

// Random edits, each followed by the canvas's partial rebuild, leave the same
// terrain as a full rebuild: moves over other pieces, erasing and
// do-not-overwrite pieces, reordering, removing.
TEST(EditorCanvas, PartialRebuildsMatchAFullOne) {
  const LevelPack pack(test::freeDataFolder());
  // The seed is fixed, so a failure comes back at the same step.
  std::mt19937 random(7);
  for (const auto& [rating, number] : {std::pair{0, 3}, {2, 2}, {3, 10}}) {
    SCOPED_TRACE(testing::Message() << rating << ":" << number);
    const LevelFiles files = loadLevelFiles(test::freeDataFolder(), pack, rating, number);
    // The reference terrain below is built without a special set, so the level must not have one.
    ASSERT_EQ(files.specialSet, nullptr);
    EditorDocument doc(packLevelRecord(pack, rating, number).bytes());
    EditorCanvas canvas;
    canvas.reset(doc, *files.graphicSet, nullptr);
    for (int i = 0; i < 300; ++i) {
      // Fetched anew for each edit, since removing, raising and undoing change what the slots
      // hold.
      const std::vector<ElementRef> pieces = doc.elements(ElementKind::Terrain);
      ASSERT_FALSE(pieces.empty());
      const ElementRef ref = pieces[random() % pieces.size()];
      switch (random() % 6) {
        case 0:
          // The casts come before the subtraction, which would otherwise wrap below zero as
          // unsigned. The offsets run from -20 to 20 and from -10 to 10.
          doc.move(ref, static_cast<int>(random() % 41) - 20, static_cast<int>(random() % 21) - 10);
          break;
        case 1:
          doc.setFlag(ref, ElementFlag::Erase, !doc.flagOf(ref, ElementFlag::Erase));
          break;
        case 2:
          doc.setFlag(ref, ElementFlag::DoNotOverwrite, !doc.flagOf(ref, ElementFlag::DoNotOverwrite));
          break;
        case 3:
          doc.raise(ref);
          break;
        case 4:
          doc.setFlag(ref, ElementFlag::UpsideDown, !doc.flagOf(ref, ElementFlag::UpsideDown));
          break;
        default:
          if (random() % 2 == 0) {
            doc.remove(ref);
          } else {
            doc.duplicate(ref);
          }
      }
      // Undo is mixed in so that update must also follow a change that is taken back.
      if (i % 7 == 0) doc.undo();
      ASSERT_TRUE(canvas.update(doc));
      ASSERT_EQ(canvas.terrain().pixels, buildTerrain(doc.level(), *files.graphicSet, nullptr).pixels) << i;
    }
  }
}

TEST(EditorCanvas, FindsTheTopmostElementAndAsksForNewSets) {
  const LevelPack pack(test::freeDataFolder());
  const LevelFiles files = loadLevelFiles(test::freeDataFolder(), pack, 0, 0);
  EditorDocument doc(packLevelRecord(pack, 0, 0).bytes());
  EditorCanvas canvas;
  canvas.reset(doc, *files.graphicSet, nullptr);
  const auto under = doc.placeTerrain(0, 700, 60);
  const auto over = doc.placeTerrain(0, 702, 62);
  const auto steel = doc.placeSteel(704, 64, 8, 8);
  ASSERT_TRUE(under && over && steel);
  ASSERT_TRUE(canvas.update(doc));
  // (701, 61) lies outside the second piece, which starts at (702, 62). At (703, 63) the later
  // piece wins, and at (705, 65) steel is found before the terrain.
  EXPECT_EQ(canvas.elementAt(701, 61), under);
  EXPECT_EQ(canvas.elementAt(703, 63), over);
  EXPECT_EQ(canvas.elementAt(705, 65), steel);
  ASSERT_TRUE(doc.setGraphicSet(doc.model().graphicSet + 1));
  EXPECT_FALSE(canvas.update(doc));
}

}  // namespace
}  // namespace quib
