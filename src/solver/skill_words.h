// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The skills by name, as the kit's reports and the editor's proof write them.

#include <array>
#include <string>

#include "game/anims.h"

namespace quib {

// "climber", "floater", ...
const char* skillWord(Skill skill);

// "climber 1, builder 2", or "none".
std::string skillsText(const std::array<int, kSkillCount>& used);

}  // namespace quib
