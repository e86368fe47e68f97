#pragma once

#include <SDL3/SDL_events.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frontend/frontend.h"

namespace quib::test {

// The free data set, made once per test program.
const std::string& freeDataDir();

// The private HOME of the test program; SDL's preference folder lies below it.
const std::string& scratchDir();
std::string prefDir();

SDL_Event keyDown(SDL_Keycode key, bool repeat = false);
SDL_Event keyUp(SDL_Keycode key);
SDL_Event buttonDown(float x, float y, Uint8 button = SDL_BUTTON_LEFT, SDL_MouseID which = 1);
SDL_Event buttonUp(float x, float y, Uint8 button = SDL_BUTTON_LEFT, SDL_MouseID which = 1);
SDL_Event motion(float x, float y, SDL_MouseID which = 1);
SDL_Event finger(SDL_EventType type);

// A frontend on the free data set, silent.
class FrontendTest : public ::testing::Test {
 protected:
  void SetUp() override { f = std::make_unique<Frontend>(freeDataDir(), 0, 0, false); }

  bool send(const SDL_Event& event) { return f->handleEvent(event); }
  void press(SDL_Keycode key) {
    send(keyDown(key));
    send(keyUp(key));
  }
  void click(float x, float y, Uint8 button = SDL_BUTTON_LEFT) {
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
