// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/editor_layout.h"

#include <cstring>
#include <string>

namespace quib::editorLayout {
namespace {

// Indexed by field number, the same number that the rows below, fieldRect and the editor's clicks
// use, so a label cannot move without its field.
constexpr const char* kLabels[kEditorFields] = {"RATE", "TRUDGELS", "SAVE", "MINUTES", "CLM", "FLT",    "BMB",
                                                "BLK",  "BLD",      "BSH",  "MIN",     "DIG", "GROUND", "SPECIAL"};
// Each line's fields from the left.
constexpr int kCountersRow[] = {0, 1, 2, 3, kGroundField, kSpecialField};
constexpr int kSkillsRow[] = {4, 5, 6, 7, 8, 9, 10, 11};
constexpr int kLeft = 8;
constexpr int kGap = 8;
constexpr int kValueChars = 4;  // a space and three digits

// Room is kept for the value at its longest, so the fields stay in place as values change: "RATE"
// takes 4 + 4 characters.
int width(int field) { return (static_cast<int>(std::strlen(kLabels[field])) + kValueChars) * kSmallCharWidth; }

// Adds up the widths of the fields to the left, so field 1 starts at 8 + width(0) + 8. A field
// that is not in the row gives an empty rectangle, which fieldRect relies on.
template <size_t N>
Rect inRow(const int (&row)[N], int field, int y) {
  int x = kLeft;
  for (const int f : row) {
    if (f == field) return {x, y, width(f), kLineHeight};
    x += width(f) + kGap;
  }
  return {};
}

}  // namespace

const std::vector<EditorSign>& editorSigns(bool selection) {
  // Both lists are built once and live until the program ends, so the returned reference stays
  // valid. Their order is the order on the line from the left.
  static const std::vector<EditorSign> kNothingSelected{{"TAB", "PIECES", Key::Tab},
                                                        {"T", "TEST", Key::T},
                                                        {"W", "WATCH", Key::W},
                                                        {"P", "PROVE", Key::P},
                                                        {"Z", "LEVEL", Key::Z},
                                                        {"F1", "KEYS", Key::F1},
                                                        {"CTRL-S", "SAVE", Key::S, kModCtrl},
                                                        {"ESC", "BACK", Key::Escape}};
  static const std::vector<EditorSign> kSelected{
      {",.", "SHAPE", Key::Period},    {"U", "FLIP", Key::U},      {"E", "ERASE", Key::E},
      {"N", "NO-OVER", Key::N},        {"O", "ON-GROUND", Key::O}, {"PGUP", "UP", Key::PageUp},
      {"PGDN", "DOWN", Key::PageDown}, {"D", "COPY", Key::D},      {"DEL", "", Key::Delete}};
  return selection ? kSelected : kNothingSelected;
}

Rect signRect(const std::vector<EditorSign>& signs, size_t index) {
  int x = kLeft;
  for (size_t i = 0; i < signs.size(); ++i) {
    const std::string text = std::string(signs[i].key) + (signs[i].action[0] ? " " : "") + signs[i].action;
    // The box reaches 2 pixels past the text on either side. With a text 40 wide at x 8 it covers
    // 6 to 50, the next text starts at 60 and its box at 58, which leaves the gap of 8.
    const Rect r{x - 2, kHintLine, smallTextWidth(text) + 4, kLineHeight};
    if (i == index) return r;
    x += r.w + kGap;
  }
  return {};
}

const char* fieldLabel(int field) { return field >= 0 && field < kEditorFields ? kLabels[field] : ""; }

Rect fieldRect(int field) {
  const Rect counters = inRow(kCountersRow, field, kCountersLine);
  // A width of 0 means the field is not on the counters line. A field on neither line ends up with
  // an empty rectangle.
  return counters.w > 0 ? counters : inRow(kSkillsRow, field, kSkillsLine);
}

}  // namespace quib::editorLayout
