// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's sound and rating signs and the credit line's movement.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/texts.h"
#include "frontend_fixture.h"
#include "screen_text.h"

namespace quib::test {
namespace {

// Draws the menu after setting the state it depends on, then looks for the expected pictures or
// text at fixed places in menuScreen. The blinks are cleared before drawing, so that the signs and
// the credit line are compared without them. The credit test sets the menu's frame counter
// directly instead of running the menu, which lets it look at chosen moments of the movement.
class MenuDrawTest : public FrontendTest {
 protected:
  void drawMenu() {
    f->screen = Screen::Menu;
    f->draw(frame.data(), 640);
  }
  // Whether the picture's non-transparent pixels are in the menu screen at (x, y).
  bool shows(const Bitmap& picture, int x, int y) const {
    int drawn = 0;
    for (int py = 0; py < picture.height; ++py) {
      for (int px = 0; px < picture.width; ++px) {
        if (picture.at(px, py) == kTransparent) continue;
        if (f->menuScreen.at(x + px, y + py) != picture.at(px, py)) return false;
        ++drawn;
      }
    }
    // A wholly transparent picture has nothing to compare and would match anywhere, so it counts
    // as not shown.
    return drawn > 0;
  }
  std::vector<uint32_t> frame = std::vector<uint32_t>(640 * 400);
};

TEST_F(MenuDrawTest, SoundSignFollowsTheSwitchesAndRatingSignTheRating) {
  f->units.menu.blinks.clear();
  const MainData& m = f->mainData;
  struct Case {
    bool music, sfx;
    const Bitmap* sign;  // null: neither symbol
  };
  // Music comes first: its symbol stands whenever music is on, and the effects symbol shows only
  // when effects are on alone.
  for (const Case& c : {Case{true, true, &m.musicSymbol}, Case{true, false, &m.musicSymbol},
                        Case{false, true, &m.effectsSymbol}, Case{false, false, nullptr}}) {
    f->audio.musicEnabled = c.music;
    f->audio.sfxEnabled = c.sfx;
    drawMenu();
    EXPECT_EQ(shows(m.musicSymbol, 351, 146), c.sign == &m.musicSymbol) << c.music << c.sfx;
    EXPECT_EQ(shows(m.effectsSymbol, 351, 146), c.sign == &m.effectsSymbol) << c.music << c.sfx;
  }
  for (int rating = 0; rating < 4; ++rating) {
    f->rating = rating;
    drawMenu();
    // The signs are stored in the opposite order to the ratings: rating 0 uses sign 3, rating 3
    // uses sign 0.
    EXPECT_TRUE(shows(m.ratingSigns[static_cast<size_t>(3 - rating)], 486, 145)) << rating;
  }
}

TEST_F(MenuDrawTest, CreditLinesSlideInStandCentredAndSlideOut) {
  f->units.menu.blinks.clear();
  for (int line = 0; line < 8; ++line) {
    const std::string text = kCredits[static_cast<size_t>(line)];
    const int width = 16 * static_cast<int>(text.size());
    const int centre = 48 + (544 - width) / 2;  // centred between the scroller's ends at 48 and 591
    // A line has 600 ticks: 150 to slide in, 300 standing still and 150 to slide out.
    const int start = 600 * line;
    for (int t : {150, 300, 449}) {
      f->units.menu.menuFrame = start + t;
      drawMenu();
      EXPECT_TRUE(menuTextAt(*f, centre, 334, text, 48, 591)) << line << " at tick " << t;
    }
    // Before: coming in from the right; after: leaving to the left.
    f->units.menu.menuFrame = start + 75;
    drawMenu();
    // Half way in from 592 to the centre. Ten letters are 160 wide, so centre is 240 and this
    // gives 592 - 352 * 75 / 150 = 416.
    const int in = 592 - (544 - (centre - 48)) * 75 / 150;
    EXPECT_GT(in, centre);
    EXPECT_TRUE(menuTextAt(*f, in, 334, text, 48, 591)) << line;
    f->units.menu.menuFrame = start + 525;
    drawMenu();
    // Half way to where the text's right end reaches 48. The same ten letters go from 240 towards
    // -112 and are at 64 here.
    const int out = centre - 75 * ((centre - 48) + width) / 150;
    EXPECT_LT(out, centre);
    EXPECT_TRUE(menuTextAt(*f, out, 334, text, 48, 591)) << line;
  }
}

}  // namespace
}  // namespace quib::test
