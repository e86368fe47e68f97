// SPDX-License-Identifier: GPL-3.0-or-later
// The options screen: how it is reached, what each row changes, what the
// shell is asked, and the cursor options as drawn.

#include "frontend/options_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "frontend_fixture.h"
#include "screen_text.h"

namespace quib::test {
namespace {

// Opens the options screen and works its rows by key and by mouse, then compares the Frontend's
// options, the volumes in its audio and the requests queued for the shell. Window size, full
// screen and the folder choice go out as requests, while the other settings tried here take effect
// inside the Frontend. The last tests set the cursor options directly and look at the drawn
// pixels, in the play screen and in the menu's frame.
class OptionsTest : public FrontendTest {
 protected:
  void SetUp() override {
    // The base class has to run first, as the next line already uses f.
    FrontendTest::SetUp();
    f->units.options.open();
  }
  // Selects a row without pointer or key, so that a case tests nothing but its own key press.
  void onRow(OptionRow row) { f->units.options.row = static_cast<int>(row); }
  void clickOn(const Rect& area) { click(frameX(area), frameY(area)); }
};

TEST_F(OptionsTest, ReachedFromTheMenuByKeyAndSign) {
  f->goToMenu();
  press(Key::O);
  EXPECT_EQ(f->screen, Screen::Options);
  press(Key::Escape);
  EXPECT_EQ(f->screen, Screen::Menu);
  click(500, 250);
  EXPECT_EQ(f->screen, Screen::Options);
  std::vector<uint32_t> frame(640 * 400);
  f->draw(frame.data(), 640);
  // Seven letters of 16 pixels are 112 wide, so the centred title starts at (640 - 112) / 2 = 264.
  EXPECT_TRUE(menuTextAt(*f, (640 - 16 * 7) / 2, 8, "Options"));
}

TEST_F(OptionsTest, EachRowChangesItsSettingAndAsksTheShellForTheWindowAndFolder) {
  using Kind = ShellRequest::Kind;
  struct Case {
    OptionRow row;
    Key key;
    Options expected;
    std::vector<ShellRequest> requests;
  };
  // Starts from the defaults and makes one change, so comparing the whole Options also catches a
  // key that alters a second setting.
  const auto with = [](auto change) {
    Options o;
    change(o);
    return o;
  };
  // The expected values rest on the defaults: scale 2, both volumes 100, the switches off. A
  // volume moves in steps of 10 and stops at 100, and Return on the music row takes it to 0. The
  // tried switches turn with an arrow, Return or Space alike, but the data folder answers to
  // Return and not to Right. A request carries the new value.
  const Case cases[] = {
      {OptionRow::WindowScale, Key::Right, with([](Options& o) { o.windowScale = 3; }), {{Kind::WindowScale, 3}}},
      {OptionRow::WindowScale, Key::Left, with([](Options& o) { o.windowScale = 1; }), {{Kind::WindowScale, 1}}},
      {OptionRow::FullScreen, Key::Return, with([](Options& o) { o.fullScreen = true; }), {{Kind::FullScreen, 1}}},
      {OptionRow::MusicVolume, Key::Left, with([](Options& o) { o.musicVolume = 90; }), {}},
      {OptionRow::MusicVolume, Key::Right, Options{}, {}},
      {OptionRow::MusicVolume, Key::Return, with([](Options& o) { o.musicVolume = 0; }), {}},
      {OptionRow::SfxVolume, Key::Left, with([](Options& o) { o.sfxVolume = 90; }), {}},
      {OptionRow::AssignWhilePaused, Key::Right, with([](Options& o) { o.assignWhilePaused = true; }), {}},
      {OptionRow::CursorSize, Key::Space, with([](Options& o) { o.largeCursor = true; }), {}},
      {OptionRow::CursorOutline, Key::Left, with([](Options& o) { o.outlinedCursor = true; }), {}},
      {OptionRow::Readouts, Key::Return, with([](Options& o) { o.readouts = true; }), {}},
      {OptionRow::DataFolder, Key::Right, Options{}, {}},
      {OptionRow::DataFolder, Key::Return, Options{}, {{Kind::ChooseDataFolder, 0}}},
  };
  for (const Case& c : cases) {
    f->setOptions(Options{});
    onRow(c.row);
    press(c.key);
    SCOPED_TRACE(static_cast<int>(c.row));
    EXPECT_EQ(f->options, c.expected) << "key " << c.key;
    // Taking the requests empties the queue, so what one case asked does not turn up in the next.
    // The exact match also means that setOptions asks for nothing by itself.
    EXPECT_EQ(f->takeRequests(), c.requests) << "key " << c.key;
    EXPECT_EQ(f->audio.musicVolume(), c.expected.musicVolume);
    EXPECT_EQ(f->audio.sfxVolume(), c.expected.sfxVolume);
  }
  f->setOptions(Options{.windowScale = 8});
  onRow(OptionRow::WindowScale);
  press(Key::Right);
  EXPECT_EQ(f->options.windowScale, 8) << "the arrows stop at the ends";
  press(Key::Return);
  EXPECT_EQ(f->options.windowScale, 1) << "Return goes round";
  // Lowers the upper end from 8 to 2. From scale 1 the first Right gives 2 and the second changes
  // nothing, and Return then goes round at 2 instead of 8.
  f->largestWindowScale = 2;
  press(Key::Right);
  press(Key::Right);
  EXPECT_EQ(f->options.windowScale, 2) << "no scale beyond what the display holds";
  press(Key::Return);
  EXPECT_EQ(f->options.windowScale, 1);
}

TEST_F(OptionsTest, ArrowsRowsAndButtonsWorkWithTheMouse) {
  f->setOptions(Options{});
  clickOn(optionArrow(OptionRow::SfxVolume, -1));
  EXPECT_EQ(f->options.sfxVolume, 90);
  // A click on an arrow selects its row as well as changing the value.
  EXPECT_EQ(f->units.options.row, static_cast<int>(OptionRow::SfxVolume));
  clickOn(optionArrow(OptionRow::WindowScale, +1));
  EXPECT_EQ(f->options.windowScale, 3);
  clickOn(optionRowArea(OptionRow::CursorSize));
  EXPECT_TRUE(f->options.largeCursor);
  f->handleEvent(motion(frameX(optionRowArea(OptionRow::FullScreen)), frameY(optionRowArea(OptionRow::FullScreen))));
  EXPECT_EQ(f->units.options.row, static_cast<int>(OptionRow::FullScreen));
  clickOn(optionRowArea(OptionRow::DataFolder));
  const std::vector<ShellRequest> asked = f->takeRequests();
  // The first of the two is the window scale asked for by the arrow above; volume and cursor size
  // ask for nothing.
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked.back().kind, ShellRequest::Kind::ChooseDataFolder);
  press(Key::Down);
  EXPECT_EQ(f->units.options.row, static_cast<int>(OptionRow::DataFolder)) << "the last row";
  press(Key::Up);
  EXPECT_EQ(f->units.options.row, static_cast<int>(OptionRow::Pack));
}

TEST_F(OptionsTest, SetOptionsKeepsValuesInRange) {
  // Out of range values are moved to the nearest end, here 1, 100 and 0, and the audio gets the
  // corrected volume too.
  f->setOptions(Options{.windowScale = -3, .musicVolume = 140, .sfxVolume = -1});
  EXPECT_EQ(f->options.windowScale, 1);
  EXPECT_EQ(f->options.musicVolume, 100);
  EXPECT_EQ(f->options.sfxVolume, 0);
  EXPECT_EQ(f->audio.sfxVolume(), 0);
}

// The play cursor over the panel (where nothing is black): large is twice
// as far out, outlined has black round every pixel of it.
TEST_F(OptionsTest, ThePlayCursorsSizeAndOutline) {
  f->loadLevel(0, 0);
  f->startPlaying();
  send(motion(200, 370));  // (100, 185) in the play screen
  const auto picture = [&](bool large, bool outlined) {
    f->options.largeCursor = large;
    f->options.outlinedCursor = outlined;
    f->units.play.drawPlay();
    // Returns a copy of the screen, so the three pictures can be compared after later drawing has
    // changed lowScreen.
    return f->units.play.lowScreen;
  };
  const Bitmap plain = picture(false, false);
  const Bitmap large = picture(true, false);
  const Bitmap outlined = picture(false, true);
  // The plain arm ends 6 pixels from the middle at 106; the large one ends 12 away, at 112 and,
  // upwards, at 173.
  EXPECT_EQ(plain.at(106, 185), 3);
  EXPECT_NE(plain.at(112, 185), 3);
  EXPECT_EQ(large.at(112, 185), 3);
  EXPECT_EQ(large.at(113, 186), 3) << "two pixels thick";
  EXPECT_EQ(large.at(100, 173), 3);
  // The arms of the cross at (100, 185), and every pixel next to one.
  const auto isArm = [](int x, int y) {
    const int dx = std::abs(x - 100);
    const int dy = std::abs(y - 185);
    // The arms cover distances 2 to 6, so the middle pixel and those directly beside it belong to
    // none.
    return (dy == 0 && dx >= 2 && dx <= 6) || (dx == 0 && dy >= 2 && dy <= 6);
  };
  // Ten pixels each way take in the arms, their edge at distance 7 and some background that has to
  // stay unchanged.
  for (int y = 175; y <= 195; ++y) {
    for (int x = 90; x <= 110; ++x) {
      // True if the pixel or one of its eight neighbours is on an arm, so the arms are tested
      // first below. (107, 185) touches the arm's end and must be black; (108, 185) touches
      // nothing, and neither does the middle, (100, 185).
      bool besideArm = false;
      for (int ny = y - 1; ny <= y + 1; ++ny)
        for (int nx = x - 1; nx <= x + 1; ++nx) besideArm |= isArm(nx, ny);
      if (isArm(x, y)) {
        EXPECT_EQ(outlined.at(x, y), 3) << x << "," << y;
      } else if (besideArm) {
        EXPECT_EQ(outlined.at(x, y), 0) << x << "," << y;
      } else {
        EXPECT_EQ(outlined.at(x, y), plain.at(x, y)) << x << "," << y;
      }
    }
  }
}

TEST_F(OptionsTest, TheLargeMenuCursor) {
  f->goToMenu();
  send(motion(300, 200));
  std::vector<uint32_t> frame(640 * 400);
  const uint32_t light = packRgb(f->menuColors[12]);
  f->draw(frame.data(), 640);
  // The menu cursor is drawn in doubled pixels: 6 become 12, so the arm reaches x 312, and the
  // large one 24, to x 324 and up to y 176.
  EXPECT_EQ(frame[200 * 640 + 312], light);
  EXPECT_NE(frame[200 * 640 + 324], light);
  f->options.largeCursor = true;
  f->draw(frame.data(), 640);
  EXPECT_EQ(frame[200 * 640 + 324], light);
  EXPECT_EQ(frame[(200 - 24) * 640 + 300], light);
}

}  // namespace
}  // namespace quib::test
