// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>
#include <filesystem>
#include <random>
#include <vector>

#include "data/files.h"
#include "data/levelpack.h"
#include "frontend/guarded.h"
#include "frontend_fixture.h"

namespace quib::test {
namespace {

namespace fs = std::filesystem;

// A copy of the free data set whose graphic set of one level (not level 1 of
// the first rating) is damaged.
struct DamagedData {
  std::string dir;
  int rating = -1;
  // Stays -1 when no level uses another graphic set. Nothing is damaged then, and the caller has
  // to skip its test.
  int level = -1;
};

// Looks through the first rating for the first level whose graphic set differs from level 0's,
// then cuts that set's file to a third of its length. Level 0 and all levels before the one
// returned keep an intact set.
DamagedData damagedGraphicSet() {
  DamagedData d;
  d.dir = scratchDir() + "/damaged";
  // The directory must be gone first, since fs::copy without an overwrite option fails on files
  // that already exist.
  fs::remove_all(d.dir);
  fs::copy(freeDataDir(), d.dir, fs::copy_options::recursive);
  const LevelPack pack(d.dir);
  const int first = pack.level(0, 0).graphicSetNumber;
  for (int n = 1; n < 30 && d.level < 0; ++n) {
    if (pack.level(0, n).graphicSetNumber != first) d.level = n;
  }
  if (d.level < 0) return d;
  d.rating = 0;
  const std::string file = joinPath(d.dir, "vgagr" + std::to_string(pack.level(0, d.level).graphicSetNumber) + ".dat");
  Bytes bytes = readFile(file);
  bytes.resize(bytes.size() / 3);
  writeFile(file, bytes);
  return d;
}

TEST(FrontendErrors, ALevelThatCannotLoadReportsAndReturnsToTheMenu) {
  const DamagedData d = damagedGraphicSet();
  if (d.level < 0) GTEST_SKIP() << "every level of the first rating shares one graphic set";
  // Starts one level before the damaged one. That level shares level 0's intact set: if level 3 is
  // the first with another set, the frontend starts on 2.
  Frontend f(d.dir, 0, d.level - 1, silent());
  f.menuSelect(0);
  ASSERT_EQ(f.screen, Screen::Preview);
  std::vector<std::string> reported;
  // Right steps from the preview to the damaged level, whose loading throws. runGuarded turns the
  // exception into one message and a false result, and the frontend ends up on the menu.
  const bool ok = runGuarded(
      f, [&] { f.handleEvent(keyDown(Key::Right)); }, [&](const std::string& message) { reported.push_back(message); });
  EXPECT_FALSE(ok);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_FALSE(reported[0].empty());
  EXPECT_EQ(f.screen, Screen::Menu);
  EXPECT_EQ(f.levelNumber, d.level - 1) << "the selection stays on the level that loaded";
  // The frontend goes on working: the previous level still plays.
  EXPECT_TRUE(runGuarded(
      f,
      [&] {
        f.menuSelect(0);
        f.startPlaying();
      },
      [](const std::string&) {}));
  EXPECT_EQ(f.screen, Screen::Playing);
  std::vector<uint32_t> frame(640 * 400);
  f.draw(frame.data(), 640);
}

TEST(FrontendErrors, DamagedMainDataFailsConstructionWithTheLoadersMessage) {
  const std::string dir = scratchDir() + "/badmain";
  fs::remove_all(dir);
  fs::copy(freeDataDir(), dir, fs::copy_options::recursive);
  const std::string file = joinPath(dir, "main.dat");
  Bytes bytes = readFile(file);
  bytes.resize(bytes.size() / 2);
  writeFile(file, bytes);
  // Here the exception leaves the constructor, since there is no frontend yet that could fall back
  // to its menu.
  EXPECT_THROW(Frontend(dir, 0, 0, silent()), std::runtime_error);
}

// Random keys, clicks, motions and touches in every screen: nothing crashes,
// and the state the settings are made of stays in range.
TEST_F(FrontendTest, RandomInputNeverBreaksTheState) {
  // The fixed seed gives the same numbers on each run, so a failure can be repeated with the same
  // build.
  std::mt19937 random(1234);
  const std::vector<Key> keys{
      Key::Return, Key::Space,    Key::Escape, Key::Backspace, Key::Left,   Key::Right, Key::Up,   Key::Down,
      Key::PageUp, Key::PageDown, Key::F1,     Key::F2,        Key::F3,     Key::F4,    Key::F5,   Key::F10,
      Key::F11,    Key::F12,      Key::Minus,  Key::Plus,      Key::Equals, Key::Grave, Key::Num1, Key::Num8,
      Key::Num9,   Key::A,        Key::F,      Key::M,         Key::P,      Key::X,     Key::Z,    Key::Pause,
      Key::Tab,    Key::Period,   Key::Comma,  Key::R,         Key::S,      Key::T,     Key::L,    Key::O,
      Key::Delete, Key::D,        Key::Y,      Key::N,         Key::Home,   Key::End};
  // Values far outside the screen, on both sides of its right edge, and not finite at all. NaN and
  // infinity have no defined conversion to int, so they must be bounded before one.
  const std::vector<float> odd{-1e9f, -5.0f, 0.0f, 639.9f, 640.0f, 2e9f, NAN, INFINITY};
  std::vector<uint32_t> frame(640 * 400);
  // One counter for each Screen value, indexed by the enum. A new screen needs a larger array, or
  // the count below writes past its end.
  std::array<int, 9> seen{};
  for (int i = 0; i < 20000; ++i) {
    const int kind = static_cast<int>(random() % 12);
    // About one coordinate in twenty is an odd one; the others are whole pixels within the 640 by
    // 400 window.
    const float x = random() % 20 == 0 ? odd[random() % odd.size()] : static_cast<float>(random() % 640);
    const float y = random() % 20 == 0 ? odd[random() % odd.size()] : static_cast<float>(random() % 400);
    const bool touch = random() % 4 == 0;
    const auto button = static_cast<MouseButton>(1 + random() % 3);
    InputEvent e;
    switch (kind) {
      case 0:
      case 1:
      case 2:
        e = keyDown(keys[random() % keys.size()], random() % 5 == 0);
        // One key press in eight gets a random mix of the three lowest modifier bits, which may
        // also be none.
        e.mods = static_cast<uint8_t>(random() % 8 == 0 ? random() % 8 : 0);
        break;
      case 3:
        e = keyUp(keys[random() % keys.size()]);
        break;
      case 4:
      case 5:
        e = motion(x, y, touch);
        break;
      case 6:
        e = buttonDown(x, y, button, touch);
        break;
      case 7:
        e = buttonUp(x, y, button, touch);
        break;
      case 8:
        e = finger(random() % 2 ? InputEvent::Type::FingerDown : InputEvent::Type::FingerUp);
        break;
      case 9:
        e = plainEvent(random() % 2 ? InputEvent::Type::PointerLeave : InputEvent::Type::PointerEnter);
        break;
      // Kinds 10 and 11. Besides turning the wheel, they run 0 to 7 steps, so that the game moves
      // on between inputs.
      default:
        e = plainEvent(InputEvent::Type::Wheel);
        e.wheel = random() % 2 ? 1.0f : -1.0f;
        steps(static_cast<int>(random() % 8));
        break;
    }
    // A request to quit is cleared, so the remaining inputs still reach a running frontend.
    if (!send(e)) f->quitRequested = false;
    // Return is only one of 46 keys, so a complete code would seldom be entered by chance. This
    // enters it one time in three.
    if (f->screen == Screen::Code && f->units.code.typedCode.size() == 10 && random() % 3 == 0)
      send(keyDown(Key::Return));
    ++seen[static_cast<int>(f->screen)];
    ASSERT_GE(f->rating, 0);
    ASSERT_LE(f->rating, 3);
    ASSERT_GE(f->levelNumber, 0);
    ASSERT_LE(f->levelNumber, 29);
    ASSERT_GE(f->units.play.scrollX, 0);
    ASSERT_LE(f->units.play.scrollX, 1280);
    ASSERT_LE(f->units.code.typedCode.size(), 10u);
    ASSERT_TRUE(f->mouseX >= 0 && f->mouseX <= 639 && f->mouseY >= 0 && f->mouseY <= 399);
    // The result screen's game stays while its replays are looked at.
    const bool resultBehind = f->screen == Screen::Replays && f->units.replays.returnTo == Screen::Result;
    ASSERT_EQ(f->game != nullptr, f->screen == Screen::Playing || f->screen == Screen::Result || resultBehind);
    ASSERT_EQ(f->timeline != nullptr, f->game != nullptr);
    // Draws 207 times in the 20000 inputs, on whatever state they have led to.
    if (i % 97 == 0) f->draw(frame.data(), 640);
  }
  // Without this the range checks could pass while some screens were never visited.
  for (size_t s = 0; s < seen.size(); ++s) EXPECT_GT(seen[s], 0) << "screen " << s << " never reached";
}

}  // namespace
}  // namespace quib::test
