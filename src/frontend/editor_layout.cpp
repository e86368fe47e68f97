#include "frontend/editor_layout.h"

#include <cstring>

namespace quib::editorLayout {
namespace {

constexpr const char* kLabels[kEditorFields] = {"RATE", "TRUDGELS", "SAVE", "MINUTES", "CLM", "FLT",    "BMB",
                                                "BLK",  "BLD",      "BSH",  "MIN",     "DIG", "GROUND", "SPECIAL"};
// Each line's fields from the left.
constexpr int kCountersRow[] = {0, 1, 2, 3, kGroundField, kSpecialField};
constexpr int kSkillsRow[] = {4, 5, 6, 7, 8, 9, 10, 11};
constexpr int kLeft = 8;
constexpr int kGap = 8;
constexpr int kValueChars = 4;  // a space and three digits

int width(int field) { return (static_cast<int>(std::strlen(kLabels[field])) + kValueChars) * kSmallCharWidth; }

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

const char* fieldLabel(int field) { return field >= 0 && field < kEditorFields ? kLabels[field] : ""; }

Rect fieldRect(int field) {
  const Rect counters = inRow(kCountersRow, field, kCountersLine);
  return counters.w > 0 ? counters : inRow(kSkillsRow, field, kSkillsLine);
}

}  // namespace quib::editorLayout
