/*
 * Supplies the front-end tests with a temporary folder that lasts for the whole run, short
 * builders for input events and a way to reach a level with trudgels in play. The folder is made
 * by a GoogleTest environment that registers itself during static initialisation, so the scratch
 * and preference paths may be used only once the tests are running.
 */
#include "frontend_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "support/free_data.h"

namespace quib::test {

namespace {

// Made before any test runs: a scratch folder with one standing in for the
// preference folder (settings, last.lrp).
class FrontendEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // mkdtemp overwrites the X characters in place, so this must be a writable array.
    char pattern[] = "/tmp/quib-frontend-XXXXXX";
    root = mkdtemp(pattern);
    std::filesystem::create_directories(root + "/pref");
  }
  void TearDown() override {
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing.
    std::filesystem::remove_all(root, ignored);
  }
  std::string root;
};

FrontendEnvironment* environment() {
  // The static registers the environment just once; GoogleTest then owns and deletes it.
  static FrontendEnvironment* env =
      static_cast<FrontendEnvironment*>(::testing::AddGlobalTestEnvironment(new FrontendEnvironment));
  return env;
}

// Registered before main runs the tests.
[[maybe_unused]] const FrontendEnvironment* const kRegistered = environment();

}  // namespace

const std::string& freeDataDir() { return freeDataFolder(); }
const std::string& scratchDir() { return environment()->root; }

// Callers append file names directly, hence the closing slash.
std::string prefDir() { return environment()->root + "/pref/"; }

InputEvent keyDown(Key key, bool repeat) { return keyEvent(InputEvent::Type::KeyDown, key, 0, repeat); }

InputEvent keyUp(Key key) { return keyEvent(InputEvent::Type::KeyUp, key); }

InputEvent buttonDown(float x, float y, MouseButton button, bool touch) {
  return pointerEvent(InputEvent::Type::ButtonDown, x, y, button, touch);
}

InputEvent buttonUp(float x, float y, MouseButton button, bool touch) {
  return pointerEvent(InputEvent::Type::ButtonUp, x, y, button, touch);
}

InputEvent motion(float x, float y, bool touch) {
  return pointerEvent(InputEvent::Type::PointerMove, x, y, MouseButton::Left, touch);
}

InputEvent finger(InputEvent::Type type) { return plainEvent(type); }

void FrontendTest::playWithTrudgels(int rating, int level, int wanted) {
  f->loadLevel(rating, level);
  f->startPlaying();
  // The limit of 2000 updates ends the wait if too few appear.
  for (int i = 0; i < 2000 && static_cast<int>(f->game->trudgels.size()) < wanted; ++i) f->update();
  ASSERT_GE(static_cast<int>(f->game->trudgels.size()), wanted) << "no trudgels came out";
}

}  // namespace quib::test
