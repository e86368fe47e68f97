// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quib {

// What the player sets on the options screen. The shell keeps it in the
// settings and hands it to the frontend at start.
struct Options {
  int windowScale = 2;  // the window is 640 x scale by 400 x scale
  bool fullScreen = false;
  int musicVolume = 100;  // percent
  int sfxVolume = 100;
  bool assignWhilePaused = false;  // a click gives a trudgel its skill while paused too
  bool largeCursor = false;        // the cursor at twice its size
  bool outlinedCursor = false;     // the play cursor with a dark edge
  // Readouts for precise play: the hovered trudgel's x and facing, marks on
  // climbers and floaters, the level's frame count, the preview's skills.
  bool readouts = false;
  bool operator==(const Options&) const = default;
};

// The scales the options screen offers.
constexpr int kMinOptionScale = 1;
constexpr int kMaxOptionScale = 8;

// What the frontend asks of the platform's shell, which takes the requests
// after every event and step (Frontend::takeRequests) and carries them out.
struct ShellRequest {
  enum class Kind {
    WindowScale,       // `value`: the new scale
    FullScreen,        // `value`: 1 on, 0 off
    ChooseDataFolder,  // open the folder dialog; a valid folder chosen restarts the game on it
    PlayFolder,        // `folder`: restart the game on it (a pack); the session does it, not the shells
  };
  Kind kind = Kind::WindowScale;
  int value = 0;
  std::string folder = {};
  bool operator==(const ShellRequest&) const = default;
};

}  // namespace quib
