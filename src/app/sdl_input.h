// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL3/SDL_events.h>

#include <optional>
#include <string>

#include "frontend/input_event.h"

namespace quib {

// The frontend's key for an SDL key code; Key::None for keys the game does not know.
Key keyFromSdl(SDL_Keycode key);

// The frontend's event for an SDL event whose coordinates are already in the
// 640 by 400 frame; nothing for events the frontend has no use for.
std::optional<InputEvent> inputFromSdl(const SDL_Event& event);

// The path of a file or folder dropped on the window; nothing for any other event.
std::optional<std::string> droppedPath(const SDL_Event& event);

}  // namespace quib
