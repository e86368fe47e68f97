// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/maindata.h"

namespace quib {

enum class Action : uint8_t {
  Walker,
  Jumper,
  Digger,
  Climber,
  Drowning,
  Hoisting,
  Builder,
  Basher,
  Miner,
  Faller,
  Floater,
  Splatting,
  Exiting,
  Frying,
  Blocker,
  Shrugging,
  OhNo,
  Exploding,
};
constexpr int kActionCount = 18;

enum class Skill : int { Climber, Floater, Bomber, Blocker, Builder, Basher, Miner, Digger };
constexpr int kSkillCount = 8;

// The name the control panel shows for an action.
const char* actionName(Action action);

// One action's animation in one direction; frames live in MainData.
struct TrudgelAnim {
  std::vector<const Bitmap*> frames;
  int32_t footX = 8;
  int32_t footY = 10;
  bool loops = true;
};

// Per action, index 0 facing right (dir >= 0) and 1 facing left.
class AnimSet {
 public:
  explicit AnimSet(const MainData& mainData);

  const TrudgelAnim& get(Action action, int dir) const { return table[static_cast<int>(action)][dir < 0 ? 1 : 0]; }

  std::array<std::array<TrudgelAnim, 2>, kActionCount> table;
};

}  // namespace quib
