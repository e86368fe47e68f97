// SPDX-License-Identifier: GPL-3.0-or-later
// The search on small levels with a known answer: it finds a win that plays
// back as a win, it uses the skills the level asks for, it proves the
// hopeless levels hopeless without waiting for its time, and one job with one
// seed always finds the same win.

#include "solver/search.h"

#include <gtest/gtest.h>

#include "support/search_levels.h"

namespace quib {
namespace {

using test::SearchLevel;
using test::SearchLevelWorld;

SearchOptions quick(int jobs) {
  SearchOptions options;
  options.seconds = 30;
  options.jobs = jobs;
  return options;
}

// The replay, played on a fresh game of the level, passes it.
bool playsBackAsWin(const SearchLevelWorld& level, const Replay& replay) {
  const auto game = level.make();
  game->playToEnd(replay);
  return game->finished && game->result().passed;
}

TEST(Search, FindsWinsThatPlayBack) {
  const struct {
    SearchLevel level;
    std::array<int, kSkillCount> used;
  } cases[] = {
      {SearchLevel::OneDigger, {0, 0, 0, 0, 0, 0, 0, 1}},
      {SearchLevel::BuilderThenBasher, {0, 0, 0, 0, 1, 1, 0, 0}},
  };
  for (const auto& c : cases) {
    for (const int jobs : {1, 4}) {
      const SearchLevelWorld level(c.level);
      Search search(*level.make(), 7);
      const SearchResult result = search.run(quick(jobs));
      ASSERT_TRUE(result.found) << static_cast<int>(c.level) << " jobs " << jobs;
      EXPECT_EQ(result.used, c.used) << static_cast<int>(c.level);
      EXPECT_TRUE(playsBackAsWin(level, result.replay)) << static_cast<int>(c.level);
      ASSERT_FALSE(result.plan.empty());
    }
  }
}

TEST(Search, HopelessLevelsRunOutOfTries) {
  for (const SearchLevel hopeless : {SearchLevel::NoExit, SearchLevel::TooFewTrudgels}) {
    const SearchLevelWorld level(hopeless);
    Search search(*level.make(), 0);
    const SearchResult result = search.run(quick(4));
    EXPECT_FALSE(result.found) << static_cast<int>(hopeless);
    EXPECT_TRUE(result.exhausted) << static_cast<int>(hopeless);
  }
}

TEST(Search, OneJobAndASeedGiveTheSameWin) {
  const SearchLevelWorld level(SearchLevel::BuilderThenBasher);
  Search first(*level.make(), 3);
  Search second(*level.make(), 3);
  const SearchResult a = first.run(quick(1));
  const SearchResult b = second.run(quick(1));
  ASSERT_TRUE(a.found);
  EXPECT_EQ(a.replay.save(), b.replay.save());
  EXPECT_EQ(a.progress.states, b.progress.states);
}

TEST(Search, SlicesReachTheSameWinAsAThread) {
  const SearchLevelWorld level(SearchLevel::OneDigger);
  Search threaded(*level.make(), 5);
  const SearchResult a = threaded.run(quick(1));
  Search sliced(*level.make(), 5);
  while (sliced.slice(std::chrono::milliseconds(5))) {
  }
  const SearchResult b = sliced.result();
  ASSERT_TRUE(b.found);
  EXPECT_EQ(a.replay.save(), b.replay.save());
}

TEST(Search, StartsFromTheStateItIsGiven) {
  // Part of the way in, with the digger already spent elsewhere, only a
  // search from this very state knows there is nothing left to dig with.
  const SearchLevelWorld level(SearchLevel::OneDigger);
  const auto game = level.make();
  test::runTicks(*game, 200);
  game->skills[static_cast<size_t>(Skill::Digger)] = 0;
  Search search(*game, 0);
  const SearchResult result = search.run(quick(2));
  EXPECT_FALSE(result.found);
  EXPECT_TRUE(result.exhausted);
}

}  // namespace
}  // namespace quib
