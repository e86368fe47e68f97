// SPDX-License-Identifier: GPL-3.0-or-later
// The state digest tells states apart by what decides the rest of the game,
// and nothing else.

#include "solver/state_hash.h"

#include <gtest/gtest.h>

#include "solver/seen_table.h"
#include "support/game_fixture.h"

namespace quib {
namespace {

// Each row changes one field of a copy and must move the digest away from the one taken of the
// untouched base. The last block asks the reverse: changes that must leave it alone.
TEST(StateHash, ChangesWithWhatDecidesTheGame) {
  test::Floor floor;
  Game& base = *floor.game;
  test::placeTrudgel(base, 300, 100);
  const uint64_t digest = stateHash(base);
  const struct {
    const char* what;
    void (*change)(Game&);
  } changes[] = {
      {"a trudgel's column", [](Game& g) { g.trudgels[0].x += 1; }},
      {"an ability", [](Game& g) { g.trudgels[0].isFloater = true; }},
      {"a skill count", [](Game& g) { g.skills[3] -= 1; }},
      {"a terrain pixel", [](Game& g) { g.removePixel(800, 120); }},
      {"a map cell", [](Game& g) { g.writeMap(40, 40, CellSteel); }},
      {"the tick", [](Game& g) { g.tickCount += 1; }},
      {"the release countdown", [](Game& g) { g.releaseCountdown += 1; }},
  };
  for (const auto& c : changes) {
    // A fresh copy for each row, so a differing digest can only come from that row's change.
    Game changed = base;
    c.change(changed);
    EXPECT_NE(stateHash(changed), digest) << c.what;
  }
  Game moved = base;
  moved.setCursor(310, 90, true);
  moved.events.clear();
  EXPECT_EQ(stateHash(moved), digest) << "the cursor and the recorded input are not part of the state";
}

TEST(SeenTable, KnowsWhatItHasSeen) {
  // 42 and 58 both leave 10 when divided by 16, so the second digest lands on the first one's slot
  // and must still be reported as new.
  SeenTable table(4);
  EXPECT_TRUE(table.insert(42));
  EXPECT_FALSE(table.insert(42));
  EXPECT_TRUE(table.insert(42 + 16));  // the same slot, another digest
  EXPECT_FALSE(table.insert(42 + 16));
  // Zero is a digest like any other, so a slot that was never filled must not pass for one holding
  // it.
  EXPECT_TRUE(table.insert(0));
  EXPECT_FALSE(table.insert(0));
}

}  // namespace
}  // namespace quib
