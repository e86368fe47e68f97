// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The level editor: the selected level opened as its record, drawn as play
// draws it, edited with the mouse and the keyboard, played at once to test
// it, and saved into a pack.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/bitmap.h"
#include "frontend/editor_canvas.h"
#include "frontend/editor_document.h"
#include "frontend/editor_palette.h"
#include "frontend/hint.h"
#include "frontend/input_event.h"
#include "frontend/screen_unit.h"
#include "game/replay.h"

namespace quib {

class Frontend;

// The fields of the panel the keyboard changes: the twelve counter words,
// then the ground style and the special set.
constexpr int kEditorFields = kCounterCount + 2;
constexpr int kGroundField = kCounterCount;
constexpr int kSpecialField = kCounterCount + 1;

class EditorScreen : public ScreenUnit {
 public:
  // What the first save offers to name its pack.
  static constexpr const char* kDefaultPackName = "MY LEVELS";

  // What the keyboard is doing besides editing.
  enum class Mode : int {
    Edit = 0,
    Choosing = 1,      // choosing what to place
    Zoomed = 2,        // the whole level at once
    Title = 3,         // typing the title
    PackName = 4,      // typing the name of a new pack
    ConfirmLeave = 5,  // Escape with unsaved changes
    Keys = 6           // every key, over the view
  };

  explicit EditorScreen(Frontend& owner);

  // Opens the Frontend's selected level.
  void open();

  void step() override;
  void draw(uint32_t* pixels, int stride) override;
  void keyDown(const InputEvent& key) override;
  void pointerMoved(const InputEvent& motion) override;
  void buttonDown(const InputEvent& button) override;
  void released(const InputEvent& event) override;
  void wheel(float amount) override;

  // Test play: the Frontend's play screen runs the edited level; its end
  // (Escape or the level over) comes back here with the game's replay.
  bool testing() const { return testing_; }
  // Another level was loaded: a test that was running is over and done with,
  // and a proof too (it reads the sets being replaced).
  void forgetTest() {
    testing_ = false;
    proof_.cancel();
  }
  void testEnded(Replay replay);

  // The proof: the search for a win run on the level as edited, in the
  // background; its win is kept as a test's replay is. Any edit stops it.
  static constexpr double kProofSeconds = 30;
  const Hint& proof() const { return proof_; }
  bool proving() const { return proof_.state() == Hint::State::Thinking; }

  // Saves into the pack named (made on the first save), keeping the level
  // in memory and saying why when it cannot be written.
  bool saveInto(const std::string& packName);

  // The level being edited in the level text form.
  std::string levelText() const;
  // A level text in place of the level being edited (one undo step): refused
  // with "FILE:LINE: why" for a text that is malformed or uses what the
  // data folder's sets do not have. The Frontend's messages say why.
  bool takeLevelText(const std::string& text, const std::string& file);
  // Where Ctrl+E writes the level's text and Ctrl+I reads it back from.
  std::string textPath() const;

  // State, read by the tests.
  EditorDocument* document() { return doc_.get(); }
  const EditorCanvas& canvas() const { return canvas_; }
  Mode mode() const { return mode_; }
  std::optional<ElementRef> selection;
  std::optional<PaletteItem> brush;  // placed by the next click on the level
  int scrollX = 0;
  int field = -1;  // the panel field the keys change, or -1
  std::string message;
  std::string packName;  // the pack saves go to; empty until there is one
  std::optional<Replay> testReplay;
  bool grid = false;  // placing and dragging snap to 8 pixels

 private:
  // Keys by mode.
  void editKey(const InputEvent& key);
  bool commandKey(const InputEvent& key);
  void fieldKey(const InputEvent& key);
  void typingKey(const InputEvent& key);
  void confirmKey(Key key);
  void moveSelection(int dx, int dy);
  void resizeSelection(int dw, int dh);
  int snapped(int value) const;
  void toggleFlag(ElementFlag flag);
  void undo();
  void redo();
  void save();
  void leave();
  // The files (editor_files.cpp).
  std::string packOfDataFolder() const;
  std::string sharedGroundText() const;
  void writeText();
  void readText();
  void startTest();
  void watchTest();
  // The proof (editor_prove.cpp).
  void prove();
  void stepProof();
  void stopProofIfEdited();

  // Fields.
  int fieldValue(int f) const;
  void setField(int f, int value);
  void stepField(int f, int delta);

  // Pointer, in the 640 by 400 frame.
  void clickView(int x, int y);
  void dragTo(int x, int y);
  void clickPanel(int x, int y);
  void placeBrush(int levelX, int levelY);
  int levelX(int frameX) const;
  int levelY(int frameY) const;

  // Keeps the sets, the canvas and the palette in step with the document.
  void refresh();
  void loadSets();
  void refused(const std::string& why);

  // Drawing (editor_draw.cpp).
  void drawView(uint32_t* pixels, int stride);
  void drawZoomed(uint32_t* pixels, int stride);
  void drawPalette(uint32_t* pixels, int stride);
  void drawKeys(uint32_t* pixels, int stride);
  void drawOverlays(uint32_t* pixels, int stride);
  void drawPanel(uint32_t* pixels, int stride);
  std::string selectionText() const;

  std::unique_ptr<EditorDocument> doc_;
  EditorCanvas canvas_;
  std::vector<PaletteItem> palette_;
  Bitmap view_;   // the whole level as the canvas composes it
  Bitmap panel_;  // 640 by 80, menu colours
  Mode mode_ = Mode::Edit;
  std::string typed_;
  std::string fieldTyped_;
  bool dragging_ = false;
  int dragOffsetX_ = 0;
  int dragOffsetY_ = 0;
  int scrollDir_ = 0;
  bool testing_ = false;
  std::string sharedWith_;  // the level whose ground is this one's too, if any
  int openedRating_ = 0;
  int openedNumber_ = 0;
  Hint proof_;
  Bytes provedRecord_;  // the record the proof is searching
};

}  // namespace quib
