// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quib {

// The sound effects the game raises (and the frontend's selection click), each
// by the effect number the sound driver plays for it. A trap's sound is not
// here: its description in the graphic set names its own number.
enum SoundCue : int {
  CueSkillSelect = 1,  // another skill is selected on the panel
  CueHatchesOpen = 2,  // the entrances open
  CueReady = 3,        // 20 ticks before the entrances open
  CueSkillGiven = 4,   // a skill was assigned
  CueOhNo = 5,         // a bomber's fuse ran out
  CueSplat = 8,        // a trudgel lands from too high
  CueSteel = 10,       // a digger, basher or miner hits steel
  CueExplosion = 12,   // a bomber blows up
  CueFire = 13,        // a trudgel steps into fire
  CueExit = 16,        // a trudgel enters an exit
  CueWater = 17,       // a trudgel falls into water
  CueWarning = 18,     // a builder's last bricks; a basher or miner refused at steel
};

}  // namespace quib
