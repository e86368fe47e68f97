// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's frame: the level as play draws it with the editor's marks
// over it (steel, the selection, the start view), the palette, the whole
// level zoomed out, and the panel with its fields and minimap.

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "data/levelpack.h"
#include "frontend/editor_layout.h"
#include "frontend/editor_screen.h"
#include "frontend/frontend.h"

namespace quib {
namespace {

using namespace editorLayout;

// Marks are 0xRRGGBB values written straight into the frame, unlike the ui:: colours, which are
// palette indices and pass through packPalette first.
constexpr uint32_t kSteelMark = 0x60A0FF;
constexpr uint32_t kInertMark = 0x909090;
constexpr uint32_t kSelectionMark = 0xFFFFFF;
constexpr uint32_t kStartMark = 0xE0C040;
constexpr uint32_t kBrushMark = 0x40E040;
constexpr uint32_t kCellFill = 0x181828;
constexpr uint32_t kCellEdge = 0x505070;
constexpr uint32_t kMinimapTerrain = 0x70A070;
constexpr uint32_t kCursor = 0xFFFFFF;
// Level drawing stops at this row; the rows from here down belong to drawPanel.
constexpr int kViewRows = editorLayout::kPanelTop;

// A frame to draw marks into, clipped to a band of rows.
struct Frame {
  uint32_t* pixels;
  int stride;
  int bottom;  // rows from here on are left alone

  // The one place marks reach the pixels, so box and fill can be given positions partly or wholly
  // off the frame, as happens with elements scrolled out of view. The row is widened to ptrdiff_t
  // before it is multiplied by the stride.
  void put(int x, int y, uint32_t colour) const {
    if (x >= 0 && x < kFrameWidth && y >= 0 && y < bottom) pixels[static_cast<ptrdiff_t>(y) * stride + x] = colour;
  }
  // The outline lies inside the w by h rectangle: its last column is x + w - 1 and its last row y
  // + h - 1. Dashes are four pixels on and four off, counted from the top left corner, so i = 0 to
  // 3 is drawn and 4 to 7 skipped.
  void box(int x, int y, int w, int h, uint32_t colour, bool dashed = false) const {
    for (int i = 0; i < w; ++i) {
      if (dashed && (i / 4) % 2 == 1) continue;
      put(x + i, y, colour);
      put(x + i, y + h - 1, colour);
    }
    for (int j = 0; j < h; ++j) {
      if (dashed && (j / 4) % 2 == 1) continue;
      put(x, y + j, colour);
      put(x + w - 1, y + j, colour);
    }
  }
  void fill(int x, int y, int w, int h, uint32_t colour) const {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) put(x + i, y + j, colour);
  }
};

// Left-aligned, so that a value stands by its own label and not by the next one.
std::string padded(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%-3d", value);
  return text;
}

}  // namespace

// Paints one frame from back to front, so the order of calls matters. compose must come first
// because both drawView and drawZoomed read view_. The palette and the key list darken what the
// view and overlays have already put down, and the panel is laid on afterwards.
void EditorScreen::draw(uint32_t* pixels, int stride) {
  if (!doc_) return;
  canvas_.compose(view_);
  if (mode_ == Mode::Zoomed) {
    drawZoomed(pixels, stride);
  } else {
    drawView(pixels, stride);
    drawOverlays(pixels, stride);
    if (mode_ == Mode::Choosing) drawPalette(pixels, stride);
    if (mode_ == Mode::Keys) drawKeys(pixels, stride);
  }
  drawPanel(pixels, stride);
  const Frontend& f = frontend;
  // The pointer is drawn last, over the panel too, hence the full frame height. Its arms run from
  // 2 to 6 pixels out, leaving the pixel pointed at and its nearest neighbours visible. Touch
  // input gets no pointer.
  if (f.pointerInWindow && !f.touchInput) {
    const Frame frame{pixels, stride, kFrameHeight};
    for (int k = 2; k <= 6; ++k) {
      frame.put(f.mouseX - k, f.mouseY, kCursor);
      frame.put(f.mouseX + k, f.mouseY, kCursor);
      frame.put(f.mouseX, f.mouseY - k, kCursor);
      frame.put(f.mouseX, f.mouseY + k, kCursor);
    }
  }
}

// Doubles the visible part of view_ in both directions: frame pixel (x, y) shows level pixel
// (scrollX + x / 2, y / 2). Nothing is clipped here, so scrollX must leave half a frame width of
// level to its right.
void EditorScreen::drawView(uint32_t* pixels, int stride) {
  const std::array<uint32_t, 16> colours = packPalette(frontend.levelColors);
  for (int y = 0; y < kViewRows; ++y) {
    const uint8_t* src =
        &view_.pixels[static_cast<size_t>(y / 2) * static_cast<size_t>(view_.width) + static_cast<size_t>(scrollX)];
    uint32_t* dst = pixels + static_cast<ptrdiff_t>(y) * stride;
    for (int x = 0; x < kFrameWidth; ++x) dst[x] = colours[src[x / 2] & 15];
  }
}

void EditorScreen::drawOverlays(uint32_t* pixels, int stride) {
  const Frame frame{pixels, stride, kViewRows};
  // Turns level pixels into frame pixels: an area at x 100 with scrollX 40 starts at frame column
  // 120. Parts outside the view are dropped by Frame::put.
  const auto mark = [&](const TerrainArea& a, uint32_t colour, bool dashed) {
    frame.box(2 * (a.x - scrollX), 2 * a.y, 2 * a.width, 2 * a.height, colour, dashed);
  };
  for (const ElementRef ref : doc_->elements(ElementKind::Steel)) mark(*canvas_.bounds(ref), kSteelMark, false);
  // Inert objects are in the record but never drawn: they get a mark to be found by.
  for (const ElementRef ref : doc_->elements(ElementKind::Object)) {
    const auto area = canvas_.bounds(ref);
    // An x of -kObjectXBias is a stored x word of zero, the value that makes an object inert.
    if (area && doc_->object(ref).x == -levelRecord::kObjectXBias) mark(*area, kInertMark, true);
  }
  // The start view is 320 level pixels wide, so its edges are 640 frame columns apart: start and
  // start + 639. Each is a dashed upright line, four rows in every eight, and either may be
  // scrolled out of sight.
  const int start = 2 * (doc_->model().startX - scrollX);
  for (int y = 0; y < kViewRows; y += 8) {
    for (int i = 0; i < 4; ++i) {
      frame.put(start, y + i, kStartMark);
      frame.put(start + 2 * 320 - 1, y + i, kStartMark);
    }
  }
  if (selection) {
    // A selection without bounds simply gets no frame.
    if (const auto area = canvas_.bounds(*selection)) {
      // Two pixels of white between black edges, to be seen on any ground.
      const int x = 2 * (area->x - scrollX);
      const int y = 2 * area->y;
      // Four nested one-pixel boxes, each a pixel further in on every side and therefore two
      // smaller in width and height. The outer three surround the element and the last covers its
      // own border pixels.
      frame.box(x - 3, y - 3, 2 * area->width + 6, 2 * area->height + 6, 0);
      frame.box(x - 2, y - 2, 2 * area->width + 4, 2 * area->height + 4, kSelectionMark);
      frame.box(x - 1, y - 1, 2 * area->width + 2, 2 * area->height + 2, kSelectionMark);
      frame.box(x, y, 2 * area->width, 2 * area->height, 0);
    }
  }
  const Frontend& f = frontend;
  // The brush outline is centred on the pointer and shown only above the panel. A brush without an
  // image, such as steel, gets 32 by 32 frame pixels, which is 16 by 16 in the level.
  if (brush && f.mouseY < kViewRows) {
    int w = 32;
    int h = 32;
    if (const Bitmap* image = paletteImage(*f.graphicSet, *brush)) {
      w = 2 * image->width;
      h = 2 * image->height;
    }
    frame.box(f.mouseX - w / 2, f.mouseY - h / 2, w, h, kBrushMark, true);
  }
}

void EditorScreen::drawPalette(uint32_t* pixels, int stride) {
  const Frame frame{pixels, stride, kViewRows};
  for (int y = 0; y < kViewRows; ++y) {
    uint32_t* row = pixels + static_cast<ptrdiff_t>(y) * stride;
    // Quarters each colour channel in place. The mask clears the bits that the shift pushes into
    // the next channel down: 0xFFFFFF becomes 0x3F3F3F. This needs the view already drawn, since
    // it works on what is there.
    for (int x = 0; x < kFrameWidth; ++x) row[x] = (row[x] >> 2) & 0x3F3F3F;
  }
  const std::array<uint32_t, 16> colours = packPalette(frontend.levelColors);
  for (size_t i = 0; i < palette_.size(); ++i) {
    const Rect cell = paletteCell(static_cast<int>(i));
    const bool chosen = brush && *brush == palette_[i];
    frame.fill(cell.x + 1, cell.y + 1, cell.w - 2, cell.h - 2, kCellFill);
    frame.box(cell.x + 1, cell.y + 1, cell.w - 2, cell.h - 2, chosen ? kStartMark : kCellEdge);
    const Bitmap* image = paletteImage(*frontend.graphicSet, palette_[i]);
    // Three pixels are kept free on each side: the gap around the cell, its edge line, and one
    // clear pixel within.
    const int roomW = cell.w - 6;
    const int roomH = cell.h - 6;
    // An item without an image is shown as a plain steel-coloured block.
    if (image == nullptr) {
      frame.fill(cell.x + 8, cell.y + 8, cell.w - 16, cell.h - 16, kSteelMark);
      frame.box(cell.x + 8, cell.y + 8, cell.w - 16, cell.h - 16, 0x304060);
      continue;
    }
    // Doubled as the view is when it fits, else reduced by a whole factor.
    int scale = 1;
    int shrink = 1;
    if (2 * image->width <= roomW && 2 * image->height <= roomH) {
      scale = 2;
    } else {
      // Rounds both ratios up and takes the larger, so the reduced image fits both ways. With 42
      // pixels of room, a width of 64 gives (64 + 41) / 42 = 2, and the image is drawn 32 wide.
      shrink = std::max((image->width + roomW - 1) / roomW, (image->height + roomH - 1) / roomH);
    }
    const int w = image->width * scale / shrink;
    const int h = image->height * scale / shrink;
    const int left = cell.x + (cell.w - w) / 2;
    const int top = cell.y + (cell.h - h) / 2;
    for (int j = 0; j < h; ++j) {
      for (int i2 = 0; i2 < w; ++i2) {
        // Picks the source pixel for each drawn one. At scale 2, columns 0 and 1 both read source
        // column 0; at shrink 3, columns 0, 1 and 2 read 0, 3 and 6. Since w is rounded down, the
        // last column read stays inside the image.
        const uint8_t p = image->at(i2 * shrink / scale, j * shrink / scale);
        if (p != kTransparent) frame.put(left + i2, top + j, colours[p & 15]);
      }
    }
  }
}

// The whole level at 640 by 64, every 2.5th pixel as the preview strip has it.
void EditorScreen::drawZoomed(uint32_t* pixels, int stride) {
  const std::array<uint32_t, 16> colours = packPalette(frontend.levelColors);
  constexpr int kStripTop = (kViewRows - 64) / 2;
  // The strip fills only 64 rows, so the rest of the view has to be blacked out here; drawView
  // does not run in this mode.
  for (int y = 0; y < kViewRows; ++y) std::fill_n(pixels + static_cast<ptrdiff_t>(y) * stride, kFrameWidth, 0u);
  for (int i = 0; i < 64; ++i) {
    uint32_t* dst = pixels + static_cast<ptrdiff_t>(kStripTop + i) * stride;
    // Multiplying before dividing keeps the half steps: rows 0, 1, 2 and 3 of the strip read level
    // rows 0, 2, 5 and 7, and row 63 reads 157 of 160.
    for (int j = 0; j < kFrameWidth; ++j) dst[j] = colours[view_.at(j * kLevelWidth / kFrameWidth, i * 160 / 64) & 15];
  }
  const Frame frame{pixels, stride, kViewRows};
  // Frames the 320 level pixels that the normal view shows, reduced by the same ratio as the
  // strip. The 68 rows are the strip's 64 with two above and two below.
  frame.box(scrollX * kFrameWidth / kLevelWidth, kStripTop - 2, 320 * kFrameWidth / kLevelWidth, 68, kSelectionMark);
}

// Every key of the editor, in two columns over the darkened view.
void EditorScreen::drawKeys(uint32_t* pixels, int stride) {
  // Entries fill the columns alternately, even positions left and odd right, so neighbours in this
  // list stand side by side. The 27 entries take 14 rows, the last at 8 + 13 * 23 = 307; a 28th
  // would still share that row, but a 29th would start a new one at 330.
  static constexpr const char* kKeys[] = {
      "CLICK      SELECT, DRAG MOVES",
      "TAB        PIECES AND OBJECTS",
      "ARROWS     MOVE 1, SHIFT 8",
      "CTRL-ARROW SIZE STEEL",
      "DEL        DELETE",
      "D          DUPLICATE",
      "PGUP PGDN  DRAWING ORDER",
      ", .        OTHER SHAPE",
      "U          UPSIDE DOWN",
      "E          ERASE",
      "N          NO OVERWRITE",
      "O          ONLY ON TERRAIN",
      "G          GRID OF 8",
      "V          START VIEW HERE",
      "RETURN     TYPE THE TITLE",
      "FIELD      +, -, DIGITS, WHEEL",
      "Z          WHOLE LEVEL",
      "T          TEST PLAY",
      "W          WATCH THE TEST OR PROOF",
      "P          PROVE IT CAN BE WON",
      "CTRL-Z     UNDO",
      "CTRL-Y     REDO",
      "CTRL-S     SAVE IN THE PACK",
      "CTRL-SHFT-S SAVE IN A NEW PACK",
      "CTRL-E     LEVEL TO TEXT",
      "CTRL-I     TEXT TO LEVEL",
      "ESC        BACK",
  };
  for (int y = 0; y < kViewRows; ++y) {
    uint32_t* row = pixels + static_cast<ptrdiff_t>(y) * stride;
    for (int x = 0; x < kFrameWidth; ++x) row[x] = (row[x] >> 2) & 0x3F3F3F;
  }
  // Text is drawn as palette indices, while the frame holds finished colours. It therefore goes
  // onto a transparent sheet first, and only the pixels the letters touched are copied over the
  // darkened view, in the menu colours.
  Bitmap sheet(kFrameWidth, kViewRows, kTransparent);
  for (size_t i = 0; i < std::size(kKeys); ++i) {
    drawSmallText(sheet, frontend.mainData.panelFont, 16 + static_cast<int>(i % 2) * 312,
                  8 + static_cast<int>(i / 2) * 23, kKeys[i], ui::kGrey);
  }
  const std::array<uint32_t, 16> menu = packPalette(frontend.menuColors);
  for (int y = 0; y < kViewRows; ++y) {
    for (int x = 0; x < kFrameWidth; ++x) {
      const uint8_t p = sheet.at(x, y);
      if (p != kTransparent) pixels[static_cast<ptrdiff_t>(y) * stride + x] = menu[p & 15];
    }
  }
}

// Describes the selected element, or the start view when nothing is selected. The selection must
// refer to an entry that exists, as the document's accessors require.
std::string EditorScreen::selectionText() const {
  if (!selection) {
    return "START VIEW AT " + std::to_string(doc_->model().startX) + "   V STARTS THE LEVEL WITH THIS VIEW";
  }
  std::string text;
  const auto flag = [&](ElementFlag f, const char* name) {
    if (doc_->flagOf(*selection, f)) text += std::string(" ") + name;
  };
  switch (selection->kind) {
    case ElementKind::Terrain: {
      const RecordPiece& p = doc_->terrain(*selection);
      text = "PIECE " + std::to_string(p.piece) + " AT " + std::to_string(p.x) + "," + std::to_string(p.y);
      break;
    }
    case ElementKind::Object: {
      const RecordObject& o = doc_->object(*selection);
      text = "OBJECT " + std::to_string(o.id) + " IN SLOT " + std::to_string(selection->slot + 1) + " AT " +
             std::to_string(o.x) + "," + std::to_string(o.y);
      // Slots count from 0 here but are shown from 1: slot 15 reads as 16 and still acts on
      // creatures, while slot 16 reads as 17 and does not.
      if (selection->slot >= 16) text += " (INERT TO TRUDGELS)";
      break;
    }
    case ElementKind::Steel: {
      const RecordSteel& s = doc_->steel(*selection);
      text = "STEEL AT " + std::to_string(s.x) + "," + std::to_string(s.y) + " SIZE " + std::to_string(s.width) + "," +
             std::to_string(s.height);
      break;
    }
  }
  flag(ElementFlag::UpsideDown, "UPSIDE-DOWN");
  flag(ElementFlag::Erase, "ERASE");
  flag(ElementFlag::DoNotOverwrite, "NO-OVERWRITE");
  flag(ElementFlag::OnlyOnTerrain, "ON-TERRAIN");
  return text;
}

// Builds the panel as palette indices in panel_, copies it to the frame in the menu colours, then
// draws the minimap directly into the frame. The minimap must follow the copy, which overwrites
// the full width of the panel rows.
void EditorScreen::drawPanel(uint32_t* pixels, int stride) {
  const Frontend& f = frontend;
  const Frames& font = f.mainData.panelFont;
  std::fill(panel_.pixels.begin(), panel_.pixels.end(), ui::kNight);
  // Takes rows in frame coordinates, as the layout gives them, and shifts them into the panel.
  // Text is cut at 80 characters.
  const auto line = [&](int frameY, int x, const std::string& text, uint8_t colour) {
    drawSmallText(panel_, font, x, frameY - editorLayout::kPanelTop, text.substr(0, 80), colour);
  };
  // Title line.
  if (mode_ == Mode::Title || mode_ == Mode::PackName) {
    const std::string prompt = mode_ == Mode::Title ? "TITLE: " : "SAVE IN PACK: ";
    line(kTitleLine, 8, prompt + typed_, ui::kYellow);
    // The typing cursor, a bar just after the typed text. Its row is already relative to the
    // panel, unlike those passed to line.
    fillRect(panel_, {8 + smallTextWidth(prompt + typed_), 13, 8, 2}, ui::kYellow);
  } else {
    const std::string where = std::string(ratingName(openedRating_)) + " " + std::to_string(openedNumber_ + 1);
    line(kTitleLine, 8, where + "  " + doc_->model().titleText() + (doc_->modified() ? " *" : ""), ui::kGrey);
    const std::string pack =
        std::string(grid ? "GRID 8  " : "") + (packName.empty() ? "NO PACK YET" : "PACK " + packName);
    // Right-aligned to column 632.
    line(kTitleLine, 632 - smallTextWidth(pack), pack, ui::kHaze);
  }
  // Fields.
  for (int i = 0; i < kEditorFields; ++i) {
    const Rect r = fieldRect(i);
    const Rect inPanel{r.x - 2, r.y - editorLayout::kPanelTop, r.w + 4, r.h};
    if (i == field) drawPlate(panel_, inPanel, ui::kBlue, ui::kGrey);
    const int value = fieldValue(i);
    // The dash is padded to three characters like any other value, so the field keeps its width.
    const std::string shown = i == kSpecialField && value == 0 ? "-  " : padded(value);
    line(r.y, r.x, std::string(editorLayout::fieldLabel(i)) + " " + shown, i == field ? ui::kYellow : ui::kGrey);
  }
  // Information and the keys of the moment; over the palette, the cell pointed at.
  std::string info = message.empty() ? selectionText() : message;
  if (mode_ == Mode::Choosing) {
    const int cell = paletteCellAt(f.mouseX, f.mouseY, static_cast<int>(palette_.size()));
    if (cell >= 0) {
      const PaletteItem& item = palette_[static_cast<size_t>(cell)];
      const Bitmap* image = paletteImage(*f.graphicSet, item);
      info = item.kind == ElementKind::Steel
                 ? std::string("STEEL")
                 : (item.kind == ElementKind::Terrain ? "PIECE " : "OBJECT ") + std::to_string(item.shape) + "  " +
                       std::to_string(image->width) + " BY " + std::to_string(image->height);
    }
  }
  // rfind with position 0 tests only the start of the message. The pink colour thus hangs on these
  // opening words, and a refusal worded differently would appear green.
  line(kInfoLine, 8, info,
       message.rfind("NOT ", 0) == 0 || message.rfind("THE RECORD", 0) == 0 || message.rfind("NO WIN", 0) == 0
           ? ui::kPink
           : ui::kGreen);
  std::string hint;
  switch (mode_) {
    case Mode::Choosing:
      hint = "CLICK WHAT TO PLACE: PIECES, OBJECTS, STEEL   TAB CLOSES";
      break;
    case Mode::Zoomed:
      hint = "CLICK WHERE TO EDIT   Z CLOSES";
      break;
    case Mode::Title:
    case Mode::PackName:
      hint = "TYPE, RETURN KEEPS IT, ESC CANCELS";
      break;
    case Mode::ConfirmLeave:
      hint = "S SAVES AND LEAVES   Y LEAVES WITHOUT SAVING   N STAYS";
      break;
    case Mode::Keys:
      hint = "ANY KEY OR CLICK GOES BACK TO EDITING";
      break;
    case Mode::Edit:
      break;
  }
  if (mode_ == Mode::Edit) {
    // Signs to click as the keys they name.
    const std::vector<EditorSign>& signs = editorSigns(selection.has_value());
    for (size_t i = 0; i < signs.size(); ++i) {
      const Rect r = signRect(signs, i);
      // The proof's sign is lit while it runs.
      const bool lit = proving() && signs[i].press == Key::P;
      drawPlate(panel_, {r.x, r.y - editorLayout::kPanelTop, r.w, r.h}, lit ? ui::kBlue : ui::kNight,
                lit ? ui::kYellow : ui::kDusk);
      line(kHintLine, r.x + 2, signs[i].key, ui::kYellow);
      // The action starts after the measured width of the key and one space, so it follows keys of
      // any length.
      line(kHintLine, r.x + 2 + smallTextWidth(std::string(signs[i].key) + " "), signs[i].action, ui::kGrey);
    }
  } else {
    line(kHintLine, 8, hint, ui::kHaze);
  }
  const std::array<uint32_t, 16> menu = packPalette(f.menuColors);
  for (int y = 0; y < kPanelHeight; ++y) {
    uint32_t* dst = pixels + static_cast<ptrdiff_t>(editorLayout::kPanelTop + y) * stride;
    // Steps by kFrameWidth, so panel_ must be exactly that wide.
    const uint8_t* src = &panel_.pixels[static_cast<size_t>(y) * kFrameWidth];
    for (int x = 0; x < kFrameWidth; ++x) dst[x] = menu[src[x] & 15];
  }
  // The minimap, as play's: terrain, and the view's frame.
  const Frame frame{pixels, stride, kFrameHeight};
  const Bitmap& terrain = canvas_.terrain();
  for (int r = 0; r < kMinimap.h; ++r) {
    for (int c = 0; c < kMinimap.w; ++c) {
      // One sample stands for a block of 16 by 8 level pixels, so terrain that misses the sampled
      // corner does not show.
      const bool solid = terrain.at(16 * c, 8 * r) != kTransparent;
      frame.put(kMinimap.x + c, kMinimap.y + r, solid ? kMinimapTerrain : 0);
    }
  }
  // 320 level pixels are 20 minimap columns, but a view not aligned to 16 touches 21: with scrollX
  // 8 it runs from pixel 8 to 327, columns 0 to 20.
  frame.box(kMinimap.x + scrollX / 16, kMinimap.y, 21, kMinimap.h, kSelectionMark);
}

}  // namespace quib
