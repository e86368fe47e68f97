// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

struct SDL_Window;

namespace quib {

// Logs the message and shows it in an error box titled "Quibrant".
void showError(SDL_Window* parent, const std::string& message);

}  // namespace quib
