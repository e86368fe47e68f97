// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/editor_history.h"

#include <algorithm>
#include <iterator>

namespace quib {

void EditHistory::record(const Bytes& before, const Bytes& after, bool merge) {
  std::vector<Change> changes;
  for (size_t i = 0; i < before.size() && i < after.size(); ++i) {
    if (before[i] != after[i]) changes.push_back({static_cast<uint16_t>(i), before[i], after[i]});
  }
  if (changes.empty()) return;
  // A step undone before this change cannot be joined: it is gone.
  const bool joinable = merge && position_ == steps_.size() && !steps_.empty();
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
  if (joinable) {
    // The last step's bytes keep their first value; the new ones join it.
    std::vector<Change>& last = steps_.back().changes;
    for (const Change& c : changes) {
      const auto it = std::find_if(last.begin(), last.end(), [&](const Change& l) { return l.offset == c.offset; });
      if (it == last.end()) {
        last.push_back(c);
      } else {
        it->after = c.after;
      }
    }
    std::erase_if(last, [](const Change& c) { return c.before == c.after; });
    // A drag that ends where it began leaves no step behind.
    if (last.empty()) {
      steps_.pop_back();
    } else {
      steps_.back().revision = nextRevision_++;
    }
    position_ = steps_.size();
    return;
  }
  steps_.push_back({std::move(changes), nextRevision_++});
  if (steps_.size() > kDepth) {
    baseRevision_ = steps_.front().revision;
    steps_.erase(steps_.begin());
  }
  position_ = steps_.size();
}

bool EditHistory::undo(Bytes& bytes) {
  if (position_ == 0) return false;
  const std::vector<Change>& changes = steps_[--position_].changes;
  for (auto it = changes.rbegin(); it != changes.rend(); ++it) bytes[it->offset] = it->before;
  return true;
}

bool EditHistory::redo(Bytes& bytes) {
  if (position_ == steps_.size()) return false;
  for (const Change& c : steps_[position_++].changes) bytes[c.offset] = c.after;
  return true;
}

}  // namespace quib
