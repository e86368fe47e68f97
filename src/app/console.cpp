// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/console.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdio>
#endif

namespace quib {

// Leaves a usable output handle alone and gives up quietly when the parent has no console to
// attach.
void useParentConsole() {
#ifdef _WIN32
  const HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
  if (out != nullptr && out != INVALID_HANDLE_VALUE) return;
  if (!::AttachConsole(ATTACH_PARENT_PROCESS)) return;
  // Attaching does not redirect the C streams, so each is reopened on the console.
  std::freopen("CONOUT$", "w", stdout);
  std::freopen("CONOUT$", "w", stderr);
#endif
}

}  // namespace quib
