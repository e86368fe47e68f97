// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace quib {

class Game;

// One input call, stamped with the tick before which it was made.
struct ReplayEvent {
  int tick = 0;
  char type = 0;  // A assign, C cursor, N nuke, P paused tick, R release-rate change
  int a = 0;
  int b = 0;
  int c = 0;
  bool operator==(const ReplayEvent&) const = default;
};

struct Replay {
  int rating = 0;
  int number = 0;
  int frames = 0;
  std::vector<ReplayEvent> events;

  // The replay text ("quibrant replay 1" ... "end N").
  std::string save() const;

  // Fills `out`; true when the text held both the header and the end line.
  static bool parse(const std::string& text, Replay& out);
};

// Feeds a replay into a game one step at a time: the step's input calls, then
// its tick (or paused tick). Game::play is this run to the end.
class ReplayFeed {
 public:
  explicit ReplayFeed(const Replay& replay) : replay_(replay) {}

  // True once every step has run or the game has finished.
  bool done(const Game& game) const;
  // Runs the next step; true when it was a paused tick.
  bool step(Game& game);
  int stepsRun() const { return step_; }
  // Goes on from `step` as if the steps before it had been run: the events a
  // straight run would have used by then count as used.
  void seek(int step);

 private:
  Replay replay_;
  size_t next_ = 0;
  int step_ = 0;
};

}  // namespace quib
