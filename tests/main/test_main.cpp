// SPDX-License-Identifier: GPL-3.0-or-later
// Tests run headless: SDL's offscreen video and dummy audio drivers, unless
// the environment already names others.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  ::setenv("SDL_VIDEO_DRIVER", "offscreen", 0);
  ::setenv("SDL_AUDIO_DRIVER", "dummy", 0);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
