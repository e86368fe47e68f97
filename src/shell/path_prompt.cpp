// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/path_prompt.h"

namespace quib {

namespace {

// What fits the 640-pixel frame in 8-pixel letters after the margin and "> ".
constexpr size_t kShownPath = 72;

}  // namespace

// Only the typed text changes here; whatever else a key or click asks for goes back to the caller
// as an Action.
PathPrompt::Action PathPrompt::event(const InputEvent& input) {
  if (input.type == InputEvent::Type::ButtonDown) return Action::OpenDialog;
  if (input.type != InputEvent::Type::KeyDown) return Action::None;
  switch (input.key) {
    case Key::Escape:
      // Escape works in two stages: it first clears what was typed, and quits only when nothing
      // is.
      if (typed_.empty()) return Action::Quit;
      typed_.clear();
      return Action::None;
    case Key::Return:
      return typed_.empty() ? Action::OpenDialog : Action::TryPath;
    case Key::Tab:
      return freeDataOffered_ ? Action::FreeData : Action::None;
    case Key::Backspace:
      // One character, however many bytes it takes.
      while (!typed_.empty() && (static_cast<unsigned char>(typed_.back()) & 0xC0) == 0x80) typed_.pop_back();
      // The loop above took the UTF-8 continuation bytes; this takes the byte that leads them. For
      // C3 A9 the loop drops A9 and this line C3.
      if (!typed_.empty()) typed_.pop_back();
      return Action::None;
    default:
      return Action::None;
  }
}

void PathPrompt::type(const std::string& text) {
  for (const char c : text) {
    // The text before a line break stays typed but is not submitted; Return does that in `event`.
    if (c == '\n' || c == '\r') return;
    // Drops control characters, tabs included. Without the cast, bytes from 0x80 up would be
    // negative where char is signed, and accented letters would be lost.
    if (static_cast<unsigned char>(c) >= 0x20) typed_ += c;
  }
}

std::vector<std::string> PathPrompt::lines() const {
  std::vector<std::string> lines;
  if (dialogFailed_) lines.insert(lines.end(), {"The folder dialog could not open.", ""});
  lines.insert(lines.end(), {"Choose the folder with the DOS", "Trudgels data files (main.dat...)", "",
                             "Click to open the folder dialog,", "drop the folder (or a file in it) on this window,",
                             "or type or paste its path and press Enter."});
  if (freeDataOffered_) lines.push_back("Press Tab to play the free data set.");
  // The end of a long path is the part being typed, so the front gives way: of 80 bytes the last
  // 69 stay, which with the dots makes 72.
  std::string shown = typed_.size() > kShownPath ? "..." + typed_.substr(typed_.size() - kShownPath + 3) : typed_;
  lines.insert(lines.end(), {"", "> " + shown + "_"});
  return lines;
}

std::string dialogFailedMessage(const std::string& reason, bool freeDataOffered) {
  std::string message = "The folder dialog could not open";
  message += reason.empty() ? "." : ": " + reason + ".";
  message += "\nDrop the data folder (or a file in it) on the window, or type or paste its path and press Enter";
  message += freeDataOffered ? ", or press Tab to play the free data set." : ".";
  return message;
}

}  // namespace quib
