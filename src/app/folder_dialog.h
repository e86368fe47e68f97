// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL3/SDL_events.h>

#include <optional>
#include <string>

struct SDL_Window;

namespace quib {

// What the folder dialog answered.
struct DialogAnswer {
  enum class Kind { Chosen, Cancelled, Failed };
  Kind kind = Kind::Cancelled;
  std::string text;  // the folder chosen, or why the dialog failed
  bool operator==(const DialogAnswer&) const = default;
};

// The folder dialog. Some of SDL's dialog backends answer on a thread of
// their own, so the answer travels to the main thread as an event.
class FolderDialog {
 public:
  FolderDialog();

  // Opens the dialog unless one is open already.
  void open(SDL_Window* parent);
  bool isOpen() const { return open_; }

  // The dialog's completion callback, safe on any thread: posts the answer.
  // SDL gives no list when the dialog failed, an empty one when the player
  // cancelled.
  static void onChosen(void* userData, const char* const* fileList, int filter);

  // Main thread: for the dialog's answer event, closes the dialog and gives
  // its answer; nothing for any other event.
  std::optional<DialogAnswer> answer(const SDL_Event& event);

 private:
  Uint32 eventType_;  // SDL numbers user events without being initialised
  bool open_ = false;
};

}  // namespace quib
