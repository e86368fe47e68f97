// SPDX-License-Identifier: GPL-3.0-or-later
// The editor as the player meets it: through the Frontend's keys and mouse.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <thread>

#include "data/level_save.h"
#include "frontend/editor_layout.h"
#include "frontend/editor_pack.h"
#include "frontend/editor_palette.h"
#include "frontend/frontend.h"
#include "frontend/level_screen.h"
#include "frontend/options_screen.h"
#include "frontend_fixture.h"
#include "support/free_data.h"
#include "support/kit_run.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

using test::buttonDown;
using test::buttonUp;
using test::keyDown;
using test::keyUp;
using test::motion;

// Drives a whole Frontend on the free data folder with synthetic key and mouse events, then reads
// the editor's document, selection, scroll and message directly to judge the outcome. Each test
// starts with a new Frontend and a new temporary preference folder, opens a level through
// openEditor, and sends input through press, type and click. Points in the level become frame
// points through frameX and frameY, which depend on the editor's current scroll. Document and
// editor state live inside f, so anything needed after f is replaced has to be copied out first.
class EditorFlow : public ::testing::Test {
 protected:
  void SetUp() override { f = make(test::freeDataDir()); }

  // Also used to start a second Frontend on a saved pack. Both get the same preference folder, so
  // the second finds the packs the first one wrote. Audio stays closed.
  std::unique_ptr<Frontend> make(const std::string& data) const {
    return std::make_unique<Frontend>(data, 0, 0, FrontendSetup{.prefDir = pref(), .openAudio = false});
  }
  // Ends in a slash because callers append file names to it directly, as in pref() + "packs".
  std::string pref() const { return dir.path() + "/"; }

  void press(Key key, uint8_t mods = 0) {
    f->handleEvent(keyEvent(InputEvent::Type::KeyDown, key, mods));
    f->handleEvent(keyEvent(InputEvent::Type::KeyUp, key, mods));
  }
  // Printable keys have the value of their lower-case character, so capitals are folded before the
  // cast: 'F' becomes 'f'. No shift is sent, and the editor's text entry is expected to yield
  // capitals, so type("FLOW PACK") gives "FLOW PACK".
  void type(const std::string& text) {
    for (const char c : text) press(static_cast<Key>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
  }
  // Press and release fall on the same point with no motion between them, so a click cannot turn
  // into a drag.
  void click(int x, int y, MouseButton button = MouseButton::Left) {
    f->handleEvent(buttonDown(static_cast<float>(x), static_cast<float>(y), button));
    f->handleEvent(buttonUp(static_cast<float>(x), static_cast<float>(y), button));
  }
  // Opens level (rating, number) from the level screen with E.
  void openEditor(int rating, int number) {
    // The level screen opens on the frontend's current rating and number, so both are set before
    // open(), and E then edits that level.
    f->rating = rating;
    f->levelNumber = number;
    f->units.levels.open();
    press(Key::E);
    ASSERT_EQ(f->screen, Screen::Editor);
  }
  // The frame point of level pixel (x, y) in the editor's view.
  int frameX(int x) const { return 2 * (x - f->units.editor.scrollX) + 1; }
  static int frameY(int y) { return 2 * y + 1; }
  // Dereferences the editor's document, so a level must be open. The reference belongs to the
  // present f and must not be kept across f = make(...).
  EditorDocument& doc() { return *f->units.editor.document(); }

  // Declared before f so that it is destroyed after it: the folder outlives the Frontend that uses
  // it.
  test::TempDir dir;
  std::unique_ptr<Frontend> f;
};

TEST_F(EditorFlow, PlaceMoveFlagThenUndoToTheStartAndRedo) {
  openEditor(0, 7);
  // Taken from the pack rather than the document, so the comparison also shows that opening a
  // level changes none of its bytes.
  const Bytes original = packLevelRecord(f->pack, 0, 7).bytes();
  EXPECT_EQ(doc().record(), original);

  // The palette's first cell is the set's first piece: placed where clicked.
  press(Key::Tab);
  ASSERT_EQ(f->units.editor.mode(), EditorScreen::Mode::Choosing);
  const Rect cell = paletteCell(0);
  click(cell.x + 10, cell.y + 10);
  ASSERT_TRUE(f->units.editor.brush);
  click(300, 100);
  ASSERT_TRUE(f->units.editor.selection);
  const ElementRef placed = *f->units.editor.selection;
  // A copy of the piece as placed. The later expectations are offsets from it, so it must not
  // follow the moves.
  const RecordPiece at = doc().terrain(placed);
  press(Key::Right);
  // Shift makes an arrow step 8 pixels instead of 1.
  press(Key::Down, kModShift);
  EXPECT_EQ(doc().terrain(placed).x, at.x + 1);
  EXPECT_EQ(doc().terrain(placed).y, at.y + 8);
  press(Key::U);
  EXPECT_TRUE(doc().terrain(placed).upsideDown);
  // A drag is one step, however far it goes.
  const int grabX = frameX(doc().terrain(placed).x) + 2;
  // Two frame pixels are one level pixel, so the grab point lies just inside the piece's top left
  // corner.
  const int grabY = frameY(doc().terrain(placed).y) + 2;
  f->handleEvent(buttonDown(static_cast<float>(grabX), static_cast<float>(grabY)));
  // Ten motions of 4 frame pixels make 40, which is 20 level pixels. Together with the one from
  // the Right key, x ends at at.x + 21.
  for (int i = 1; i <= 10; ++i) f->handleEvent(motion(static_cast<float>(grabX + 4 * i), static_cast<float>(grabY)));
  f->handleEvent(buttonUp(static_cast<float>(grabX + 40), static_cast<float>(grabY)));
  EXPECT_EQ(doc().terrain(placed).x, at.x + 1 + 20);
  const Bytes edited = doc().record();
  // The canvas shows what play would.
  EXPECT_EQ(f->units.editor.canvas().terrain().pixels,
            buildTerrain(doc().level(), *f->graphicSet, f->specialSet.get()).pixels);

  // Five steps to take back: the placing, two arrow moves, the flip and the drag. Were each motion
  // of the drag a step of its own, five undos would not reach the original.
  for (int i = 0; i < 5; ++i) press(Key::Z, kModCtrl);
  EXPECT_EQ(doc().record(), original);
  press(Key::Y, kModCtrl);
  press(Key::Y, kModCtrl);
  // Ctrl+Shift+Z is a second way to redo. Two redos by Ctrl+Y and three by this make up the five
  // that were undone.
  press(Key::Z, kModCtrl | kModShift);
  press(Key::Z, kModCtrl | kModShift);
  press(Key::Z, kModCtrl | kModShift);
  EXPECT_EQ(doc().record(), edited);
}

TEST_F(EditorFlow, TheWholeLevelIsReachable) {
  openEditor(1, 1);
  EditorScreen& e = f->units.editor;
  e.scrollX = 400;
  f->handleEvent(motion(639, 100));  // the right edge
  // Five updates move the view from 400 to 440, so scrolling goes 8 pixels a step. It happens in
  // update(), not when the event arrives.
  for (int i = 0; i < 5; ++i) f->update();
  EXPECT_EQ(e.scrollX, 440);
  // The pointer has to leave the edge first, or edge scrolling would work against the Left key.
  f->handleEvent(motion(300, 100));
  f->handleEvent(keyDown(Key::Left));
  for (int i = 0; i < 5; ++i) f->update();
  f->handleEvent(keyUp(Key::Left));
  // One more step after the release shows that the key's scrolling has stopped: five steps of 8
  // bring 440 back to 400, and the sixth must add nothing.
  f->update();
  EXPECT_EQ(e.scrollX, 400);
  // The minimap: the point clicked becomes the middle of the view.
  click(editorLayout::kMinimap.x + 99, editorLayout::kMinimap.y + 5);
  EXPECT_EQ(e.scrollX, kMaxScroll);
  // One minimap pixel stands for 16 level pixels, so 50 means level x 800. Taking off 160, half
  // the 320 pixel view, puts that point in the middle.
  click(editorLayout::kMinimap.x + 50, editorLayout::kMinimap.y + 5);
  EXPECT_EQ(e.scrollX, 800 - 160);
  // The zoomed-out level: a click there goes back to editing at that place.
  press(Key::Z);
  ASSERT_EQ(e.mode(), EditorScreen::Mode::Zoomed);
  click(64, 160);
  EXPECT_EQ(e.mode(), EditorScreen::Mode::Edit);
  // A point this near the left end brings the view to the start of the level.
  EXPECT_EQ(e.scrollX, 0);
}

TEST_F(EditorFlow, SteelIsSizedAndTheGridSnapsWhatIsPlaced) {
  openEditor(0, 1);
  press(Key::G);
  press(Key::Tab);
  // Steel is the palette's last item, so its cell index is the item count less one.
  const auto& items = paletteItems(*f->graphicSet);
  ASSERT_EQ(items.back().kind, ElementKind::Steel);
  const Rect steelCell = paletteCell(static_cast<int>(items.size()) - 1);
  click(steelCell.x + 5, steelCell.y + 5);
  // Neither 101 nor 53 is a multiple of 8 (both leave 5), so the remainders of 0 below can come
  // only from the grid if the view itself starts on a multiple of 8.
  click(frameX(f->units.editor.scrollX + 101), frameY(53));
  ASSERT_TRUE(f->units.editor.selection);
  const ElementRef steel = *f->units.editor.selection;
  EXPECT_EQ(doc().steel(steel).x % 8, 0);
  EXPECT_EQ(doc().steel(steel).y % 8, 0);
  press(Key::Right, kModCtrl);
  EXPECT_EQ(doc().steel(steel).width, 20);
  // More presses than the height has room for. The surplus ones must leave it at 64 and put the
  // limit in the message.
  for (int i = 0; i < 20; ++i) press(Key::Down, kModCtrl);
  EXPECT_EQ(doc().steel(steel).height, 64);  // as far as the record goes
  EXPECT_NE(f->units.editor.message.find("64"), std::string::npos);

  press(Key::Escape);
  press(Key::Tab);
  click(paletteCell(0).x + 5, paletteCell(0).y + 5);
  // Terrain goes through the same check with another uneven point: 203 leaves 3 and 77 leaves 5.
  click(frameX(f->units.editor.scrollX + 203), frameY(77));
  ASSERT_TRUE(f->units.editor.selection);
  EXPECT_EQ(doc().terrain(*f->units.editor.selection).x % 8, 0);
  EXPECT_EQ(doc().terrain(*f->units.editor.selection).y % 8, 0);
}

TEST_F(EditorFlow, FieldsAndTitleRefuseWhatTheRecordCannotHold) {
  openEditor(1, 0);
  const Rect rate = editorLayout::fieldRect(0);
  // A click inside a field's box gives it the keyboard, so the digits that follow go to that
  // counter.
  click(rate.x + 2, rate.y + 2);
  EXPECT_EQ(f->units.editor.field, 0);
  type("25");
  EXPECT_EQ(doc().counter(0), 25);
  type("6");  // 256: refused as it is typed
  EXPECT_EQ(doc().counter(0), 25);
  EXPECT_NE(f->units.editor.message.find("255"), std::string::npos);
  // Starts from 25, not from the refused 256, which shows that the rejected digit left nothing
  // behind in the field.
  press(Key::Plus);
  EXPECT_EQ(doc().counter(0), 26);

  press(Key::Escape);  // leaves the field
  press(Key::Return);
  ASSERT_EQ(f->units.editor.mode(), EditorScreen::Mode::Title);
  // More than the 32 characters a title can hold, so whatever was there is gone.
  for (int i = 0; i < 40; ++i) press(Key::Backspace);
  // 39 characters. The first 32 end with LONG, and the 7 after that are dropped as they are typed.
  type("A NEW TITLE THAT IS FAR TOO LONG TO FIT");
  press(Key::Return);
  EXPECT_EQ(doc().model().titleText(), "A NEW TITLE THAT IS FAR TOO LONG");
}

TEST_F(EditorFlow, SaveReloadThePackAndPlayIt) {
  openEditor(2, 3);
  ASSERT_TRUE(doc().placeSteel(600, 40, 16, 16));
  ASSERT_TRUE(doc().setTitle("Saved and reloaded"));
  // No pack has been named yet, so this save asks for a name before it writes anything.
  press(Key::S, kModCtrl);
  ASSERT_EQ(f->units.editor.mode(), EditorScreen::Mode::PackName);
  // Clears whatever name the prompt may start with, so the pack gets exactly the one typed.
  for (int i = 0; i < 20; ++i) press(Key::Backspace);
  type("FLOW PACK");
  press(Key::Return);
  EXPECT_EQ(f->units.editor.packName, "FLOW PACK");
  EXPECT_FALSE(doc().modified()) << f->units.editor.message;
  EXPECT_EQ(listPacks(pref()), std::vector<std::string>{"FLOW PACK"});

  // The pack is a data folder the game plays; opened there, the editor saves into it.
  const std::string packDir = packPath(pref(), "FLOW PACK");
  // Copied out before f is replaced, because the document goes away with the old Frontend.
  const Bytes saved = doc().record();
  f = make(packDir);
  EXPECT_EQ(packLevelRecord(f->pack, 2, 3).bytes(), saved);
  openEditor(2, 3);
  EXPECT_EQ(f->units.editor.packName, "FLOW PACK");
  ASSERT_TRUE(doc().setCounter(1, 33));
  // The editor already has its pack name from the folder it was opened on, so this save goes
  // through without the prompt.
  press(Key::S, kModCtrl);
  EXPECT_FALSE(doc().modified());
  EXPECT_EQ(f->pack.level(2, 3).trudgelCount, 33);  // the game's own pack read again
}

TEST_F(EditorFlow, APackThatCannotBeWrittenKeepsTheLevelAndSaysWhy) {
  // An ordinary file takes the name of the folder that packs are kept in, so no pack can be
  // created below it. The unnamed stream closes at the end of the statement.
  std::ofstream(pref() + "packs") << "in the way";
  openEditor(0, 0);
  ASSERT_TRUE(doc().setCounter(2, 1));
  const Bytes edited = doc().record();
  EXPECT_FALSE(f->units.editor.saveInto("BLOCKED"));
  EXPECT_NE(f->units.editor.message.find("NOT SAVED: cannot write"), std::string::npos) << f->units.editor.message;
  EXPECT_TRUE(doc().modified());
  EXPECT_EQ(doc().record(), edited);
}

TEST_F(EditorFlow, TestPlayComesBackWhereItWasWithItsReplay) {
  openEditor(0, 0);
  ASSERT_TRUE(doc().setCounter(1, 3));
  click(frameX(700), frameY(150));  // the floor
  // A copy, to compare with the selection after the test play has come back.
  const auto selected = f->units.editor.selection;
  f->units.editor.scrollX = 640;
  press(Key::T);
  ASSERT_EQ(f->screen, Screen::Playing);
  EXPECT_EQ(f->game->totalTrudgels, 3);  // the edited level, not the stored one
  // Enough steps for the replay to hold more than 30 frames even after the pause and the step
  // back.
  for (int i = 0; i < 40; ++i) f->update();
  press(Key::P);  // play's comforts are there: pause, a frame back
  press(Key::Left);
  press(Key::Escape);
  ASSERT_EQ(f->screen, Screen::Editor);
  EXPECT_EQ(f->units.editor.scrollX, 640);
  EXPECT_EQ(f->units.editor.selection, selected);
  ASSERT_TRUE(f->units.editor.testReplay);
  const int frames = f->units.editor.testReplay->frames;
  EXPECT_GT(frames, 30);
  EXPECT_FALSE(f->progress.level(0, 0).played);  // a test is not a result

  // Watched again, the replay plays on the edited level and returns.
  press(Key::W);
  ASSERT_EQ(f->screen, Screen::Playing);
  ASSERT_TRUE(f->feed);
  // The replay is some 40 frames long, so 200 updates are ample. The bound turns a replay that
  // fails to come back into a failed expectation instead of a hang.
  for (int i = 0; i < 200 && f->screen == Screen::Playing; ++i) f->update();
  EXPECT_EQ(f->screen, Screen::Editor);

  // A test left some other way (the menu after a fault, say) does not catch the next level played.
  press(Key::T);
  // Leaves the test play without Escape. The Escape in the ordinary level further down must then
  // lead to the result screen, not back to the editor.
  f->goToMenu();
  f->loadLevel(0, 1);
  f->startPlaying();
  press(Key::Escape);
  EXPECT_EQ(f->screen, Screen::Result);
}

// The replay of a test play, played by the kit on the pack the editor
// wrote, ends as the same replay does on the edited level in the game.
TEST_F(EditorFlow, ATestPlaysReplayVerifiesInTheKitOnThePack) {
  const test::FreeLevel plain = test::freeLevel("Up and over");
  openEditor(plain.rating, plain.number);
  ASSERT_TRUE(doc().setCounter(1, 12));
  ASSERT_TRUE(doc().setCounter(kFirstSkillCounter + 3, 5));  // blockers
  ASSERT_TRUE(doc().placeTerrain(0, 520, 100));
  // Saved before playing and with no edit afterwards, so the pack and the document hold the same
  // level when the two outcomes are compared.
  ASSERT_TRUE(f->units.editor.saveInto("VERIFIED"));
  press(Key::T);
  ASSERT_EQ(f->screen, Screen::Playing);
  // Number keys count from 1 and skills from 0, so Num4 selects skills[3], the counter set to 5
  // above.
  press(Key::Num4);  // the blocker
  bool assigned = false;
  for (int i = 0; i < 300; ++i) {
    f->update();
    // Waits until the first trudgel is past y 100, then tries on each step until the assignment
    // takes.
    if (!assigned && !f->game->trudgels.empty() && f->game->trudgels[0].y > 100) {
      // Refers into the game's list, so it is fetched anew after each update.
      const Trudgel& t = f->game->trudgels[0];
      // Level to frame as in frameX, but with play's own scroll. With t.x at 200 and scrollX at
      // 100, this is 2 * 103 = 206.
      const float x = static_cast<float>(2 * (t.x - f->units.play.scrollX + 3));
      const float y = static_cast<float>(2 * (t.y - 6));
      f->handleEvent(motion(x, y));
      f->handleEvent(buttonDown(x, y));
      f->handleEvent(buttonUp(x, y));
      // A click that missed leaves the count at 5, and the next step aims again at the trudgel's
      // new place.
      assigned = f->game->skills[3] < 5;
    }
  }
  EXPECT_TRUE(assigned);
  press(Key::Escape);
  ASSERT_EQ(f->screen, Screen::Editor);
  ASSERT_TRUE(f->units.editor.testReplay);
  const std::string replay = pref() + "test.lrp";
  const std::string text = f->units.editor.testReplay->save();
  writeFile(replay, Bytes(text.begin(), text.end()));

  // Plays the edited level apart from the frontend but with the same sets, giving the result that
  // the kit has to match.
  Game game(doc().level(), *f->graphicSet, f->specialSet.get(), f->animSet, f->mainData);
  game.playToEnd(*f->units.editor.testReplay);
  const GameResult result = game.result();
  const test::KitRun run = test::kit("verify '" + packPath(pref(), "VERIFIED") + "' " + replay);
  ASSERT_EQ(run.status, 0) << run.out;
  // rfind with position 0 tests whether the output starts with the text. The 12 is the counter set
  // above, and the closing space keeps "saved 1" from matching "saved 12".
  EXPECT_EQ(run.out.rfind("total 12 saved " + std::to_string(result.saved) + " ", 0), 0u) << run.out;
}

// The proof runs in the background: steps the editor until it has an answer
// (the search's own ceiling ends it), sleeping between steps as frames do.
void stepWhileProving(Frontend& f) {
  // At 2 ms a round the bound comes to at least 40 seconds. If it runs out the proof is still
  // going, and the caller's check of the message fails.
  for (int i = 0; i < 20000 && f.units.editor.proving(); ++i) {
    f.update();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

TEST_F(EditorFlow, TheProofWinsTheLevelAsEditedAndItsWinIsWatched) {
  openEditor(0, 0);
  // Three trudgels, one to save: not the stored level.
  ASSERT_TRUE(doc().setCounter(1, 3));
  ASSERT_TRUE(doc().setCounter(2, 1));
  // The sign for the mouse starts it as P does.
  const std::vector<editorLayout::EditorSign>& signs = editorLayout::editorSigns(false);
  // Looks the sign up by the key it stands for, so the test does not depend on where the sign sits
  // in the row.
  const auto sign = std::find_if(signs.begin(), signs.end(), [](const auto& s) { return s.press == Key::P; });
  ASSERT_NE(sign, signs.end());
  const Rect r = editorLayout::signRect(signs, static_cast<size_t>(sign - signs.begin()));
  click(r.x + r.w / 2, r.y + r.h / 2);
  ASSERT_TRUE(f->units.editor.proving());
  EXPECT_EQ(f->units.editor.message.rfind("PROVING", 0), 0u);
  stepWhileProving(*f);
  const std::string& said = f->units.editor.message;
  ASSERT_EQ(said.rfind("PROVED IN ", 0), 0u) << said;
  int given = 0;
  // The message sets the skills used against those given, so the expected figure is the sum of all
  // skill counters in the edited level.
  for (int s = 0; s < kSkillCount; ++s) given += doc().counter(kFirstSkillCounter + s);
  EXPECT_NE(said.find(" OF " + std::to_string(given) + " GIVEN)"), std::string::npos) << said;

  // The win is kept as a test's replay: it wins the edited level.
  ASSERT_TRUE(f->units.editor.testReplay);
  // A copy, so the checks and the separate game do not depend on what the editor later does with
  // its replay.
  const Replay win = *f->units.editor.testReplay;
  EXPECT_EQ(win.rating, 0);
  EXPECT_EQ(win.number, 0);
  Game game(doc().level(), *f->graphicSet, f->specialSet.get(), f->animSet, f->mainData);
  game.playToEnd(win);
  EXPECT_TRUE(game.result().passed);
  EXPECT_EQ(game.totalTrudgels, 3);

  // W watches it in play, to the win, and comes back.
  press(Key::W);
  ASSERT_EQ(f->screen, Screen::Playing);
  ASSERT_TRUE(f->feed);
  bool passed = false;
  for (int i = 0; i < 20000 && f->screen == Screen::Playing; ++i) {
    // Read before the update, because the update that ends the replay also leaves play. The last
    // value kept is therefore from the final step still on the screen.
    passed = f->game->result().passed;
    f->update();
  }
  EXPECT_TRUE(passed);
  EXPECT_EQ(f->screen, Screen::Editor);
}

TEST_F(EditorFlow, AnEditWhileProvingStopsTheProof) {
  openEditor(0, 0);
  press(Key::P);
  ASSERT_TRUE(f->units.editor.proving());
  // Another ground style: the sets the search reads are replaced.
  const Rect ground = editorLayout::fieldRect(kGroundField);
  click(ground.x + 4, ground.y + 4);
  ASSERT_EQ(f->units.editor.field, kGroundField);
  press(Key::Plus);
  // Makes sure the key really changed the ground style. Otherwise a proof that went on running
  // would be no surprise.
  ASSERT_NE(doc().model().graphicSet, packLevelRecord(f->pack, 0, 0).graphicSet);
  EXPECT_FALSE(f->units.editor.proving());
  EXPECT_EQ(f->units.editor.message, "THE PROOF STOPPED: THE LEVEL CHANGED");
  // Gives a late answer from the background search time to arrive. It must not replace the message
  // or leave a replay.
  for (int i = 0; i < 50; ++i) f->update();
  EXPECT_EQ(f->units.editor.message, "THE PROOF STOPPED: THE LEVEL CHANGED");
  EXPECT_FALSE(f->units.editor.testReplay);
}

TEST_F(EditorFlow, ALevelWithNoExitIsNotProvedAndTheSearchSaysItTriedEverything) {
  openEditor(0, 0);
  // The range is evaluated once while objects are deleted along the way, so a ref still to come
  // has to name the same object after an earlier delete.
  for (const ElementRef ref : doc().elements(ElementKind::Object)) {
    constexpr int kExitEffect = 1;
    if (f->graphicSet->objectInfo[static_cast<size_t>(doc().object(ref).id)].triggerEffect != kExitEffect) continue;
    f->units.editor.selection = ref;
    press(Key::Delete);
  }
  // Fails if no object had the exit effect, in which case the search would be run on a level that
  // can still be won.
  ASSERT_TRUE(doc().modified());
  press(Key::P);
  stepWhileProving(*f);
  const std::string& said = f->units.editor.message;
  EXPECT_EQ(said.rfind("NO WIN FOUND IN ", 0), 0u) << said;
  // Ended because nothing was left to try, not by running out of time.
  EXPECT_NE(said.find("EVERY TRY MADE"), std::string::npos) << said;
  EXPECT_FALSE(f->units.editor.testReplay);
}

TEST_F(EditorFlow, EscapeAsksFirstWhenThereAreUnsavedChanges) {
  openEditor(3, 4);
  press(Key::Escape);
  EXPECT_EQ(f->screen, Screen::Levels);  // nothing changed: straight back
  openEditor(3, 4);
  ASSERT_TRUE(doc().setCounter(3, 9));
  press(Key::Escape);
  EXPECT_EQ(f->units.editor.mode(), EditorScreen::Mode::ConfirmLeave);
  // N stays in the editor with the edit kept. Y, further down, leaves and drops it.
  press(Key::N);
  EXPECT_EQ(f->screen, Screen::Editor);
  EXPECT_EQ(doc().counter(3), 9);
  press(Key::Escape);
  press(Key::Y);
  EXPECT_EQ(f->screen, Screen::Levels);
  EXPECT_EQ(f->currentLevel.timeLimit, f->pack.level(3, 4).timeLimit);  // the stored level again
}

// Any sequence of keys, clicks, drags and wheel turns, wild coordinates
// among them, leaves a frontend that draws, and while the editor is still
// open every change it made undoes back to the level as stored.
TEST_F(EditorFlow, RandomInputNeverBreaksItAndUndoesToTheStart) {
  // A fixed seed, so a failing run can be repeated exactly.
  std::mt19937 random(22);
  // The keys that start a proof, a test play or a replay (P, T and W) are not in the list, so a
  // round stays in the editor unless Escape takes it out.
  const Key keys[] = {Key::Left,     Key::Right, Key::Up,        Key::Down,   Key::Tab,   Key::Delete, Key::D,
                      Key::U,        Key::E,     Key::N,         Key::O,      Key::G,     Key::V,      Key::PageUp,
                      Key::PageDown, Key::Comma, Key::Period,    Key::Plus,   Key::Minus, Key::Num7,   Key::Z,
                      Key::Return,   Key::A,     Key::Backspace, Key::Escape, Key::Y};
  const float wild[] = {-1e30f, 1e30f, std::nanf(""), -5.0f, 700.0f};
  std::vector<uint32_t> frame(640 * 400);
  for (int round = 0; round < 4; ++round) {
    openEditor(round, 3 * round + 1);
    const Bytes stored = doc().record();
    for (int i = 0; i < 1500 && f->screen == Screen::Editor; ++i) {
      // About one coordinate in 17 is wild: huge, not a number, negative or past the right edge.
      const float x = random() % 17 == 0 ? wild[random() % 5] : static_cast<float>(random() % 640);
      const float y = random() % 17 == 0 ? wild[random() % 5] : static_cast<float>(random() % 400);
      switch (random() % 6) {
        case 0:
        case 1: {
          const Key key = keys[random() % std::size(keys)];
          // One Escape in 20 gets through, so most rounds last long enough to pile up edits.
          if (key == Key::Escape && random() % 20 != 0) break;  // mostly stay
          // Ctrl comes one time in 5 and Shift in a fifth of the rest, so about 64 presses in 100
          // have no modifier.
          const uint8_t mods = random() % 5 == 0 ? kModCtrl : random() % 5 == 0 ? kModShift : 0;
          // Ctrl is limited to undo, redo and the arrows, which keeps out commands such as Ctrl+E
          // that write files. The range test relies on the four arrows standing together in Key.
          if (mods == kModCtrl && key != Key::Z && key != Key::Y && !(key >= Key::Left && key <= Key::Down)) break;
          press(key, mods);
          break;
        }
        case 2:
          f->handleEvent(buttonDown(x, y, random() % 4 == 0 ? MouseButton::Right : MouseButton::Left));
          break;
        case 3:
          f->handleEvent(motion(x, y));
          break;
        case 4:
          f->handleEvent(buttonUp(x, y));
          break;
        default:
          InputEvent turn = plainEvent(InputEvent::Type::Wheel);
          // The cast to int comes before the subtraction: the generator's values are unsigned, and
          // 0 - 2 would wrap to a huge number. Ordinary turns run from -2 to 2.
          turn.wheel = random() % 9 == 0 ? wild[random() % 5] : static_cast<float>(static_cast<int>(random() % 5) - 2);
          f->handleEvent(turn);
          f->update();
      }
      if (i % 50 == 0) f->draw(frame.data(), 640);
    }
    // The input left the editor, so there is no open document to undo. The next round opens
    // another level.
    if (f->screen != Screen::Editor) continue;
    // Ends a drag that a random press may have left open, so that it is closed before the undoing
    // starts.
    f->handleEvent(buttonUp(0, 0));
    // Leaves the palette, the title or the zoomed view. Should that raise the question about
    // unsaved changes, the next line answers N to stay.
    if (f->units.editor.mode() != EditorScreen::Mode::Edit) press(Key::Escape);
    if (f->units.editor.mode() == EditorScreen::Mode::ConfirmLeave) press(Key::N);
    // undo() returns false once nothing is left to take back, so the loop needs no body.
    while (doc().undo()) {
    }
    EXPECT_EQ(doc().record(), stored) << "round " << round;
  }
}

TEST_F(EditorFlow, TheLevelGoesOutAsTextAndComesBackCheckedAgainstTheSets) {
  openEditor(0, 7);
  const Bytes stored = doc().record();
  press(Key::E, kModCtrl);
  const std::string path = f->units.editor.textPath();
  const Bytes written = readFile(path);
  EXPECT_EQ(std::string(written.begin(), written.end()), f->units.editor.levelText());
  press(Key::I, kModCtrl);  // the same text back changes nothing
  EXPECT_EQ(doc().record(), stored);

  std::string text(written.begin(), written.end());
  const size_t title = text.find("title ");
  ASSERT_NE(title, std::string::npos);
  // Replaces up to the newline but not the newline itself, so the line count stays the same.
  text.replace(title, text.find('\n', title) - title, "title \"Edited as text\"");
  writeFile(path, Bytes(text.begin(), text.end()));
  press(Key::I, kModCtrl);
  EXPECT_EQ(doc().model().titleText(), "Edited as text");
  // One undo is enough: text read in counts as a single step, however much of the level it
  // changes.
  press(Key::Z, kModCtrl);
  EXPECT_EQ(doc().record(), stored);

  // Finds the first piece number that the ground set has no piece for, to name it in the text
  // below.
  int missing = 0;
  while (f->graphicSet->terrainInfo[static_cast<size_t>(missing)].present) ++missing;
  struct Case {
    std::string text;
    std::string expected;
  };
  // An unknown word, a piece the set lacks and a number out of range. Each is added to text that
  // is otherwise good, and the record must stay as stored, with no part of the text taken.
  for (const Case& c : {Case{text + "shimmer 3\n", "level.txt:"},
                        Case{text + "piece " + std::to_string(missing) + " 40 40\n", "level.txt:"},
                        Case{text + "release-rate 300\n", "level.txt:"}}) {
    // On failure prints the added line: the search starts two characters from the end, so it skips
    // the final newline and finds the one before.
    EXPECT_FALSE(f->units.editor.takeLevelText(c.text, "level.txt"))
        << c.text.substr(c.text.rfind('\n', c.text.size() - 2));
    EXPECT_NE(f->units.editor.message.find(c.expected), std::string::npos) << f->units.editor.message;
    EXPECT_EQ(doc().record(), stored);
  }
  // The line named is the offending one.
  const int lastLine = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  f->units.editor.takeLevelText(text + "piece " + std::to_string(missing) + " 40 40\n", "level.txt");
  EXPECT_NE(f->units.editor.message.find("level.txt:" + std::to_string(lastLine) + ":"), std::string::npos)
      << f->units.editor.message;
  f->units.editor.takeLevelText(text + "special 9\n", "level.txt");  // a special set the folder lacks
  EXPECT_NE(f->units.editor.message.find("level.txt:" + std::to_string(lastLine) + ":"), std::string::npos)
      << f->units.editor.message;
  EXPECT_FALSE(f->takeMessages().empty());
}

TEST_F(EditorFlow, TheOptionsScreenOffersThePacksToPlay) {
  f->units.options.open();
  f->units.options.row = static_cast<int>(OptionRow::Pack);
  press(Key::Return);
  // With no pack to choose, Return on this row must ask the shell for nothing.
  EXPECT_TRUE(f->takeRequests().empty()) << "no pack yet";

  // Saved in reverse order, so the list checked below has to be sorted by name, not by time of
  // saving.
  for (const char* name : {"SECOND", "FIRST"}) {
    saveLevelToPack(f->dataDir, packPath(pref(), name), 0, 0, packLevelRecord(f->pack, 0, 0).bytes());
  }
  // Opened again because the packs were written after the first open().
  f->units.options.open();
  EXPECT_EQ(f->units.options.packs, (std::vector<std::string>{"FIRST", "SECOND"}));
  f->units.options.row = static_cast<int>(OptionRow::Pack);
  press(Key::Right);
  press(Key::Return);
  // The frontend does not change folders itself. It leaves a request for the shell, and exactly
  // one is expected for the single Return.
  const std::vector<ShellRequest> asked = f->takeRequests();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].kind, ShellRequest::Kind::PlayFolder);
  EXPECT_EQ(asked[0].folder, packPath(pref(), "SECOND"));
}

}  // namespace
}  // namespace quib
