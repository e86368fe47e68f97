// SPDX-License-Identifier: GPL-3.0-or-later
// The readouts for precise play, off unless asked for: the hovered trudgel's
// x and facing in the status line, marks over climbers and floaters, the
// level's frame count, the preview's skills; and the hover asked again after
// going back.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frontend_fixture.h"
#include "screen_text.h"

namespace quib::test {
namespace {

// Checks the extra readouts by drawing a frame and looking at its pixels or at text recognised in
// it. The play tests set the game's state directly, redraw, and read the low-resolution screen,
// which shows a change only after a redraw. The preview is drawn into a full-size buffer instead.
// Since the option starts off, the drawing tests look first without it and then with it, which
// shows that the marks come from the readouts.
class ReadoutsTest : public FrontendTest {
 protected:
  PlayScreen& play() { return f->units.play; }
  // Puts the pointer in the middle of the trudgel's selection box.
  void pointAt(const Trudgel& t) {
    // The view is not scrolled here, so the trudgel must already be within it.
    const int cursorX = t.x - t.anim->footX + 6;
    const int cursorY = t.y - t.anim->footY + 6;
    send(motion(static_cast<float>(2 * (cursorX - play().scrollX + 3)), static_cast<float>(2 * (cursorY - 2))));
  }
  void redraw() { play().drawPlay(); }
  uint8_t view(int x, int y) const { return f->units.play.lowScreen.at(x, y); }
};

TEST_F(ReadoutsTest, OffByDefaultAndSwitchedByTheKeyInPlayAndOnThePreview) {
  EXPECT_FALSE(f->options.readouts);
  f->loadLevel(0, 0);
  press(Key::I);
  EXPECT_TRUE(f->options.readouts);
  f->startPlaying();
  press(Key::I);
  EXPECT_FALSE(f->options.readouts);
  EXPECT_EQ(f->screen, Screen::Playing) << "I is no other play key";
}

TEST_F(ReadoutsTest, TheHoveredTrudgelsXAndFacingFollowItsName) {
  playUpAndOver();
  Trudgel& t = f->game->trudgels[0];
  // A newly arrived trudgel is not a walker at once. It gets up to 100 steps, and the assertion
  // after the loop catches one that never becomes one.
  for (int i = 0; i < 100 && t.action != Action::Walker; ++i) steps(1);
  ASSERT_EQ(t.action, Action::Walker);
  pointAt(t);
  ASSERT_EQ(f->game->hovered, 0);
  redraw();
  EXPECT_EQ(panelLine(*f).substr(0, 14), "WALKER 1      ");
  f->options.readouts = true;
  // The arrow's tip: the fourth of its five columns for right, the second for left.
  const std::string name = "WALKER 1 " + std::to_string(t.x);
  // The arrow follows the text at 8 pixels a character: a name of 12 characters puts it at 8 * 12
  // + 1 = 97.
  const int arrowLeft = 8 * static_cast<int>(name.size()) + 1;
  const int tipRow = kPanelTop + 2 + 2 * 2;
  for (const int dir : {+1, -1}) {
    // The direction is set without a step in between, so x and the text in front of the arrow stay
    // as computed.
    t.dir = dir;
    redraw();
    EXPECT_EQ(panelLine(*f).substr(0, name.size() + 1), name + " ") << dir;
    // The bare panel picture supplies the background, so the check does not depend on a fixed
    // colour.
    const uint8_t background = f->mainData.panel.at(arrowLeft + 3, tipRow - kPanelTop);
    EXPECT_NE(view(arrowLeft + (dir > 0 ? 3 : 1), tipRow), background) << dir;
    EXPECT_EQ(view(arrowLeft + (dir > 0 ? 1 : 3), tipRow), background) << dir;
  }
  // A long name gives way to the x: the OUT count keeps its column.
  t.action = Action::Shrugging;
  t.dir = 1;
  redraw();
  std::string line = panelLine(*f);
  // The text is recognised from glyphs, so a zero may come back as the letter O. Both the line and
  // the number get the same replacement before they are compared.
  std::replace(line.begin(), line.end(), '0', 'O');  // the same glyph
  std::string x = std::to_string(t.x);
  std::replace(x.begin(), x.end(), '0', 'O');
  const size_t at = line.find(" 1 " + x);
  ASSERT_NE(at, std::string::npos) << line;
  EXPECT_EQ(line.substr(0, 4), "SHRU") << line;
  // The number begins 3 characters after the match and has to end by column 13. That column is
  // then free for the arrow, and OUT starts at 14.
  EXPECT_LE(at + 3 + x.size(), 13u) << "the arrow's column is before OUT's gap: " << line;
  EXPECT_EQ(line.substr(14, 3), "OUT") << line;
}

TEST_F(ReadoutsTest, ClimbersAndFloatersAreMarkedOverTheirHeads) {
  playUpAndOver(3);
  Trudgel& climber = f->game->trudgels[0];
  Trudgel& floater = f->game->trudgels[1];
  Trudgel& plain = f->game->trudgels[2];
  climber.isClimber = true;
  floater.isFloater = true;
  // The caret has its tip at x - 2 with two pixels below it. The umbrella has two pixels at x + 1
  // and x + 3 with one below between them. They share no pixel, so one cannot be taken for the
  // other.
  const auto marks = [&](const Trudgel& t) {
    const int x = t.x - play().scrollX;
    const int top = t.y - t.anim->footY - 3;
    const bool caret = view(x - 2, top) == 3 && view(x - 3, top + 1) == 3 && view(x - 1, top + 1) == 3;
    const bool umbrella = view(x + 1, top) == 3 && view(x + 3, top) == 3 && view(x + 2, top + 1) == 3;
    return std::pair(caret, umbrella);
  };
  redraw();
  EXPECT_EQ(marks(climber), std::pair(false, false)) << "not without the readouts";
  f->options.readouts = true;
  redraw();
  EXPECT_EQ(marks(climber), std::pair(true, false));
  EXPECT_EQ(marks(floater), std::pair(false, true));
  EXPECT_EQ(marks(plain), std::pair(false, false));
}

TEST_F(ReadoutsTest, TheFrameCountStandsAtTheTopRight) {
  f->startPlaying();
  steps(37);
  const auto shown = [&] {
    redraw();
    const std::string text = "FRAME " + std::to_string(f->game->tickCount);
    // The text is right-aligned with a margin of 4 pixels: FRAME 37 has 8 characters, so it starts
    // at kLowWidth - 68.
    return panelTextAt(*f, kLowWidth - 4 - 8 * static_cast<int>(text.size()), 4, text);
  };
  EXPECT_FALSE(shown());
  f->options.readouts = true;
  EXPECT_TRUE(shown());
  EXPECT_EQ(f->game->tickCount, 37);
}

TEST_F(ReadoutsTest, ThePreviewListsTheEightSkills) {
  f->loadLevel(1, 4);
  const std::array<int, 8>& skills = f->currentLevel.skills;
  const auto listed = [&] {
    std::vector<uint32_t> frame(640 * 400);
    f->draw(frame.data(), 640);
    const Rect rows{0, 290, 640, 50};
    // The first and last skill stand for the row. Names and counts are looked for in different
    // colours.
    return smallTextIn(*f, rows, "CLIMBER", ui::kGrey) && smallTextIn(*f, rows, "DIGGER", ui::kGrey) &&
           smallTextIn(*f, rows, std::to_string(skills[0]), ui::kYellow) &&
           smallTextIn(*f, rows, std::to_string(skills[7]), ui::kYellow);
  };
  EXPECT_FALSE(listed());
  f->options.readouts = true;
  EXPECT_TRUE(listed());
  EXPECT_EQ(drawnMenuLine(*f, 272), "Press mouse button to continue") << "the last line keeps its place";
}

TEST_F(ReadoutsTest, GoingBackAsksWhoIsUnderThePointerNow) {
  playUpAndOver();
  for (int i = 0; i < 20; ++i) {
    // The trudgel moves with each step, so the pointer is set anew every time.
    pointAt(f->game->trudgels[0]);
    steps(1);
  }
  ASSERT_GE(f->game->hovered, 0);
  press(Key::P);
  send(motion(320, 20));  // the sky
  ASSERT_EQ(f->game->hovered, -1);
  press(Key::Backspace);
  // The state gone back to had a trudgel under the pointer. The hover has to come from where the
  // pointer is now, not from that state.
  EXPECT_EQ(f->game->hovered, -1) << "the box and the name of a second ago stayed";
  // Pointer x 320 is 160 on the low screen, and the cursor lies 3 to the left of that.
  EXPECT_EQ(f->game->cursorX, play().scrollX + 160 - 3);
}

}  // namespace
}  // namespace quib::test
