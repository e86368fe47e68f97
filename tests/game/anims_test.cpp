// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/anims.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace quib {
namespace {

// Pins the names given to actions and the table that leads from an action and a direction to its
// animation. An AnimSet is built over a MainData, and its entries point at the bitmaps inside that
// data instead of holding copies. The tests therefore create the data first and keep it alive
// beside the set.
TEST(ActionName, SharedNames) {
  EXPECT_STREQ(actionName(Action::Walker), "WALKER");
  EXPECT_STREQ(actionName(Action::Hoisting), "CLIMBER");
  EXPECT_STREQ(actionName(Action::OhNo), "BOMBER");
  EXPECT_STREQ(actionName(Action::Exploding), "BOMBER");
  EXPECT_STREQ(actionName(Action::Shrugging), "SHRUGGING");
}

TEST(AnimSet, TableMatchesSlots) {
  const MainData data = test::gameMainData();
  const AnimSet set(data);
  struct Row {
    Action action;
    size_t frames;
    int footX, footY;
    bool loops;
  };
  const Row rows[] = {
      {Action::Walker, 8, 8, 10, true},      {Action::Jumper, 1, 8, 10, false},   {Action::Digger, 16, 8, 12, true},
      {Action::Climber, 8, 8, 12, true},     {Action::Hoisting, 8, 8, 12, false}, {Action::Builder, 16, 8, 13, true},
      {Action::Basher, 32, 8, 10, true},     {Action::Miner, 24, 8, 13, true},    {Action::Faller, 4, 8, 10, true},
      {Action::Floater, 8, 8, 16, true},     {Action::Frying, 14, 8, 14, false},  {Action::Shrugging, 8, 8, 10, false},
      {Action::Exploding, 1, 16, 25, false},
  };
  for (const Row& row : rows) {
    // Both directions are held to the same row, so left and right may differ in their bitmaps but
    // not in length, foot point or looping.
    for (int dir : {1, -1}) {
      const TrudgelAnim& anim = set.get(row.action, dir);
      SCOPED_TRACE(actionName(row.action));
      EXPECT_EQ(anim.frames.size(), row.frames);
      EXPECT_EQ(anim.footX, row.footX);
      EXPECT_EQ(anim.footY, row.footY);
      EXPECT_EQ(anim.loops, row.loops);
    }
  }
}

TEST(AnimSet, DirectionsAndFloaterFrames) {
  const MainData data = test::gameMainData();
  const AnimSet set(data);
  const int walkRight = static_cast<int>(Anim::WalkRight);
  const int walkLeft = static_cast<int>(Anim::WalkLeft);
  // Direction 0 counts as facing right.
  EXPECT_EQ(set.get(Action::Walker, 0).frames[3], &data.anims[walkRight][3]);
  EXPECT_EQ(set.get(Action::Walker, -1).frames[3], &data.anims[walkLeft][3]);
  const TrudgelAnim& floater = set.get(Action::Floater, -1);
  // The floater's 8 frames join two strips: index 0 is the first PreFloatLeft bitmap and index 4
  // is the first FloatLeft one.
  EXPECT_EQ(floater.frames[0], &data.anims[static_cast<int>(Anim::PreFloatLeft)][0]);
  EXPECT_EQ(floater.frames[4], &data.anims[static_cast<int>(Anim::FloatLeft)][0]);
}

}  // namespace
}  // namespace quib
