// A hint is the first decision of a win found from the state it was asked
// in, whether the search runs on a thread or in slices; a state with no way
// on says so.

#include "frontend/hint.h"

#include <gtest/gtest.h>

#include <thread>

#include "frontend/frontend_fixture.h"
#include "solver/search.h"
#include "support/search_levels.h"

namespace quib {
namespace {

using test::SearchLevel;
using test::SearchLevelWorld;

void waitFor(Hint& hint) {
  while (hint.state() == Hint::State::Thinking) {
    hint.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST(Hint, IsTheFirstDecisionOfAWinFromTheSameState) {
  const SearchLevelWorld level(SearchLevel::BuilderThenBasher);
  const auto game = level.make();
  for (int t = 0; t < 120; ++t) game->tick();
  // The search a hint runs: one job, seeded by the tick it was asked at.
  Search search(*game, static_cast<uint32_t>(game->tickCount));
  SearchOptions options;
  options.seconds = 30;
  const SearchResult win = search.run(options);
  ASSERT_TRUE(win.found);
  for (const Hint::Mode mode : {Hint::Mode::Thread, Hint::Mode::Slices}) {
    Hint hint(mode);
    hint.ask(*game, 120, 30);
    EXPECT_EQ(hint.state(), Hint::State::Thinking);
    waitFor(hint);
    ASSERT_EQ(hint.state(), Hint::State::Found);
    EXPECT_EQ(hint.step(), win.plan.front());
    // Due as many frames on as the decision's tick lies ahead of the state's.
    EXPECT_EQ(hint.framesUntil(120), win.plan.front().tick - game->tickCount);
    EXPECT_EQ(hint.framesUntil(121), win.plan.front().tick - game->tickCount - 1);
  }
}

TEST(Hint, SaysWhenThereIsNoWay) {
  const SearchLevelWorld level(SearchLevel::NoExit);
  Hint hint(Hint::Mode::Slices);
  hint.ask(*level.make(), 0, 30);
  waitFor(hint);
  EXPECT_EQ(hint.state(), Hint::State::NoWay);
}

TEST(Hint, CanBeCancelledWhileThinking) {
  const SearchLevelWorld level(SearchLevel::OneDigger);
  Hint hint(Hint::Mode::Thread);
  hint.ask(*level.make(), 0, 30);
  hint.cancel();
  EXPECT_EQ(hint.state(), Hint::State::None);
}

class HintInPlay : public test::FrontendTest {
 protected:
  // Steps until the hint is no longer thinking, at most its ten seconds and a little.
  void stepWhileThinking() {
    for (int i = 0; i < 2000 && f->units.play.hint.state() == Hint::State::Thinking; ++i) {
      steps(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(6));
    }
  }
  // Pixels of the play screen's view in the cursor's colour, near (x, y) of the level.
  int ringPixelsNear(int x, int y) {
    f->units.play.drawPlay();
    int count = 0;
    const Bitmap& low = f->units.play.lowScreen;
    for (int dy = -10; dy <= 10; ++dy)
      for (int dx = -10; dx <= 10; ++dx) {
        const int sx = x - f->units.play.scrollX + dx;
        const int sy = y + dy;
        if (sx >= 0 && sx < low.width && sy >= 0 && sy < kPanelTop && low.at(sx, sy) == 3) ++count;
      }
    return count;
  }
};

TEST_F(HintInPlay, HKeyPausesThinksAndRingsTheTrudgel) {
  f->loadLevel(0, 2);  // Fun 3: one skill wins it
  f->startPlaying();
  steps(80);
  const int frames = f->timeline->frames();
  press(Key::H);
  EXPECT_TRUE(f->units.play.paused);
  EXPECT_EQ(f->units.play.hint.state(), Hint::State::Thinking);
  stepWhileThinking();
  EXPECT_EQ(f->timeline->frames(), frames) << "the game stays paused while the hint is thought about";
  ASSERT_EQ(f->units.play.hint.state(), Hint::State::Found);
  EXPECT_TRUE(f->units.play.hintsUsed);
  const PlanStep step = f->units.play.hint.step();
  ASSERT_GE(step.trudgel, 0);
  // Frame-stepping counts down to the moment; the ring stays on the trudgel.
  const int due = f->units.play.hint.framesUntil(frames);
  for (int i = 0; i < due; ++i) press(Key::Period);
  EXPECT_EQ(f->units.play.hint.framesUntil(f->timeline->frames()), 0);
  const Trudgel& t = f->game->trudgels[static_cast<size_t>(step.trudgel)];
  EXPECT_GT(ringPixelsNear(t.x, t.y - 5), 20);
}

TEST_F(HintInPlay, TheSignOnThePanelAsksToo) {
  f->loadLevel(0, 2);
  f->startPlaying();
  steps(40);
  click(2 * 199, 2 * 188);
  EXPECT_EQ(f->units.play.hint.state(), Hint::State::Thinking);
}

}  // namespace
}  // namespace quib
