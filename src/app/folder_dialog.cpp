// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/folder_dialog.h"

#include <SDL3/SDL_dialog.h>
#include <SDL3/SDL_error.h>
#include <SDL3/SDL_stdinc.h>

namespace quib {

FolderDialog::FolderDialog() : eventType_(SDL_RegisterEvents(1)) {}

void FolderDialog::open(SDL_Window* parent) {
  if (open_ || eventType_ == 0) return;  // no event number was left to carry the answer
  open_ = true;
  SDL_ShowOpenFolderDialog(onChosen, this, parent, nullptr, false);
}

void FolderDialog::onChosen(void* userData, const char* const* fileList, int /*filter*/) {
  const auto* dialog = static_cast<const FolderDialog*>(userData);
  SDL_Event event{};
  event.type = dialog->eventType_;
  // The event owns a copy of the text; the list is gone once we return.
  // SDL's error text belongs to the thread that failed, which is this one.
  const auto kind = !fileList     ? DialogAnswer::Kind::Failed
                    : fileList[0] ? DialogAnswer::Kind::Chosen
                                  : DialogAnswer::Kind::Cancelled;
  event.user.code = static_cast<Sint32>(kind);
  if (kind == DialogAnswer::Kind::Chosen) event.user.data1 = SDL_strdup(fileList[0]);
  if (kind == DialogAnswer::Kind::Failed) event.user.data1 = SDL_strdup(SDL_GetError());
  if (!SDL_PushEvent(&event)) SDL_free(event.user.data1);
}

std::optional<DialogAnswer> FolderDialog::answer(const SDL_Event& event) {
  if (eventType_ == 0 || event.type != eventType_) return std::nullopt;
  open_ = false;
  char* text = static_cast<char*>(event.user.data1);
  DialogAnswer answer{static_cast<DialogAnswer::Kind>(event.user.code), text ? text : ""};
  SDL_free(text);
  return answer;
}

}  // namespace quib
