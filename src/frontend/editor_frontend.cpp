// SPDX-License-Identifier: GPL-3.0-or-later
// What the Frontend does for the level editor.

#include "frontend/frontend.h"

namespace quib {

void Frontend::reloadPack() {
  pack = LevelPack(dataDir);
  titleKnown_.fill(false);
}

}  // namespace quib
