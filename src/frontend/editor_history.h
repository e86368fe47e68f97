// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Undo and redo over a byte buffer: each step keeps only the bytes it
// changed, before and after, so a step is a few bytes and undoing it costs
// what it changed, not the size of the buffer.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/files.h"

namespace quib {

class EditHistory {
 public:
  // Steps kept; the oldest are forgotten beyond it.
  static constexpr size_t kDepth = 10000;

  // Records the step that turned `before` into `after` (same size); nothing
  // when they are equal. Forgets whatever could have been redone. With
  // `merge`, the change joins the last step instead (one drag, one step).
  void record(const Bytes& before, const Bytes& after, bool merge);

  // Each changes `bytes` back or forward by one step; false when there is none.
  bool undo(Bytes& bytes);
  bool redo(Bytes& bytes);

  bool canUndo() const { return position_ > 0; }
  bool canRedo() const { return position_ < steps_.size(); }

  // Names what the buffer holds: the same value exactly when it holds what
  // it held when the value was taken.
  uint64_t revision() const { return position_ == 0 ? baseRevision_ : steps_[position_ - 1].revision; }

 private:
  struct Change {
    uint16_t offset;
    uint8_t before;
    uint8_t after;
  };
  struct Step {
    std::vector<Change> changes;
    uint64_t revision = 0;
  };

  std::vector<Step> steps_;
  size_t position_ = 0;  // steps before it are done, those from it undone
  uint64_t baseRevision_ = 0;
  uint64_t nextRevision_ = 1;
};

}  // namespace quib
