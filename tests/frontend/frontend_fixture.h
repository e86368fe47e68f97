// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "frontend/frontend.h"
#include "frontend/menu_draw.h"
#include "support/temp_dir.h"

namespace quib {

// Keys in test messages, by their code.
inline std::ostream& operator<<(std::ostream& out, Key key) { return out << static_cast<int>(key); }

}  // namespace quib

namespace quib::test {

// The free data set, made once per test program.
const std::string& freeDataDir();

// The private scratch folder of the test program, and the preference folder in it.
const std::string& scratchDir();
std::string prefDir();

// A frontend without sound that writes nothing.
inline FrontendSetup silent() { return {.prefDir = {}, .openAudio = false}; }

// Pointer events made from a touch.
constexpr bool kTouch = true;

InputEvent keyDown(Key key, bool repeat = false);
InputEvent keyUp(Key key);
InputEvent buttonDown(float x, float y, MouseButton button = MouseButton::Left, bool touch = false);
InputEvent buttonUp(float x, float y, MouseButton button = MouseButton::Left, bool touch = false);
InputEvent motion(float x, float y, bool touch = false);
InputEvent finger(InputEvent::Type type);

// A frontend on the free data set, silent.
class FrontendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f = std::make_unique<Frontend>(freeDataDir(), 0, 0, FrontendSetup{.prefDir = prefDir(), .openAudio = false});
  }

  bool send(const InputEvent& event) { return f->handleEvent(event); }
  void press(Key key) {
    send(keyDown(key));
    send(keyUp(key));
  }
  void click(float x, float y, MouseButton button = MouseButton::Left) {
    send(buttonDown(x, y, button));
    send(buttonUp(x, y, button));
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) f->update();
  }
  // Starts play of (rating, level) and runs until trudgels are out.
  void playWithTrudgels(int rating, int level, int wanted = 1);
  // The same on "Up and over", the plain walk up a wall, wherever the order puts it.
  void playUpAndOver(int wanted = 1);

  std::unique_ptr<Frontend> f;
};

// The moment the frontends of KeptTest take for now.
constexpr DateTime kNoon{2024, 5, 1, 12, 0, 7};

// A frontend with a preference folder of its own, so that what it keeps
// (progress, replays) starts empty, and its clock at kNoon.
class KeptTest : public ::testing::Test {
 protected:
  void SetUp() override { f = make(); }
  std::unique_ptr<Frontend> make() const;
  std::string pref() const { return dir.path() + "/"; }
  void press(Key key) {
    f->handleEvent(keyDown(key));
    f->handleEvent(keyUp(key));
  }
  void click(float x, float y, MouseButton button = MouseButton::Left) {
    f->handleEvent(buttonDown(x, y, button));
    f->handleEvent(buttonUp(x, y, button));
  }

  TempDir dir;
  std::unique_ptr<Frontend> f;
};

// Plays the level for 30 steps and ends it with Escape.
void endLevelSoon(Frontend& f, int rating, int number);

// Watches the level's solution and takes it over just before its end, so
// that the player passes it.
void passAsThePlayer(Frontend& f, int rating, int number);

// The middle of an area of the 640 by 350 screens, in the frame.
inline float frameX(const Rect& area) { return static_cast<float>(area.x + area.w / 2); }
inline float frameY(const Rect& area) { return static_cast<float>(area.y + area.h / 2 + kMenuBand); }

}  // namespace quib::test
