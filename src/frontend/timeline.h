// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "game/game.h"

namespace quib {

// The frames of one level as played so far, kept so that play can go back to
// any of them. A frame is one tick(); paused ticks are steps, not frames. The
// game is deterministic, so a copy of it every so many frames and its own
// recorded input are enough to stand it anywhere in between again.
class Timeline {
 public:
  // `start` is the game before its first step.
  explicit Timeline(Game& start);

  // Called after every step the game ran: a tick, or a paused tick.
  void stepped(Game& game, bool paused);

  int frames() const { return frames_; }

  // Puts the game back where it stood right after frame `target` (0: before
  // the first), clamped to the frames played. Its recorded input ends there,
  // and the later frames are forgotten; sounds raised on the way are dropped.
  void goBackTo(Game& game, int target);

 private:
  struct Snapshot {
    int frame;
    size_t events;                          // the game's recorded input at that frame, which is not copied
    std::shared_ptr<const Bitmap> terrain;  // shared by copies between which it did not change
    Game state;                             // without its terrain
  };

  void keep(Game& game);

  std::vector<Snapshot> snapshots_;
  int frames_ = 0;
  int interval_;
  int lastTickCount_;
};

}  // namespace quib
