// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "game/replay.h"
#include "support/free_data.h"

namespace quib::test {

namespace {

// Made before any test runs: a scratch folder with one standing in for the
// preference folder (settings, last.lrp).
class FrontendEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/quib-frontend-XXXXXX";
    root = mkdtemp(pattern);
    std::filesystem::create_directories(root + "/pref");
  }
  void TearDown() override {
    // With an error code, a failed removal does not throw and so cannot upset the end of the test
    // run.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  // Empty until SetUp runs, so scratchDir and prefDir give usable paths only from within tests,
  // not from static initialisers.
  std::string root;
};

// The static registers the environment once, whoever calls first. GoogleTest owns it from then on
// and deletes it, so it must not be deleted here.
FrontendEnvironment* environment() {
  static FrontendEnvironment* env =
      static_cast<FrontendEnvironment*>(::testing::AddGlobalTestEnvironment(new FrontendEnvironment));
  return env;
}

// Registered before main runs the tests.
[[maybe_unused]] const FrontendEnvironment* const kRegistered = environment();

}  // namespace

const std::string& freeDataDir() { return freeDataFolder(); }
const std::string& scratchDir() { return environment()->root; }

// Ends in a slash because callers append file names directly.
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

// The limit of 2000 updates stops a level that releases too few from hanging the run. A failed
// ASSERT returns from this helper only, and the calling test goes on.
void FrontendTest::playWithTrudgels(int rating, int level, int wanted) {
  f->loadLevel(rating, level);
  f->startPlaying();
  for (int i = 0; i < 2000 && static_cast<int>(f->game->trudgels.size()) < wanted; ++i) f->update();
  ASSERT_GE(static_cast<int>(f->game->trudgels.size()), wanted) << "no trudgels came out";
}

void FrontendTest::playUpAndOver(int wanted) {
  const FreeLevel level = freeLevel("Up and over");
  playWithTrudgels(level.rating, level.number, wanted);
}

// Calls on one test share its folder, so a second frontend can check what the first one kept.
std::unique_ptr<Frontend> KeptTest::make() const {
  return std::make_unique<Frontend>(
      freeDataDir(), 0, 0, FrontendSetup{.prefDir = pref(), .openAudio = false, .clock = [] { return kNoon; }});
}

void endLevelSoon(Frontend& f, int rating, int number) {
  f.loadLevel(rating, number);
  f.startPlaying();
  for (int i = 0; i < 30; ++i) f.update();
  f.handleEvent(keyDown(Key::Escape));
  ASSERT_EQ(f.screen, Screen::Result);
}

// Runs the replay until at most two frames remain: with 500 frames, until 498 have run. T must
// come before the replay ends, so that the finish counts as the player's own.
void passAsThePlayer(Frontend& f, int rating, int number) {
  const Replay solution = readSolution(rating, number);
  f.watchReplay(solution);
  while (f.feed->stepsRun() < solution.frames - 2) f.update();
  f.handleEvent(keyDown(Key::T));
  for (int i = 0; i < 100 && f.screen == Screen::Playing; ++i) f.update();
  ASSERT_EQ(f.screen, Screen::Result);
  ASSERT_TRUE(f.result.passed);
}

}  // namespace quib::test
