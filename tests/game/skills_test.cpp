// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "support/game_fixture.h"

namespace quib {
namespace {

using test::Floor;
using test::placeTrudgel;

// Covers how the cursor picks a trudgel and how a skill is given to it. Setting the cursor runs
// the selection at once and leaves its result in the game, and assigning a skill then acts on the
// trudgels under that cursor, so trudgels have to be placed before the cursor is set. A success
// costs one from the skill's counter, which starts at 10 here, while a refusal must leave counter
// and trudgel alone. Both cursor moves and attempts are written to the event log that replays are
// made from.
TEST(Selection, PrefersBusyUnlessAskedForWalkers) {
  Floor f;
  placeTrudgel(*f.game, 200, 100);
  placeTrudgel(*f.game, 201, 100, Action::Basher);
  placeTrudgel(*f.game, 202, 100);
  f.game->setCursor(198, 95, false);
  EXPECT_EQ(f.game->hovered, 1);
  EXPECT_EQ(f.game->hoveredCount, 3);
  f.game->setCursor(198, 95, true);
  EXPECT_EQ(f.game->hovered, 2);  // the last free one
  int chosen = 0, freeIndex = 0, count = 0;
  // Called directly, the hit test returns the same choice through its arguments as setCursor
  // stored.
  f.game->hitTest(chosen, freeIndex, count);
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(freeIndex, 2);
  EXPECT_EQ(count, 3);
}

TEST(Selection, BoxIsThirteenPixelsFromSpriteCorner) {
  Floor f;
  placeTrudgel(*f.game, 200, 100);  // box 192..204, 90..102
  struct Case {
    int x, y;
    bool hit;
  };
  // The walker's foot point is 8,10, so its sprite corner is at 192,90 and the box ends 12 pixels
  // further, at 204,102, both ends included.
  const Case cases[] = {{192, 90, true}, {204, 102, true}, {191, 95, false}, {205, 95, false}, {198, 103, false}};
  for (const Case& c : cases) {
    f.game->setCursor(c.x, c.y, false);
    EXPECT_EQ(f.game->hoveredCount, c.hit ? 1 : 0) << c.x << "," << c.y;
  }
}

TEST(Selection, PreferWalkersFallsBackToLastSelected) {
  Floor f;
  placeTrudgel(*f.game, 500, 100);
  placeTrudgel(*f.game, 200, 100, Action::Blocker);
  f.game->setCursor(498, 95, false);
  EXPECT_EQ(f.game->lastSelected, 0);
  f.game->setCursor(198, 95, true);
  EXPECT_EQ(f.game->hovered, -1);
  EXPECT_EQ(f.game->hoveredCount, 1);
  // The cursor is over a blocker, which is not free, so nothing is hovered. With a count of 1 the
  // skill still goes to the last selected trudgel, far away at x 500; with a count of 0, as below,
  // it is refused.
  EXPECT_TRUE(f.game->assignSkill(Skill::Climber));
  EXPECT_TRUE(f.game->trudgels[0].isClimber);
  f.game->setCursor(800, 95, true);
  EXPECT_FALSE(f.game->assignSkill(Skill::Floater));  // nobody under the cursor
}

// Every single bit of a faller's history: those of 0x8B90 make it busy, so
// it is chosen over the walker beside it; those of 0x0103 refuse it a floater.
TEST(Selection, HistoryBitsDecideBusyAndAbilities) {
  for (int bit = 0; bit < 16; ++bit) {
    const auto history = static_cast<uint16_t>(1 << bit);
    Floor f;
    placeTrudgel(*f.game, 200, 100, Action::Faller).priorActions = history;
    placeTrudgel(*f.game, 200, 100);
    f.game->setCursor(198, 95, false);
    // The mask holds bits 4, 7, 8, 9, 11 and 15. For those the faller at index 0 wins; for the
    // rest the walker at index 1 does.
    EXPECT_EQ(f.game->hovered, (history & 0x8B90) != 0 ? 0 : 1) << "bit " << bit;

    // A second floor with the faller alone keeps the walker from receiving the floater in its
    // place. Bits 0, 1 and 8 refuse it.
    Floor alone;
    placeTrudgel(*alone.game, 200, 100, Action::Faller).priorActions = history;
    alone.game->setCursor(198, 95, false);
    EXPECT_EQ(alone.game->assignSkill(Skill::Floater), (history & 0x0103) == 0) << "bit " << bit;
  }
}

TEST(Skills, BuilderGoesToTheWalkerBesideABlocker) {
  Floor f;
  placeTrudgel(*f.game, 200, 100, Action::Blocker);
  placeTrudgel(*f.game, 201, 100);
  f.game->setCursor(198, 95, false);
  EXPECT_EQ(f.game->hovered, 0);
  // The hovered blocker cannot build, so the skill passes to the walker that shares the spot.
  EXPECT_TRUE(f.game->assignSkill(Skill::Builder));
  EXPECT_EQ(f.game->trudgels[1].action, Action::Builder);
  EXPECT_EQ(f.game->skills[static_cast<int>(Skill::Builder)], 9);
  EXPECT_EQ(f.game->takeSounds(), std::vector<int>{4});
}

TEST(Skills, RefusalsCostNothing) {
  struct Case {
    const char* name;
    Skill skill;
    void (*prepare)(Trudgel&);
    int cue;
  };
  // Steel ahead refuses a basher or miner with sound 18, whereas steel underfoot refuses a miner
  // or digger silently. A cue of 0 stands for no sound.
  const Case cases[] = {
      {"climber twice", Skill::Climber, [](Trudgel& t) { t.isClimber = true; }, 0},
      {"floater after splatting", Skill::Floater, [](Trudgel& t) { t.priorActions = 1; }, 0},
      {"second fuse", Skill::Bomber, [](Trudgel& t) { t.explosionTimer = 40; }, 0},
      {"bomber while frying", Skill::Bomber, [](Trudgel& t) { t.action = Action::Frying; }, 0},
      {"blocker while falling", Skill::Blocker, [](Trudgel& t) { t.action = Action::Faller; }, 0},
      {"builder above the top", Skill::Builder, [](Trudgel& t) { t.y = 4; }, 0},
      {"basher at steel", Skill::Basher, [](Trudgel& t) { t.cellAhead = CellSteel; }, 18},
      {"basher right into one-way left", Skill::Basher, [](Trudgel& t) { t.cellAhead = CellOneWayLeft; }, 0},
      {"miner on steel", Skill::Miner, [](Trudgel& t) { t.cellHere = CellSteel; }, 0},
      {"miner at steel", Skill::Miner, [](Trudgel& t) { t.cellAhead = CellSteel; }, 18},
      {"digger on steel", Skill::Digger, [](Trudgel& t) { t.cellHere = CellSteel; }, 0},
      {"digger while digging", Skill::Digger, [](Trudgel& t) { t.action = Action::Digger; }, 0},
  };
  for (const Case& c : cases) {
    Floor f;
    Trudgel& t = placeTrudgel(*f.game, 200, 100);
    c.prepare(t);
    // The preparation may have changed the action, and the selection box is measured from the
    // animation's sprite corner, so the animation has to follow before the cursor is set.
    t.anim = &f.game->animSet->get(t.action, t.dir);
    f.game->setCursor(t.x - 2, t.y - 5, false);
    const Trudgel before = t;
    EXPECT_FALSE(f.game->assignSkill(c.skill)) << c.name;
    EXPECT_EQ(f.game->skills[static_cast<int>(c.skill)], 10) << c.name;
    EXPECT_EQ(f.game->trudgels[0].action, before.action) << c.name;
    EXPECT_EQ(f.game->trudgels[0].explosionTimer, before.explosionTimer) << c.name;
    EXPECT_EQ(f.game->takeSounds(), c.cue ? std::vector<int>{c.cue} : std::vector<int>{}) << c.name;
    // The refused attempt is logged all the same, right after the cursor move.
    ASSERT_EQ(f.game->events.size(), 2u);
    EXPECT_EQ(f.game->events[1].type, 'A');
  }
}

TEST(Skills, EmptyCounterRefuses) {
  Floor f;
  f.game->skills[static_cast<int>(Skill::Climber)] = 0;
  placeTrudgel(*f.game, 200, 100);
  f.game->setCursor(198, 95, false);
  EXPECT_FALSE(f.game->assignSkill(Skill::Climber));
  EXPECT_FALSE(f.game->trudgels[0].isClimber);
}

TEST(Skills, BlockerRefusedNextToAnotherField) {
  Floor f;
  placeTrudgel(*f.game, 200, 100);
  placeTrudgel(*f.game, 208, 100);
  placeTrudgel(*f.game, 220, 100);
  f.game->setCursor(198, 95, false);
  ASSERT_TRUE(f.game->assignSkill(Skill::Blocker));
  // The second box spans x 200 to 212 and the first ends at 204, so 206 hits the second alone.
  f.game->setCursor(206, 95, false);  // the second one's box only; its cells touch the field
  EXPECT_FALSE(f.game->assignSkill(Skill::Blocker));
  EXPECT_EQ(f.game->trudgels[1].action, Action::Walker);
  f.game->setCursor(220, 95, false);  // cells from 216 on are clear
  EXPECT_TRUE(f.game->assignSkill(Skill::Blocker));
}

TEST(Skills, ClimberOnShruggerChangesOnlyTheAction) {
  Floor f;
  Trudgel& t = placeTrudgel(*f.game, 200, 100, Action::Shrugging);
  t.frame = 3;
  f.game->setCursor(198, 95, false);
  EXPECT_TRUE(f.game->assignSkill(Skill::Climber));
  // The shrugger becomes a walker by action, but its frame and animation stay those of the shrug.
  EXPECT_EQ(t.action, Action::Walker);
  EXPECT_EQ(t.frame, 3);
  EXPECT_EQ(t.anim, &f.game->animSet->get(Action::Shrugging, 1));
}

TEST(Cursor, SameValuesRecordNothingButReselect) {
  Floor f;
  // Nobody is there yet, so this logs the move and selects nothing. The same call after placing a
  // trudgel adds no event but must find it.
  f.game->setCursor(198, 95, false);
  placeTrudgel(*f.game, 200, 100);
  f.game->setCursor(198, 95, false);
  EXPECT_EQ(f.game->events.size(), 1u);
  EXPECT_EQ(f.game->hovered, 0);
}

}  // namespace
}  // namespace quib
