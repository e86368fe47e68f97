// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A hint for a stuck player: the search for a win runs from the game as it
// stands, in the background (a thread, or slices of each step where there are
// no threads), and its first decision is what the play screen shows: which
// trudgel, which skill, and in how many frames.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <thread>

#include "game/game.h"
#include "solver/plan.h"
#include "solver/search.h"

namespace quib {

class Hint {
 public:
  // PlayOn: the level is won from here without another decision.
  enum class State { None, Thinking, Found, PlayOn, NoWay };
  enum class Mode { Thread, Slices };

#ifdef __EMSCRIPTEN__
  static constexpr Mode kEditionMode = Mode::Slices;  // the page has no threads
#else
  static constexpr Mode kEditionMode = Mode::Thread;
#endif

  explicit Hint(Mode mode = kEditionMode) : mode_(mode) {}
  ~Hint() { cancel(); }
  Hint(const Hint&) = delete;
  Hint& operator=(const Hint&) = delete;

  // Starts thinking about the game as it is now, `frame` being the frames
  // played so far (paused steps not counted), for at most `seconds`, on
  // `jobs` threads (one gives the same hint every time).
  void ask(const Game& game, int frame, double seconds, int jobs = 1);
  // Half the cores: the game itself and the rest of the machine keep theirs.
  static int backgroundJobs();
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
  // The whole win the hint begins, from the state it was asked in.
  const Plan& plan() const { return plan_; }
  // The search's whole answer once it has come (Found, PlayOn or NoWay): the
  // win's replay, the skills it gives, how long it took.
  const SearchResult& answer() const { return answer_; }

  // Ends the hint once it no longer speaks of `game`, `frame` frames in: the
  // player has gone back before it, made an input of their own (a skill, the
  // release rate, the nuke) or let its moment pass; a hint that there is no
  // way, or nothing more to do, once play has moved on from where it was asked.
  void endUnlessHolds(const Game& game, int frame);
  // True once per hint, at its moment: running play stops there for the
  // player to act, however far ahead the moment lay.
  bool takeHold(int frame);

 private:
  void take();

  Mode mode_;
  State state_ = State::None;
  std::unique_ptr<Search> search_;
  std::thread thread_;
  std::atomic<bool> done_{false};
  SearchResult answer_;  // written by the thread until done_
  PlanStep step_;
  Plan plan_;
  size_t eventsSeen_ = 0;  // the game's input events already looked at
  bool held_ = false;
  int startTick_ = 0;
  int askedFrame_ = 0;
  int dueFrame_ = 0;
  std::chrono::steady_clock::time_point deadline_;
};

}  // namespace quib
