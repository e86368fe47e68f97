// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/freedata/main_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quib {
namespace {

// Draws the main pictures once, on first use, and hands the same constant data to the tests, so
// that only the last one pays for a second drawing. The early tests pin down frame counts, sizes
// and value ranges. The later ones put pictures to use as the game does: they cut masks into a
// block of ground while a creature advances, and lay raw pictures over the signs beneath them.
// Helpers shared by the tests decide what counts as ink, how far down a picture reaches and which
// values it may hold.
const MainData& art() {
  static const MainData data = drawMainData();
  return data;
}

// Both 0 and 255 count as blank, because background is 0 in a raw picture and may be 255 in a
// processed one. The tests can then treat both kinds alike.
bool inked(const Bitmap& b, int x, int y) { return b.at(x, y) != kTransparent && b.at(x, y) != 0; }

// Searches from the bottom up and stops at the first inked pixel. The result is -1 for a blank
// picture, so a test for at least 0 asks whether anything is drawn.
int lowestInkedRow(const Bitmap& b) {
  for (int y = b.height - 1; y >= 0; --y)
    for (int x = 0; x < b.width; ++x)
      if (inked(b, x, y)) return y;
  return -1;
}

// Pixel values a picture may hold: `lowest`..`highest`, plus 255 where the
// picture is made transparent by its processing.
void expectValues(const Bitmap& b, int lowest, int highest, bool transparentAllowed, const std::string& what) {
  // The assertion leaves only this helper, not the calling test: a bad picture is reported once,
  // at its first wrong pixel, and the caller goes on to the next.
  for (size_t i = 0; i < b.pixels.size(); ++i) {
    const int v = b.pixels[i];
    if (v == kTransparent && transparentAllowed) continue;
    ASSERT_TRUE(v >= lowest && v <= highest) << what << " pixel " << i << " has value " << v;
  }
}

// The pixel count is checked apart from the width and height, since a buffer that is too short
// would make later reads by row and column run past its end.
void expectSize(const Bitmap& b, int w, int h, const std::string& what) {
  EXPECT_EQ(b.width, w) << what;
  EXPECT_EQ(b.height, h) << what;
  EXPECT_EQ(b.pixels.size(), static_cast<size_t>(w) * h) << what;
}

TEST(MainArt, CreatureSlotsHaveTheirFramesSizesAndPlanes) {
  struct Row {
    int frames, width, height, planes;
  };
  // Rows are matched to slots by position alone, so they must stay in the order of the animation
  // slots.
  const Row kSlots[kAnimCount] = {
      {8, 16, 10, 2},  {1, 16, 10, 2},  {8, 16, 10, 2},  {1, 16, 10, 2},  {16, 16, 14, 3}, {8, 16, 12, 2},
      {8, 16, 12, 2},  {16, 16, 10, 2}, {8, 16, 12, 2},  {8, 16, 12, 2},  {16, 16, 13, 3}, {16, 16, 13, 3},
      {32, 16, 10, 3}, {32, 16, 10, 3}, {24, 16, 13, 3}, {24, 16, 13, 3}, {4, 16, 10, 2},  {4, 16, 10, 2},
      {4, 16, 16, 3},  {4, 16, 16, 3},  {4, 16, 16, 3},  {4, 16, 16, 3},  {16, 16, 10, 2}, {8, 16, 13, 2},
      {14, 16, 14, 4}, {16, 16, 10, 2}, {8, 16, 10, 2},  {8, 16, 10, 2},  {16, 16, 10, 2}, {1, 32, 32, 3},
  };
  for (int slot = 0; slot < kAnimCount; ++slot) {
    const Row& row = kSlots[slot];
    const Frames& frames = art().anims[static_cast<size_t>(slot)];
    ASSERT_EQ(frames.size(), static_cast<size_t>(row.frames)) << "slot " << slot;
    for (size_t f = 0; f < frames.size(); ++f) {
      const std::string what = "slot " + std::to_string(slot) + " frame " + std::to_string(f);
      expectSize(frames[f], row.width, row.height, what);
      // A picture of p planes can hold the values 0 to 2^p - 1: 3 for two planes, 7 for three and
      // 15 for four.
      expectValues(frames[f], 0, (1 << row.planes) - 1, true, what);
      EXPECT_GE(lowestInkedRow(frames[f]), 0) << what << " is empty";
    }
  }
}

TEST(MainArt, OtherListsHaveTheirCountsSizesAndValues) {
  struct Case {
    std::string name;
    std::vector<const Bitmap*> pictures;
    size_t count;
    int width, height, lowest, highest;
    bool transparent;  // processed with Z, so 255 may stand for 0
  };
  const MainData& d = art();
  // Gathers pointers, not copies. The list is taken by reference and belongs to the static data
  // behind art(), so the pointers stay valid for the whole test.
  const auto all = [](const auto& list) {
    std::vector<const Bitmap*> out;
    for (const Bitmap& b : list) out.push_back(&b);
    return out;
  };
  std::vector<Case> cases = {
      {"bash-r mask", all(d.masks[0]), 4, 16, 10, 0, 1, true},
      {"bash-l mask", all(d.masks[1]), 4, 16, 10, 0, 1, true},
      {"mine-r mask", all(d.masks[2]), 2, 16, 13, 0, 1, true},
      {"mine-l mask", all(d.masks[3]), 2, 16, 13, 0, 1, true},
      {"explosion mask", all(d.masks[4]), 1, 16, 22, 0, 1, true},
      {"countdown digits", all(d.countdownDigits), 10, 8, 8, 0, 1, true},
      {"tens digits", all(d.tensDigits), 10, 8, 8, 0, 1, true},
      {"units digits", all(d.unitsDigits), 10, 8, 8, 0, 1, true},
      {"panel", {&d.panel}, 1, 320, 40, 0, 15, false},
      {"panel font", all(d.panelFont), 38, 8, 16, 0, 7, true},
      {"background", {&d.background}, 1, 320, 104, 0, 3, false},
      {"music symbol", {&d.musicSymbol}, 1, 64, 31, 0, 15, false},
      {"effects symbol", {&d.effectsSymbol}, 1, 64, 31, 0, 15, false},
      {"scroller left", all(d.scrollerLeft), 16, 48, 16, 0, 15, true},
      {"scroller right", all(d.scrollerRight), 16, 48, 16, 0, 15, true},
      {"scroller tile", {&d.scrollerTile}, 1, 16, 16, 0, 15, true},
      {"rating signs", all(d.ratingSigns), 4, 72, 27, 0, 15, false},
      {"menu font", all(d.menuFont), 94, 16, 16, 0, 7, true},
  };
  // Every blink animation has the same shape, so the cases are added in a loop. They are opaque: a
  // 255 in one of them is an error.
  for (size_t k = 0; k < d.blinkAnims.size(); ++k)
    cases.push_back({"blink " + std::to_string(k), all(d.blinkAnims[k]), 8, 32, 12, 0, 15, false});
  for (const Case& c : cases) {
    // A wrong count ends the test before any picture of the list is looked at.
    ASSERT_EQ(c.pictures.size(), c.count) << c.name;
    for (size_t i = 0; i < c.pictures.size(); ++i) {
      const std::string what = c.name + " " + std::to_string(i);
      expectSize(*c.pictures[i], c.width, c.height, what);
      expectValues(*c.pictures[i], c.lowest, c.highest, c.transparent, what);
    }
  }
}

// Logo and signs keep only values 8..15; anything from 1 to 7 would vanish.
TEST(MainArt, LogoAndSignsUseOnlyValuesThatShow) {
  const MainData& d = art();
  expectSize(d.logo, 632, 94, "logo");
  std::vector<const Bitmap*> pictures = {&d.logo};
  for (const Bitmap& sign : d.menuSigns) {
    expectSize(sign, 120, 61, "sign");
    pictures.push_back(&sign);
  }
  for (const Bitmap* p : pictures) {
    // More than half of the picture must show. For a sign of 120 by 61, which is 7320 pixels, that
    // means at least 3661.
    const auto shown = std::count_if(p->pixels.begin(), p->pixels.end(), [](uint8_t v) { return v >= 8; });
    EXPECT_GT(shown, static_cast<long>(p->pixels.size() / 2));
    // The value 255 is refused as well: background in these pictures has to be 0. The braces
    // around v make it print as a number, not as a character.
    for (uint8_t v : p->pixels) ASSERT_TRUE(v == 0 || (v >= 8 && v <= 15)) << int{v};
  }
}

// Glyphs that the program cannot tell apart would misread as another number.
TEST(MainArt, DigitsAreDistinctAndSitInTheColumnsTheirHalfUses) {
  const MainData& d = art();
  for (int i = 0; i < 10; ++i) {
    // With j below i each pair is compared once, 45 pairs for each kind of digit.
    for (int j = 0; j < i; ++j) {
      EXPECT_NE(d.countdownDigits[i].pixels, d.countdownDigits[j].pixels) << i << " " << j;
      EXPECT_NE(d.tensDigits[i].pixels, d.tensDigits[j].pixels) << i << " " << j;
      EXPECT_NE(d.unitsDigits[i].pixels, d.unitsDigits[j].pixels) << i << " " << j;
    }
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        // Picks the digit that must be blank in this column: the tens digit in columns 4 to 7, the
        // units digit in columns 0 to 3. Each keeps to its own half, so for 42 the 4 and the 2 can
        // share one cell of 8 by 8 without touching.
        const Bitmap& half = x >= 4 ? d.tensDigits[i] : d.unitsDigits[i];
        EXPECT_FALSE(inked(half, x, y)) << "digit " << i << " column " << x;
      }
    // The check above would also pass for a blank digit, so both halves must have some ink.
    EXPECT_GE(lowestInkedRow(d.tensDigits[i]), 0);
    EXPECT_GE(lowestInkedRow(d.unitsDigits[i]), 0);
  }
  for (const Bitmap& glyph : d.panelFont) EXPECT_GE(lowestInkedRow(glyph), 0);
  for (const Bitmap& glyph : d.menuFont) EXPECT_GE(lowestInkedRow(glyph), 0);
}

// A frame of height h is drawn with its top at y - footY, so a creature that
// stands has its feet on row footY - 1 near column footX, and nothing below.
TEST(MainArt, StandingFramesPutTheFeetOnTheFootRow) {
  struct Case {
    Anim anim;
    int footY;
    int firstFrame, lastFrame;
  };
  // The frame ranges are inclusive and cover only the frames in which the feet are on the foot
  // row. Some animations are therefore listed in part, such as the jump with frame 0 alone.
  const Case kCases[] = {
      {Anim::WalkRight, 10, 0, 7},      {Anim::WalkLeft, 10, 0, 7},      {Anim::JumpRight, 10, 0, 0},
      {Anim::FallRight, 10, 0, 3},      {Anim::ClimbRight, 12, 0, 7},    {Anim::ClimbLeft, 12, 0, 7},
      {Anim::PostClimbRight, 12, 4, 7}, {Anim::PostClimbLeft, 12, 4, 7}, {Anim::BuildRight, 13, 0, 15},
      {Anim::BuildLeft, 13, 0, 15},     {Anim::BashRight, 10, 0, 31},    {Anim::BashLeft, 10, 0, 31},
      {Anim::MineRight, 13, 0, 23},     {Anim::MineLeft, 13, 0, 23},     {Anim::PreFloatRight, 16, 0, 3},
      {Anim::FloatLeft, 16, 0, 3},      {Anim::Exit, 13, 0, 1},          {Anim::Block, 10, 0, 15},
      {Anim::ShrugRight, 10, 0, 7},     {Anim::ShrugLeft, 10, 0, 7},     {Anim::OhNo, 10, 0, 15},
      {Anim::Dig, 12, 0, 15},
  };
  for (const Case& c : kCases) {
    const Frames& frames = art().anims[static_cast<size_t>(c.anim)];
    for (int f = c.firstFrame; f <= c.lastFrame; ++f) {
      const Bitmap& frame = frames[static_cast<size_t>(f)];
      // A walker with footY 10 has its feet on row 9, and a builder with footY 13 on row 12.
      const int footRow = c.footY - 1;
      bool foot = false;
      // Feet may be up to 3 columns either side of column 8, so ink anywhere in columns 5 to 11
      // will do.
      for (int x = 8 - 3; x <= 8 + 3; ++x) foot = foot || inked(frame, x, footRow);
      EXPECT_TRUE(foot) << "slot " << static_cast<int>(c.anim) << " frame " << f;
      // The digger's hands reach into the two rows below its foot.
      if (c.anim != Anim::Dig) {
        // Ink further down would be drawn inside the ground that the creature stands on.
        EXPECT_EQ(lowestInkedRow(frame), footRow) << "slot " << static_cast<int>(c.anim) << " frame " << f;
      }
    }
  }
}

// The builder's frame 9 shows the brick where the game lays it: the foot row,
// columns x..x+5 facing right and x-4..x+1 facing left (x is column 8).
TEST(MainArt, BuilderHoldsTheBrickWhereItIsLaid) {
  // Row 12 is the builder's foot row, and 7 is the value of the brick. The whole row is searched,
  // so a pixel of that value outside the brick also breaks the exact comparison below.
  const auto brickColumns = [](const Bitmap& frame) {
    std::vector<int> columns;
    for (int x = 0; x < frame.width; ++x)
      if (frame.at(x, 12) == 7) columns.push_back(x);
    return columns;
  };
  EXPECT_EQ(brickColumns(art().anims[static_cast<size_t>(Anim::BuildRight)][9]),
            (std::vector<int>{8, 9, 10, 11, 12, 13}));
  // With x at 8, a brick laid to the left covers columns 8 - 4 to 8 + 1, that is 4 to 9.
  EXPECT_EQ(brickColumns(art().anims[static_cast<size_t>(Anim::BuildLeft)][9]), (std::vector<int>{4, 5, 6, 7, 8, 9}));
}

// Terrain as the game cuts it: a mask erases where its pixels are not 255.
struct Ground {
  // The block starts out solid and cuts only take away, so the marks of successive cuts add up.
  Bitmap solid{64, 40, 1};
  // Nothing here clips the mask, so callers must choose positions that keep it inside the 64 by 40
  // block.
  void cut(const Bitmap& mask, int left, int top) {
    for (int y = 0; y < mask.height; ++y)
      for (int x = 0; x < mask.width; ++x)
        if (mask.at(x, y) != kTransparent && mask.at(x, y) != 0) solid.at(left + x, top + y) = kTransparent;
  }
  bool at(int x, int y) const { return solid.at(x, y) != kTransparent; }
};

// A basher erases with frames 0..3 at (x - 8, y - 10) and then walks 5
// pixels; walkers test 7 rows above the foot, so the passage must be clear.
TEST(MainArt, BashMasksLeaveAPassageAsTheBasherAdvances) {
  for (int dir : {1, -1}) {
    const Frames& masks = art().masks[dir > 0 ? 0 : 1];
    Ground ground;
    // Masks are 10 rows high with their top at row 20, so they reach row 29 and the floor on row
    // 30 stays whole.
    const int y = 30, start = 32;
    int x = start;
    // After four swings x has moved 20 pixels, to 52 going right or 12 going left. All the masks
    // are cut at one position before the basher moves on.
    for (int swing = 0; swing < 4; ++swing, x += 5 * dir)
      for (const Bitmap& mask : masks) ground.cut(mask, x - 8, y - 10);
    // Checks the columns already walked, 32 to 51 going right, over rows 23 to 29. The column
    // where the basher now stands is left out, because it has not swung there yet.
    for (int column = start; column != x; column += dir)
      for (int row = y - 7; row < y; ++row) EXPECT_FALSE(ground.at(column, row)) << dir << " " << column << " " << row;
    for (int column = 0; column < 64; ++column) EXPECT_TRUE(ground.at(column, y)) << "floor at " << column;
    // The probe, column 29 going right, lies inside the box of the first masks, so it stays solid
    // only if the masks themselves are blank there.
    EXPECT_TRUE(ground.at(start - 3 * dir, y - 5)) << "nothing is cut behind the basher";
  }
}

// A miner sinks 1 (frame 0), cuts with frame 0 at (x - 8, y - 13) and frame 1
// at (x + dir - 8, y - 12), then steps 2 ahead and 1 down (frame 3) and 2
// ahead (frame 15), falling if its foot pixel is not solid.
TEST(MainArt, MineMasksKeepTheGroundTheMinerStepsOn) {
  for (int dir : {1, -1}) {
    const Frames& masks = art().masks[dir > 0 ? 2 : 3];
    Ground ground;
    int x = 32, y = 16;
    // Several cycles are run because each one cuts into ground that the one before has already
    // changed.
    for (int cycle = 0; cycle < 3; ++cycle) {
      // In the first cycle y becomes 17. The masks then cover rows 4 to 16 and 5 to 17, and the
      // miner's next steps land on row 18, at columns 34 and 36 going right.
      y += 1;
      ground.cut(masks[0], x - 8, y - 13);
      ground.cut(masks[1], x + dir - 8, y - 12);
      EXPECT_FALSE(ground.at(x + 2 * dir, y - 6)) << "the face ahead is cut";
      x += 2 * dir;
      y += 1;
      // A miner without ground here would fall, so the remaining steps would mean nothing and the
      // test stops.
      ASSERT_TRUE(ground.at(x, y)) << dir << " cycle " << cycle << " step 1";
      x += 2 * dir;
      ASSERT_TRUE(ground.at(x, y)) << dir << " cycle " << cycle << " step 2";
    }
  }
}

TEST(MainArt, PanelLeavesTheGamesOwnAreasDark) {
  const Bitmap& panel = art().panel;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 320; ++x) ASSERT_EQ(panel.at(x, y), 0) << "status band " << x << "," << y;
  for (int button = 0; button < 12; ++button) {
    if (button < 10) {
      // Only the first ten buttons have a count. Its cell is 8 by 8 pixels, at columns 52 to 59
      // for button 3, and has to be 0 so that no panel art shows around the digits.
      for (int y = 17; y <= 24; ++y)
        for (int x = 16 * button + 4; x <= 16 * button + 11; ++x)
          ASSERT_EQ(panel.at(x, y), 0) << "digits of " << button;
    }
    int icon = 0;
    // The icon's area starts right below the digit cell and is 12 columns by 14 rows. More than 8
    // coloured pixels in it are taken as an icon.
    for (int y = 25; y <= 38; ++y)
      for (int x = 16 * button + 2; x <= 16 * button + 13; ++x) icon += panel.at(x, y) != 0;
    EXPECT_GT(icon, 8) << "button " << button << " has an icon";
  }
}

// Raw pictures laid over a sign must match it around their drawing, and the
// sign must be opaque beneath them, or a box would show.
TEST(MainArt, OverlaysMatchThePicturesBeneathThem) {
  const MainData& d = art();
  // The position is that of the overlay's top left corner inside the picture beneath, not on the
  // screen.
  struct Site {
    const Bitmap* overlay;
    const Bitmap* under;
    int x, y;
  };
  // Both symbols sit at the same spot of one sign, so either can replace the other. Screen
  // positions are turned into local ones by subtracting the origin of the picture beneath: the
  // first blink lands at (24, 39) in the logo.
  std::vector<Site> sites = {
      {&d.musicSymbol, &d.menuSigns[2], 27, 26},
      {&d.effectsSymbol, &d.menuSigns[2], 27, 26},
      // Blinks as the menu draws them: anims 0..2 over the logo at (8, 10),
      // 3 over the play sign at (68, 120) and 5 over the code sign at (196, 120).
      {&d.blinkAnims[0][0], &d.logo, 32 - 8, 49 - 10},
      {&d.blinkAnims[1][0], &d.logo, 256 - 8, 47 - 10},
      {&d.blinkAnims[2][0], &d.logo, 496 - 8, 40 - 10},
      {&d.blinkAnims[3][0], &d.menuSigns[0], 106 - 68, 132 - 120},
      {&d.blinkAnims[5][0], &d.menuSigns[1], 235 - 196, 132 - 120},
  };
  for (const Bitmap& rating : d.ratingSigns) sites.push_back({&rating, &d.menuSigns[3], 34, 25});
  for (const Site& s : sites) {
    int same = 0;
    for (int y = 0; y < s.overlay->height; ++y)
      for (int x = 0; x < s.overlay->width; ++x) {
        const uint8_t beneath = s.under->at(s.x + x, s.y + y);
        // Values below 8 do not show in the logo and signs, so the picture beneath needs at least
        // 8 at every covered pixel.
        ASSERT_GE(beneath, 8) << "transparent beneath an overlay at " << s.x + x << "," << s.y + y;
        same += s.overlay->at(x, y) == beneath;
        // The outermost pixels must match exactly, or the overlay's rectangle would stand out
        // against the sign.
        const bool border = x == 0 || y == 0 || x == s.overlay->width - 1 || y == s.overlay->height - 1;
        if (border) {
          EXPECT_EQ(s.overlay->at(x, y), beneath) << "edge " << x << "," << y;
        }
      }
    // The inside may differ where the drawing is, but over a third must match. A rating sign of 72
    // by 27 has 1944 pixels, so at least 649 have to be equal.
    EXPECT_GT(same, s.overlay->width * s.overlay->height / 3);
  }
}

TEST(MainArt, EveryRunDrawsTheSamePictures) {
  // This calls the drawing code directly, since art() would only return the stored pictures and
  // compare them with themselves.
  const MainData again = drawMainData();
  const MainData& d = art();
  for (int slot = 0; slot < kAnimCount; ++slot)
    for (size_t f = 0; f < d.anims[slot].size(); ++f) EXPECT_EQ(again.anims[slot][f].pixels, d.anims[slot][f].pixels);
  EXPECT_EQ(again.background.pixels, d.background.pixels);
  EXPECT_EQ(again.logo.pixels, d.logo.pixels);
  EXPECT_EQ(again.panel.pixels, d.panel.pixels);
}

}  // namespace
}  // namespace quib
