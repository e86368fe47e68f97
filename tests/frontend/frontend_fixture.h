#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "frontend/frontend.h"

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

  std::unique_ptr<Frontend> f;
};

}  // namespace quib::test
