#include "app/folder_dialog.h"

#include <SDL3/SDL_dialog.h>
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
  // The event owns a copy of the path; the list is gone once we return.
  event.user.data1 = fileList && fileList[0] ? SDL_strdup(fileList[0]) : nullptr;
  if (!SDL_PushEvent(&event)) SDL_free(event.user.data1);
}

std::optional<std::string> FolderDialog::answer(const SDL_Event& event) {
  if (eventType_ == 0 || event.type != eventType_) return std::nullopt;
  open_ = false;
  char* path = static_cast<char*>(event.user.data1);
  std::string folder = path ? path : "";
  SDL_free(path);
  return folder;
}

}  // namespace quib
