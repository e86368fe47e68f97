// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/skill_words.h"

namespace quib {

namespace {

// Puts skills into words from a table indexed by the enum's value, so the table must keep the
// order of Skill, which is also the order of the list.
constexpr const char* kSkillWords[kSkillCount] = {"climber", "floater", "bomber", "blocker",
                                                  "builder", "basher",  "miner",  "digger"};

}  // namespace

const char* skillWord(Skill skill) { return kSkillWords[static_cast<int>(skill)]; }

std::string skillsText(const std::array<int, kSkillCount>& used) {
  std::string out;
  for (int s = 0; s < kSkillCount; ++s) {
    // Skills not used are left out: 0, 3, 0, 0, 1 gives "floater 3, builder 1".
    if (used[static_cast<size_t>(s)] <= 0) continue;
    if (!out.empty()) out += ", ";
    out += skillWord(static_cast<Skill>(s));
    out += ' ';
    out += std::to_string(used[static_cast<size_t>(s)]);
  }
  return out.empty() ? "none" : out;
}

}  // namespace quib
