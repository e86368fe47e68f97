#include "frontend_fixture.h"

#include <SDL3/SDL.h>

#include <cstdlib>
#include <filesystem>

#include "kit/freedata/make_data.h"

namespace quib::test {

namespace {

// Made before any test runs: a scratch HOME so that SDL's preference folder
// (settings, last.lrp) never touches the user's own, and the free data set.
class FrontendEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    char pattern[] = "/tmp/quib-frontend-XXXXXX";
    root = mkdtemp(pattern);
    setenv("HOME", root.c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "/share").c_str(), 1);
    setenv("SDL_AUDIO_DRIVER", "dummy", 0);
    setenv("SDL_VIDEO_DRIVER", "offscreen", 0);
    data = root + "/data";
    makeFreeData(data);
    SDL_Init(SDL_INIT_AUDIO);
  }
  void TearDown() override {
    SDL_Quit();
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  std::string root;
  std::string data;
};

FrontendEnvironment* environment() {
  static FrontendEnvironment* env =
      static_cast<FrontendEnvironment*>(::testing::AddGlobalTestEnvironment(new FrontendEnvironment));
  return env;
}

// Registered before main runs the tests.
[[maybe_unused]] const FrontendEnvironment* const kRegistered = environment();

}  // namespace

const std::string& freeDataDir() { return environment()->data; }
const std::string& scratchDir() { return environment()->root; }

std::string prefDir() {
  char* pref = SDL_GetPrefPath("quibrant", "quibrant");
  std::string path = pref ? pref : "";
  SDL_free(pref);
  return path;
}

SDL_Event keyDown(SDL_Keycode key, bool repeat) {
  SDL_Event e{};
  e.type = SDL_EVENT_KEY_DOWN;
  e.key.key = key;
  e.key.down = true;
  e.key.repeat = repeat;
  return e;
}

SDL_Event keyUp(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_EVENT_KEY_UP;
  e.key.key = key;
  return e;
}

namespace {
SDL_Event button(SDL_EventType type, float x, float y, Uint8 which, SDL_MouseID mouse) {
  SDL_Event e{};
  e.type = type;
  e.button.button = which;
  e.button.which = mouse;
  e.button.x = x;
  e.button.y = y;
  e.button.down = type == SDL_EVENT_MOUSE_BUTTON_DOWN;
  return e;
}
}  // namespace

SDL_Event buttonDown(float x, float y, Uint8 which, SDL_MouseID mouse) {
  return button(SDL_EVENT_MOUSE_BUTTON_DOWN, x, y, which, mouse);
}

SDL_Event buttonUp(float x, float y, Uint8 which, SDL_MouseID mouse) {
  return button(SDL_EVENT_MOUSE_BUTTON_UP, x, y, which, mouse);
}

SDL_Event motion(float x, float y, SDL_MouseID which) {
  SDL_Event e{};
  e.type = SDL_EVENT_MOUSE_MOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event finger(SDL_EventType type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

void FrontendTest::playWithTrudgels(int rating, int level, int wanted) {
  f->loadLevel(rating, level);
  f->startPlaying();
  for (int i = 0; i < 2000 && static_cast<int>(f->game->trudgels.size()) < wanted; ++i) f->update();
  ASSERT_GE(static_cast<int>(f->game->trudgels.size()), wanted) << "no trudgels came out";
}

}  // namespace quib::test
