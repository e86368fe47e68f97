#pragma once

// A hint for a stuck player: the search for a win runs from the game as it
// stands, in the background (a thread, or slices of each step where there are
// no threads), and its first decision is what the play screen shows: which
// trudgel, which skill, and in how many frames.

#include <atomic>
#include <memory>
#include <thread>

#include "game/game.h"
#include "solver/plan.h"
#include "solver/search.h"

namespace quib {

class Hint {
 public:
  enum class State { None, Thinking, Found, NoWay };
  enum class Mode { Thread, Slices };

  explicit Hint(Mode mode) : mode_(mode) {}
  ~Hint() { cancel(); }
  Hint(const Hint&) = delete;
  Hint& operator=(const Hint&) = delete;

  // Starts thinking about the game as it is now, `frame` being the frames
  // played so far (paused steps not counted), for at most `seconds`, on
  // `jobs` threads (one gives the same hint every time).
  void ask(const Game& game, int frame, double seconds, int jobs = 1);
  // Once a step: a slice of thinking, or a look at the thread's answer.
  void poll();
  void cancel();

  State state() const { return state_; }
  // The decision to make, once Found; its trudgel is -1 for a skill the
  // whole crowd is to have.
  const PlanStep& step() const { return step_; }
  // Frames still to play, from `frame`, before the decision is due (0: now;
  // negative: its moment has passed).
  int framesUntil(int frame) const { return dueFrame_ - frame; }
  int askedAt() const { return askedFrame_; }

 private:
  void take(const SearchResult& result);

  Mode mode_;
  State state_ = State::None;
  std::unique_ptr<Search> search_;
  std::thread thread_;
  std::atomic<bool> done_{false};
  SearchResult answer_;
  PlanStep step_;
  int startTick_ = 0;
  int askedFrame_ = 0;
  int dueFrame_ = 0;
  std::chrono::steady_clock::time_point deadline_;
};

}  // namespace quib
