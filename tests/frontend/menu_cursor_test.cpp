// SPDX-License-Identifier: GPL-3.0-or-later
// The cross on the screens other than play: light with a black edge, drawn
// where the pointer is, over the bands too; not before the pointer shows
// itself, not after it left the window, not for touch.

#include <gtest/gtest.h>

#include <vector>

#include "frontend_fixture.h"

namespace quib::test {
namespace {

class MenuCursorTest : public FrontendTest {
 protected:
  std::vector<uint32_t> frame() {
    std::vector<uint32_t> pixels(640 * 400);
    f->draw(pixels.data(), 640);
    return pixels;
  }
  static uint32_t at(const std::vector<uint32_t>& pixels, int x, int y) {
    return pixels.at(static_cast<size_t>(y * 640 + x));
  }
};

TEST_F(MenuCursorTest, DrawnOnEveryOtherScreen) {
  const uint32_t light = packRgb(f->menuColors[12]);
  const uint32_t black = packRgb(f->menuColors[0]);
  f->result.total = 10;
  for (Screen s :
       {Screen::Menu, Screen::Code, Screen::Help, Screen::Preview, Screen::Result, Screen::Levels, Screen::Replays}) {
    SCOPED_TRACE(static_cast<int>(s));
    f->screen = s;
    std::vector<uint32_t> none = frame();
    // The level and replay screens also mark what is under the pointer: the
    // frame to compare with is then the one the pointer has just left.
    const bool marksHover = s == Screen::Levels || s == Screen::Replays;
    const auto pointAt = [&](float x, float y, bool touch) {
      send(motion(x, y, touch));
      if (!marksHover) return;
      send(plainEvent(InputEvent::Type::PointerLeave));
      none = frame();
      send(motion(x, y, touch));
    };
    for (auto [x, y] : {std::pair{101, 201}, std::pair{320, 20}, std::pair{636, 396}}) {
      pointAt(static_cast<float>(x), static_cast<float>(y), false);
      const std::vector<uint32_t> shown = frame();
      const int cx = x / 2 * 2;
      const int cy = y / 2 * 2;
      for (int k = 2; k <= 6; ++k) {
        // One pixel of each arm's doubled pixels, where it lies inside the frame.
        for (auto [px, py] : {std::pair{cx - 2 * k, cy + 1}, std::pair{cx + 2 * k + 1, cy}, std::pair{cx, cy - 2 * k},
                              std::pair{cx + 1, cy + 2 * k + 1}}) {
          if (px < 640 && py >= 0 && py < 400) {
            EXPECT_EQ(at(shown, px, py), light) << px << "," << py;
          }
        }
      }
      EXPECT_EQ(at(shown, cx - 8, cy - 1), black) << "edge above the arm";
      EXPECT_EQ(at(shown, cx - 8, cy + 2), black) << "edge below the arm";
      EXPECT_EQ(at(shown, cx - 13, cy), black) << "edge at the arm's end";
      EXPECT_EQ(at(shown, cx, cy), at(none, cx, cy)) << "the middle stays free";
      EXPECT_EQ(at(shown, cx - 16, cy - 16), at(none, cx - 16, cy - 16));
    }
    send(plainEvent(InputEvent::Type::PointerLeave));
    EXPECT_EQ(frame(), none) << "the pointer left the window";
    pointAt(300, 200, kTouch);
    EXPECT_EQ(frame(), none) << "touch input";
    send(plainEvent(InputEvent::Type::PointerLeave));
  }
}

}  // namespace
}  // namespace quib::test
