// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/anims.h"

#include <initializer_list>

namespace quib {

namespace {

// Indexed by Action, so it must keep the enum's order. Names are not unique: Climber and Hoisting
// share one, as do OhNo and Exploding.
constexpr const char* kActionNames[kActionCount] = {
    "WALKER", "JUMPER",  "DIGGER",    "CLIMBER", "DROWNING", "CLIMBER", "BUILDER",   "BASHER", "MINER",
    "FALLER", "FLOATER", "SPLATTING", "EXITING", "FRYING",   "BLOCKER", "SHRUGGING", "BOMBER", "BOMBER",
};

// Each list holds the slots played as one run of frames; only the floater has two. Actions that
// look alike both ways repeat the same slot, so lookups need no special case.
struct AnimSlots {
  std::initializer_list<Anim> right;
  std::initializer_list<Anim> left;
  bool loops;
};

// Indexed by action.
const AnimSlots kAnims[kActionCount] = {
    {{Anim::WalkRight}, {Anim::WalkLeft}, true},
    {{Anim::JumpRight}, {Anim::JumpLeft}, false},
    {{Anim::Dig}, {Anim::Dig}, true},
    {{Anim::ClimbRight}, {Anim::ClimbLeft}, true},
    {{Anim::Drown}, {Anim::Drown}, false},
    {{Anim::PostClimbRight}, {Anim::PostClimbLeft}, false},
    {{Anim::BuildRight}, {Anim::BuildLeft}, true},
    {{Anim::BashRight}, {Anim::BashLeft}, true},
    {{Anim::MineRight}, {Anim::MineLeft}, true},
    {{Anim::FallRight}, {Anim::FallLeft}, true},
    {{Anim::PreFloatRight, Anim::FloatRight}, {Anim::PreFloatLeft, Anim::FloatLeft}, true},
    {{Anim::Splat}, {Anim::Splat}, false},
    {{Anim::Exit}, {Anim::Exit}, false},
    {{Anim::Burn}, {Anim::Burn}, false},
    {{Anim::Block}, {Anim::Block}, true},
    {{Anim::ShrugRight}, {Anim::ShrugLeft}, false},
    {{Anim::OhNo}, {Anim::OhNo}, false},
    {{Anim::Explosion}, {Anim::Explosion}, false},
};

// Stores pointers to the frames, not copies, so mainData must outlive the result and keep its
// bitmaps in place. The slot list must not be empty.
TrudgelAnim makeAnim(const MainData& mainData, std::initializer_list<Anim> slots, bool loops) {
  TrudgelAnim anim;
  for (Anim slot : slots)
    for (const Bitmap& frame : mainData.anims[static_cast<int>(slot)]) anim.frames.push_back(&frame);
  // The first slot alone sets the foot, even for the floater's joined run: a frame 16 wide and 10
  // high gives footX 8 and footY 10.
  const AnimSpec& first = animSpec(*slots.begin());
  anim.footX = first.width / 2;
  anim.footY = first.height;
  anim.loops = loops;
  return anim;
}

}  // namespace

const char* actionName(Action action) { return kActionNames[static_cast<int>(action)]; }

// Games keep pointers into this table (Game::setAnim), so the set must stay alive and in place
// while they run.
AnimSet::AnimSet(const MainData& mainData) {
  for (int action = 0; action < kActionCount; ++action) {
    const AnimSlots& slots = kAnims[action];
    table[action][0] = makeAnim(mainData, slots.right, slots.loops);
    table[action][1] = makeAnim(mainData, slots.left, slots.loops);
  }
  // Quirk: fixed foot heights, not their frames': the digger's frames reach
  // below its foot, the explosion is centred on it.
  for (TrudgelAnim& anim : table[static_cast<int>(Action::Digger)]) anim.footY = 12;
  // Covers both directions, and has to follow the loop above, which would overwrite the value with
  // the frame height.
  for (TrudgelAnim& anim : table[static_cast<int>(Action::Exploding)]) anim.footY = 25;
}

}  // namespace quib
