// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the editor puts things in the 640 by 400 frame: the level view above
// (the play view's 320 by 160 doubled), the panel below.

#include <vector>

#include "frontend/editor_screen.h"
#include "frontend/input_event.h"
#include "frontend/menu_draw.h"

namespace quib::editorLayout {

constexpr int kPanelTop = 320;
constexpr int kPanelHeight = 80;
constexpr int kLineHeight = 16;
// The panel's lines, from the top of the frame.
constexpr int kTitleLine = kPanelTop;
constexpr int kCountersLine = kPanelTop + 16;
constexpr int kSkillsLine = kPanelTop + 32;
constexpr int kInfoLine = kPanelTop + 48;
constexpr int kHintLine = kPanelTop + 64;
// The whole level at 1/16 across and 1/8 down, as play's minimap.
constexpr Rect kMinimap{536, kCountersLine + 2, 100, 20};

// A sign on the hint line: a key and what it does, clicked as the key.
struct EditorSign {
  const char* key;
  const char* action;
  Key press;
  uint8_t mods = 0;
};
// The signs of the editing keys, for a selection or for none.
const std::vector<EditorSign>& editorSigns(bool selection);
Rect signRect(const std::vector<EditorSign>& signs, size_t index);

// The label of a panel field ("RATE", "CLM", "GROUND", ...).
const char* fieldLabel(int field);
// The field's label and value, in frame coordinates.
Rect fieldRect(int field);

}  // namespace quib::editorLayout
