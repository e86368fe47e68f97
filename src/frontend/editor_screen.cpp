// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's flow and keyboard: opening, leaving, test play, and
// the keys that edit the level.

#include "frontend/editor_screen.h"

#include <algorithm>

#include "data/level_save.h"
#include "data/levelpack.h"
#include "frontend/editor_pack.h"
#include "frontend/frontend.h"

namespace quib {
namespace {

// Opens the selected level as an editable record and turns key presses into edits, test plays and
// saves. keyDown sends a key by mode_: typing and confirming have handlers of their own, and
// otherwise commandKey gets it before editKey. An edit goes through doc_, which can turn it down,
// and most accepted ones end in refresh, which brings the canvas, sets and selection back in line
// with the record. The graphic sets, the current level and the screen belong to the Frontend, so a
// test or a new style replaces them there, and leave loads the opened level again.
constexpr int kFineStep = 1;
constexpr int kCoarseStep = 8;
constexpr int kScrollStep = 8;
// Graphic and special sets are looked for up to this number.
constexpr int kMaxSetNumber = 32;

// Key values in the printable range equal their character codes, so the check has to come before
// typedChar narrows a key to a char.
bool typable(Key key) {
  const int k = static_cast<int>(key);
  return k >= ' ' && k <= '~';
}

// Letters come out as capitals unless Shift is held, the reverse of a normal keyboard: the A key
// gives 'A', Shift with it gives 'a'. Other characters pass through unchanged.
char typedChar(Key key, bool shift) {
  const char c = static_cast<char>(key);
  if (c >= 'a' && c <= 'z') return shift ? c : static_cast<char>(c - 'a' + 'A');
  return c;
}

}  // namespace

EditorScreen::EditorScreen(Frontend& owner) : ScreenUnit(owner), panel_(kFrameWidth, 80, 0) {}

// Everything starts from loadLevel, which throws before it replaces anything, so a level that
// cannot be loaded leaves the last document as it was. It also cancels a running proof through
// forgetTest.
void EditorScreen::open() {
  Frontend& f = frontend;
  f.loadLevel(f.rating, f.levelNumber);
  // Read after loadLevel, which clamps both numbers; leave uses them to put this level back.
  openedRating_ = f.rating;
  openedNumber_ = f.levelNumber;
  doc_ = std::make_unique<EditorDocument>(packLevelRecord(f.pack, f.rating, f.levelNumber).bytes());
  canvas_.reset(*doc_, *f.graphicSet, f.specialSet.get());
  palette_ = paletteItems(*f.graphicSet);
  scrollX = std::clamp(static_cast<int>(doc_->model().startX), 0, kMaxScroll);
  mode_ = Mode::Edit;
  selection.reset();
  brush.reset();
  field = -1;
  testReplay.reset();
  testing_ = false;
  dragging_ = false;
  packName.clear();
  message.clear();
  sharedWith_.clear();
  packName = packOfDataFolder();
  sharedWith_ = sharedGroundText();
  if (!sharedWith_.empty()) message = "THE GROUND IS SHARED WITH " + sharedWith_;
  // Set last because loadLevel has switched the screen to Preview.
  f.screen = Screen::Editor;
}

void EditorScreen::step() {
  stepProof();
  // The view scrolls only in the modes that show it at normal size; the proof above advances in
  // every mode.
  if (mode_ != Mode::Edit && mode_ != Mode::Title && mode_ != Mode::PackName) return;
  const Frontend& f = frontend;
  int delta = kScrollStep * scrollDir_;
  // The pointer scrolls only within 4 pixels of the left or right edge and above y 320, where the
  // 80 pixel panel starts. Held arrow keys and a drag take precedence over it.
  if (scrollDir_ == 0 && !dragging_ && f.pointerInWindow && f.mouseY < 320) {
    if (f.mouseX < 4) delta = -kScrollStep;
    if (f.mouseX >= kFrameWidth - 4) delta = kScrollStep;
  }
  scrollX = std::clamp(scrollX + delta, 0, kMaxScroll);
}

void EditorScreen::refused(const std::string& why) { message = why; }

// Call this after a change to doc_. The proof is stopped first because it reads the sets that
// loadSets may replace.
void EditorScreen::refresh() {
  stopProofIfEdited();
  // False means the canvas cannot follow the record with the sets it has.
  if (!canvas_.update(*doc_)) loadSets();
  // An undo can take away the selected element, and a stale reference must not reach the next
  // edit.
  if (selection && !doc_->exists(*selection)) selection.reset();
}

// Another ground style or special set was chosen (or undone): load it, or
// take the change back when the data folder does not have it.
void EditorScreen::loadSets() {
  Frontend& f = frontend;
  const LevelRecord& r = doc_->model();
  try {
    // Both sets are loaded into locals first, so a failure in either leaves the Frontend's own
    // sets untouched.
    auto graphicSet = std::make_unique<GraphicSet>(loadGraphicSet(f.dataDir, r.graphicSet));
    std::unique_ptr<SpecialSet> specialSet;
    // The record counts special sets from 1 and keeps 0 for none, while the files count from 0: a
    // value of 3 loads set 2.
    if (r.specialSet != 0) specialSet = std::make_unique<SpecialSet>(loadSpecialSet(f.dataDir, r.specialSet - 1));
    // The timeline and the game point into the sets, so they go before the sets do.
    f.timeline.reset();
    f.game.reset();
    f.graphicSet = std::move(graphicSet);
    f.specialSet = std::move(specialSet);
  } catch (const std::exception& error) {
    message = std::string("NOT LOADED: ") + error.what();
    doc_->undo();
  }
  // Runs after a failure as well: the undo has changed the record again, so the canvas and palette
  // are rebuilt from whatever sets are now in place.
  f.levelColors = levelPalette(f.specialSet ? f.specialSet->colours : f.graphicSet->vgaPlay);
  canvas_.reset(*doc_, *f.graphicSet, f.specialSet.get());
  palette_ = paletteItems(*f.graphicSet);
}

// Modes that take text or an answer consume every key. Over the palette and the zoomed view only
// the closing keys and commandKey work, since editKey is reached in Edit mode alone.
void EditorScreen::keyDown(const InputEvent& key) {
  switch (mode_) {
    case Mode::Title:
    case Mode::PackName:
      typingKey(key);
      return;
    case Mode::ConfirmLeave:
      confirmKey(key.key);
      return;
    case Mode::Keys:
      mode_ = Mode::Edit;
      return;
    case Mode::Choosing:
    case Mode::Zoomed:
      if (key.key == Key::Escape || (key.key == Key::Tab && mode_ == Mode::Choosing) ||
          (key.key == Key::Z && mode_ == Mode::Zoomed)) {
        mode_ = Mode::Edit;
        return;
      }
      break;
    case Mode::Edit:
      break;
  }
  if (commandKey(key)) return;
  if (mode_ == Mode::Edit) editKey(key);
}

// The keys that work over the palette and the zoomed view too.
bool EditorScreen::commandKey(const InputEvent& key) {
  const bool ctrl = (key.mods & kModCtrl) != 0;
  const bool shift = (key.mods & kModShift) != 0;
  if (ctrl) {
    switch (key.key) {
      case Key::Left:
      case Key::Right:
      case Key::Up:
      case Key::Down:
        // Left and Up shrink, Right and Down grow, 4 pixels at a time; only one of the two amounts
        // is nonzero.
        resizeSelection(key.key == Key::Left    ? -4
                        : key.key == Key::Right ? 4
                                                : 0,
                        key.key == Key::Up     ? -4
                        : key.key == Key::Down ? 4
                                               : 0);
        return true;
      case Key::Z:
        shift ? redo() : undo();
        return true;
      case Key::Y:
        redo();
        return true;
      case Key::E:
        writeText();
        return true;
      case Key::I:
        readText();
        return true;
      case Key::S:
        if (shift) {
          mode_ = Mode::PackName;
          typed_ = packName.empty() ? kDefaultPackName : packName;
        } else {
          save();
        }
        return true;
      default:
        // Reporting the key as handled keeps it from editKey, where Ctrl+D, for one, would
        // duplicate the selection.
        return true;  // no other Ctrl key does anything here
    }
  }
  switch (key.key) {
    case Key::Tab:
      mode_ = mode_ == Mode::Choosing ? Mode::Edit : Mode::Choosing;
      return true;
    case Key::Z:
      mode_ = mode_ == Mode::Zoomed ? Mode::Edit : Mode::Zoomed;
      return true;
    case Key::F1:
      mode_ = Mode::Keys;
      return true;
    case Key::T:
      // Key repeat is ignored so that holding the key starts one test, not a string of them.
      if (!key.repeat) startTest();
      return true;
    case Key::W:
      if (!key.repeat) watchTest();
      return true;
    case Key::P:
      if (!key.repeat) prove();
      return true;
    default:
      return false;
  }
}

void EditorScreen::editKey(const InputEvent& key) {
  const bool shift = (key.mods & kModShift) != 0;
  const int amount = shift ? kCoarseStep : kFineStep;
  // A chosen panel field takes these keys first. Without this, Backspace would delete the selected
  // element while a number is being corrected.
  if (field >= 0 && (key.key == Key::Backspace || key.key == Key::Plus || key.key == Key::Equals ||
                     key.key == Key::Minus || (key.key >= Key::Num0 && key.key <= Key::Num9))) {
    fieldKey(key);
    return;
  }
  switch (key.key) {
    case Key::Escape:
      // Each Escape undoes one layer: the brush, then the field, then the selection, and with none
      // of them left it leaves the editor.
      if (brush) {
        brush.reset();
      } else if (field >= 0) {
        field = -1;
      } else if (selection) {
        selection.reset();
      } else {
        leave();
      }
      break;
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down: {
      const int dx = key.key == Key::Left ? -amount : key.key == Key::Right ? amount : 0;
      const int dy = key.key == Key::Up ? -amount : key.key == Key::Down ? amount : 0;
      if (selection) {
        moveSelection(dx, dy);
      } else if (dx != 0) {
        // Without a selection the arrows only set a direction; step does the scrolling.
        scrollDir_ = dx < 0 ? -1 : 1;
      }
      break;
    }
    case Key::Delete:
    case Key::Backspace:
      if (selection && doc_->remove(*selection)) {
        selection.reset();
        refresh();
      }
      break;
    case Key::D:
      if (selection) {
        if (const auto copy = doc_->duplicate(*selection)) {
          // The copy becomes the selection, so the next arrow key moves it and not the element it
          // came from.
          selection = copy;
          refresh();
        } else {
          refused("NO ROOM FOR ANOTHER ONE");
        }
      }
      break;
    case Key::PageUp:
    case Key::PageDown:
      if (selection) {
        const auto moved = key.key == Key::PageUp ? doc_->raise(*selection) : doc_->lower(*selection);
        if (moved) {
          // The document hands back the reference to use after the reordering, and the old one is
          // dropped for it.
          selection = moved;
          refresh();
        }
      }
      break;
    case Key::Comma:
    case Key::Period:
      if (selection && selection->kind != ElementKind::Steel) {
        // The next or previous shape the set has of the same kind.
        const int current =
            selection->kind == ElementKind::Terrain ? doc_->terrain(*selection).piece : doc_->object(*selection).id;
        std::vector<int> shapes;
        for (const PaletteItem& item : palette_) {
          if (item.kind == selection->kind) shapes.push_back(item.shape);
        }
        auto at = std::find(shapes.begin(), shapes.end(), current);
        // Also guards the remainder below against a division by zero.
        if (shapes.empty()) break;
        const int i = at == shapes.end() ? 0 : static_cast<int>(at - shapes.begin());
        const int n = static_cast<int>(shapes.size());
        // Adding n - 1 steps back without going negative. With 5 shapes, Comma at index 0 gives (0
        // + 4) % 5 = 4, the last one, and Period at 4 wraps to 0.
        const int next = shapes[static_cast<size_t>((i + (key.key == Key::Period ? 1 : n - 1)) % n)];
        if (doc_->setShape(*selection, next)) refresh();
      }
      break;
    case Key::U:
      toggleFlag(ElementFlag::UpsideDown);
      break;
    case Key::E:
      toggleFlag(ElementFlag::Erase);
      break;
    case Key::N:
      toggleFlag(ElementFlag::DoNotOverwrite);
      break;
    case Key::O:
      toggleFlag(ElementFlag::OnlyOnTerrain);
      break;
    case Key::G:
      grid = !grid;
      message = grid ? "PLACING AND DRAGGING SNAP TO 8" : "PLACING AND DRAGGING BY THE PIXEL";
      break;
    case Key::V:
      if (doc_->setStartX(scrollX)) message = "THE LEVEL STARTS WITH THIS VIEW";
      break;
    case Key::Return:
      mode_ = Mode::Title;
      typed_ = doc_->model().titleText();
      break;
    default:
      break;
  }
}

// The caller must have checked that there is a selection. A refused move changes nothing.
void EditorScreen::moveSelection(int dx, int dy) {
  if (!doc_->move(*selection, dx, dy)) {
    refused("THE LEVEL RECORD CANNOT HOLD THAT PLACE");
    return;
  }
  refresh();
}

void EditorScreen::resizeSelection(int dw, int dh) {
  if (!selection || selection->kind != ElementKind::Steel) {
    refused("CTRL AND THE ARROWS SIZE STEEL");
    return;
  }
  const RecordSteel& s = doc_->steel(*selection);
  // The new size is absolute, made from the current one: steel 4 wide with dw of -4 asks for 0 and
  // is refused.
  if (!doc_->resizeSteel(*selection, s.width + dw, s.height + dh)) {
    refused("STEEL IS 4 TO 64 PIXELS EACH WAY");
    return;
  }
  refresh();
}

// Rounds to the nearest multiple of 8, halves away from zero. The sign is handled apart because
// integer division cuts toward zero: 13 gives 17 / 8 * 8 = 16, and -5 gives -9 / 8 * 8 = -8.
int EditorScreen::snapped(int value) const {
  constexpr int kGrid = 8;
  if (!grid) return value;
  return (value >= 0 ? value + kGrid / 2 : value - kGrid / 2) / kGrid * kGrid;
}

void EditorScreen::toggleFlag(ElementFlag flag) {
  if (!selection) return;
  if (!doc_->setFlag(*selection, flag, !doc_->flagOf(*selection, flag))) {
    refused("THAT FLAG IS NOT ONE OF THIS KIND");
    return;
  }
  refresh();
}

void EditorScreen::undo() {
  if (doc_->undo()) refresh();
}

void EditorScreen::redo() {
  if (doc_->redo()) refresh();
}

// Typed digits, or +/-: values the record cannot hold are refused as typed.
void EditorScreen::fieldKey(const InputEvent& key) {
  const int step = (key.mods & kModShift) != 0 ? 10 : 1;
  switch (key.key) {
    case Key::Plus:
    case Key::Equals:
      fieldTyped_.clear();
      stepField(field, step);
      return;
    case Key::Minus:
      fieldTyped_.clear();
      stepField(field, -step);
      return;
    case Key::Backspace:
      if (!fieldTyped_.empty()) fieldTyped_.pop_back();
      // Taking back the last digit leaves the counter at 0, since the record has no empty value:
      // "12" becomes 1, then 0.
      setField(field, fieldTyped_.empty() ? 0 : std::stoi(fieldTyped_));
      return;
    default:
      break;
  }
  if (field >= kCounterCount) return;  // sets are stepped, not typed
  const std::string next = fieldTyped_ + static_cast<char>(key.key);
  const int value = std::stoi(next);
  // A refused digit is not kept: after "25", a 6 would make 256, so the text stays "25" and the
  // field stays at 25. This also keeps the text short enough for stoi.
  if (value > kCounterMax) {
    refused("THE RECORD HOLDS 0 TO 255 HERE");
    return;
  }
  // A lone zero is stored as no text, so leading zeros cannot pile up and 0 followed by 7 reads as
  // 7.
  fieldTyped_ = next == "0" ? "" : next;
  setField(field, value);
}

int EditorScreen::fieldValue(int f) const {
  if (f == kGroundField) return doc_->model().graphicSet;
  if (f == kSpecialField) return doc_->model().specialSet;
  return doc_->counter(f);
}

void EditorScreen::setField(int f, int value) {
  // The two set fields are turned away here; they change only through stepField.
  if (f < 0 || f >= kCounterCount) return;
  if (!doc_->setCounter(f, value)) {
    refused("THE RECORD HOLDS 0 TO 255 HERE");
    return;
  }
  refresh();
}

void EditorScreen::stepField(int f, int delta) {
  if (f < kCounterCount) {
    const int value = fieldValue(f) + delta;
    if (value < 0 || value > kCounterMax) {
      refused("THE RECORD HOLDS 0 TO 255 HERE");
      return;
    }
    setField(f, value);
    return;
  }
  // The next set the data folder has, in the direction asked.
  const Frontend& fe = frontend;
  // Only the sign of delta counts for sets, so Shift makes no difference to them.
  const int direction = delta < 0 ? -1 : 1;
  // Numbers without a file are skipped: from ground 3, with no file for 4 but one for 5, a step up
  // lands on 5. Running past either end leaves the field as it was.
  for (int v = fieldValue(f) + direction; v >= 0 && v <= kMaxSetNumber; v += direction) {
    const bool present = f == kGroundField
                             ? fileExists(joinPath(fe.dataDir, "ground" + std::to_string(v) + "o.dat"))
                             : v == 0 || fileExists(joinPath(fe.dataDir, "vgaspec" + std::to_string(v - 1) + ".dat"));
    if (!present) continue;
    if (f == kGroundField ? doc_->setGraphicSet(v) : doc_->setSpecialSet(v)) {
      selection.reset();
      refresh();
    }
    return;
  }
}

void EditorScreen::typingKey(const InputEvent& key) {
  const size_t limit = mode_ == Mode::Title ? kTitleLength : 32;
  switch (key.key) {
    case Key::Escape:
      mode_ = Mode::Edit;
      return;
    case Key::Backspace:
      if (!typed_.empty()) typed_.pop_back();
      return;
    case Key::Return:
      if (mode_ == Mode::Title) {
        if (doc_->setTitle(typed_)) refresh();
        mode_ = Mode::Edit;
      } else if (validPackName(typed_)) {
        mode_ = Mode::Edit;
        saveInto(typed_);
      } else {
        // The mode stays as it is, so the name can be corrected and entered again.
        refused("A PACK NAME IS LETTERS, DIGITS, SPACES, - AND _");
      }
      return;
    default:
      break;
  }
  if (!typable(key.key) || (key.mods & kModCtrl) != 0) return;
  if (typed_.size() >= limit) {
    refused(mode_ == Mode::Title ? "A TITLE HOLDS 32 CHARACTERS" : "A PACK NAME HOLDS 32 CHARACTERS");
    return;
  }
  typed_ += typedChar(key.key, (key.mods & kModShift) != 0);
}

void EditorScreen::confirmKey(Key key) {
  switch (key) {
    case Key::S:
      mode_ = Mode::Edit;
      save();
      // A save that did not go through leaves the document modified, and then the editor stays
      // open with the work in it.
      if (!doc_->modified()) leave();
      break;
    case Key::Y:
      mode_ = Mode::Edit;
      // Needed before leave, which would otherwise ask the same question again.
      doc_->markSaved();  // the changes are given up
      leave();
      break;
    case Key::N:
    case Key::Escape:
      mode_ = Mode::Edit;
      message.clear();
      break;
    default:
      break;
  }
}

void EditorScreen::leave() {
  if (doc_->modified()) {
    mode_ = Mode::ConfirmLeave;
    message = "UNSAVED CHANGES: S SAVES, Y LEAVES, N STAYS";
    return;
  }
  Frontend& f = frontend;
  // Tests and style changes have replaced the Frontend's level and sets, so the level first opened
  // is read again from the pack.
  f.loadLevel(openedRating_, openedNumber_);
  f.units.levels.open();
}

void EditorScreen::startTest() {
  Frontend& f = frontend;
  // The test plays the level from memory, unsaved edits included. startPlaying uses currentLevel
  // as it stands and does not go through loadLevel, which would end the test.
  f.currentLevel = doc_->level();
  f.startPlaying();
  // finishLevel reads this flag to send the end of the game back to testEnded.
  testing_ = true;
}

void EditorScreen::watchTest() {
  if (!testReplay) {
    message = "T PLAYS THE LEVEL; ITS REPLAY CAN THEN BE WATCHED";
    return;
  }
  startTest();
  // Set after startTest, because startPlaying drops any feed it finds.
  frontend.feed = std::make_unique<ReplayFeed>(*testReplay);
}

// Called by finishLevel once the game is gone, for a played test and a watched one alike.
void EditorScreen::testEnded(Replay replay) {
  testing_ = false;
  testReplay = std::move(replay);
  message = "W WATCHES THE TEST AGAIN";
  frontend.screen = Screen::Editor;
}

}  // namespace quib
