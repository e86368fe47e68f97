// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop's prompt while no game runs: it names the ways to give the
// data folder (the dialog, a drop on the window, a typed or pasted path,
// the free data set) and keeps the path being typed.

#include <string>
#include <vector>

#include "frontend/input_event.h"

namespace quib {

class PathPrompt {
 public:
  enum class Action { None, Quit, OpenDialog, TryPath, FreeData };

  explicit PathPrompt(bool freeDataOffered) : freeDataOffered_(freeDataOffered) {}

  // A key or click. Text comes through `type`, not through keys: a letter's
  // key does nothing here.
  Action event(const InputEvent& input);
  // Typed or pasted text; line breaks end it.
  void type(const std::string& text);
  // The folder dialog failed: the prompt says so above the other ways.
  void dialogFailed() { dialogFailed_ = true; }
  void clear() { typed_.clear(); }

  const std::string& typed() const { return typed_; }
  // The prompt's lines, top to bottom; an empty one is a gap.
  std::vector<std::string> lines() const;

 private:
  bool freeDataOffered_;
  bool dialogFailed_ = false;
  std::string typed_;
};

// The message for a folder dialog that failed (not one the player cancelled).
std::string dialogFailedMessage(const std::string& reason, bool freeDataOffered);

}  // namespace quib
