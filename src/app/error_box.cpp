// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/error_box.h"

#include <SDL3/SDL_log.h>
#include <SDL3/SDL_messagebox.h>

namespace quib {

// Logs before showing the box, so the text is recorded even when no box can appear.
void showError(SDL_Window* parent, const std::string& message) {
  SDL_Log("%s", message.c_str());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quibrant", message.c_str(), parent);
}

}  // namespace quib
