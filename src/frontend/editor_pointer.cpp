// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's mouse: choosing from the palette, placing, selecting and
// dragging on the level, the panel's fields and its minimap.

#include <algorithm>
#include <cmath>

#include "frontend/editor_layout.h"
#include "frontend/editor_screen.h"
#include "frontend/frontend.h"

namespace quib {

// The view shows the level doubled, so frame x 100 with scrollX 50 is level x 100. Only x scrolls.
int EditorScreen::levelX(int frameX) const { return scrollX + frameX / 2; }
int EditorScreen::levelY(int frameY) const { return frameY / 2; }

// The pointer's place is the Frontend's, already clamped to the frame.
void EditorScreen::buttonDown(const InputEvent& button) {
  const int x = frontend.mouseX;
  const int y = frontend.mouseY;
  if (mode_ == Mode::Keys) {
    mode_ = Mode::Edit;
    return;
  }
  if (mode_ == Mode::Title || mode_ == Mode::PackName || mode_ == Mode::ConfirmLeave) return;
  // Tested before the palette and the zoomed view, so the panel's fields and minimap still answer
  // clicks while either is open.
  if (y >= editorLayout::kPanelTop) {
    clickPanel(x, y);
    return;
  }
  if (mode_ == Mode::Choosing) {
    const int cell = paletteCellAt(x, y, static_cast<int>(palette_.size()));
    // A click beside the cells leaves the palette open and the brush unchanged.
    if (cell >= 0) {
      brush = palette_[static_cast<size_t>(cell)];
      selection.reset();
      message = "CLICK ON THE LEVEL TO PLACE IT";
      mode_ = Mode::Edit;
    }
    return;
  }
  if (mode_ == Mode::Zoomed) {
    const int middle = x * kLevelWidth / kFrameWidth;
    // The view is 320 level pixels wide, so taking off 160 puts the clicked place in its middle,
    // as far as the ends of the level allow.
    scrollX = std::clamp(middle - 160, 0, kMaxScroll);
    mode_ = Mode::Edit;
    return;
  }
  if (button.button == MouseButton::Right) {
    brush.reset();
    selection.reset();
    return;
  }
  clickView(x, y);
}

void EditorScreen::clickView(int x, int y) {
  const int lx = levelX(x);
  const int ly = levelY(y);
  if (brush) {
    placeBrush(lx, ly);
    return;
  }
  selection = canvas_.elementAt(lx, ly);
  if (!selection) return;
  const auto area = canvas_.bounds(*selection);
  // Remembers where the element was grabbed so that it does not jump to the pointer: grabbed at
  // 105 with its left edge at 100, the offset is 5, and a pointer at 125 puts the edge at 120
  // before snapping.
  dragOffsetX_ = lx - area->x;
  dragOffsetY_ = ly - area->y;
  dragging_ = true;
  // Opened here and closed in released(), so the moves of one drag belong to one gesture.
  doc_->beginGesture();
}

void EditorScreen::placeBrush(int lx, int ly) {
  const GraphicSet& set = *frontend.graphicSet;
  std::optional<ElementRef> placed;
  switch (brush->kind) {
    case ElementKind::Terrain: {
      const Bitmap& piece = set.terrainInfo[static_cast<size_t>(brush->shape)].bitmap;
      // The piece is centred on the click: one 32 wide clicked at 100 starts at 84 before
      // snapping.
      placed = doc_->placeTerrain(brush->shape, snapped(lx - piece.width / 2), snapped(ly - piece.height / 2));
      break;
    }
    case ElementKind::Object: {
      const ObjectInfo& info = set.objectInfo[static_cast<size_t>(brush->shape)];
      placed = doc_->placeObject(brush->shape, snapped(lx - info.width / 2), snapped(ly - info.height / 2));
      break;
    }
    case ElementKind::Steel:
      placed = doc_->placeSteel(snapped(lx - 8), snapped(ly - 8), 16, 16);
      break;
  }
  // The brush is kept when placing fails, so the next click can try another spot.
  if (!placed) {
    refused("THE LEVEL RECORD HAS NO ROOM FOR IT THERE");
    return;
  }
  selection = placed;
  // A brush places one element; the next click selects or drags again.
  brush.reset();
  message.clear();
  refresh();
}

void EditorScreen::pointerMoved(const InputEvent&) {
  if (!dragging_ || !selection) return;
  dragTo(frontend.mouseX, frontend.mouseY);
}

void EditorScreen::dragTo(int x, int y) {
  // The pointer is held inside the view, so a drag that strays over the panel goes on along the
  // bottom edge, level y 159, less the grab offset.
  const int lx = levelX(std::clamp(x, 0, kFrameWidth - 1)) - dragOffsetX_;
  const int ly = levelY(std::clamp(y, 0, editorLayout::kPanelTop - 1)) - dragOffsetY_;
  // Where the record cannot hold the place the element stays where it was.
  if (doc_->moveTo(*selection, snapped(lx), snapped(ly))) refresh();
}

void EditorScreen::released(const InputEvent& event) {
  if (event.type == InputEvent::Type::KeyUp) {
    // Only the key of the current direction stops the scrolling: if Right has taken over while
    // Left was held, letting go of Left changes nothing.
    if ((event.key == Key::Left && scrollDir_ < 0) || (event.key == Key::Right && scrollDir_ > 0)) scrollDir_ = 0;
    return;
  }
  if (event.type == InputEvent::Type::ButtonUp && dragging_) {
    dragging_ = false;
    doc_->endGesture();
  }
}

void EditorScreen::clickPanel(int x, int y) {
  if (mode_ == Mode::Edit) {
    const std::vector<editorLayout::EditorSign>& signs = editorLayout::editorSigns(selection.has_value());
    for (size_t i = 0; i < signs.size(); ++i) {
      if (editorLayout::signRect(signs, i).contains(x, y)) {
        // Goes through keyDown with the sign's key and modifiers, so a click and the key press
        // take the same path.
        keyDown(keyEvent(InputEvent::Type::KeyDown, signs[i].press, signs[i].mods));
        return;
      }
    }
  }
  for (int f = 0; f < kEditorFields; ++f) {
    if (editorLayout::fieldRect(f).contains(x, y)) {
      field = f;
      // Digits typed for the field chosen before must not carry over to this one.
      fieldTyped_.clear();
      return;
    }
  }
  const Rect map = editorLayout::kMinimap;
  if (map.contains(x, y)) {
    // Scales the place on the map to the level: 50 pixels into the 100 wide map is the middle of
    // the level.
    const int middle = (x - map.x) * kLevelWidth / map.w;
    scrollX = std::clamp(middle - 160, 0, kMaxScroll);
  }
}

void EditorScreen::wheel(float amount) {
  // A wheel of any size (or none at all) turns at most a few notches.
  const int notches = std::isfinite(amount) ? static_cast<int>(std::lround(std::clamp(amount, -8.0f, 8.0f))) : 0;
  if (notches == 0) return;
  if (field >= 0) {
    stepField(field, notches);
  } else {
    // With no field chosen the wheel scrolls, 16 level pixels a notch, and a positive amount goes
    // left.
    scrollX = std::clamp(scrollX - 16 * notches, 0, kMaxScroll);
  }
}

}  // namespace quib
