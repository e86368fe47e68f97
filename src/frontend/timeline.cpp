// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/timeline.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <utility>

#include "game/replay.h"

namespace quib {

namespace {

// A copy with a terrain of its own is about 280 KB, nearly all of it
// terrain. Going back re-runs at most one interval of frames, and a busy
// frame takes a few microseconds, so copies can be far apart; when there are
// too many, every second one goes and the interval doubles, which bounds the
// memory of any level, however long.
constexpr int kFirstInterval = 17;
constexpr size_t kMaxSnapshots = 128;

}  // namespace

Timeline::Timeline(Game& start) : interval_(kFirstInterval), lastTickCount_(start.tickCount) { keep(start); }

// The recorded input only grows while the level is played, so each copy
// notes how much of it there was instead of holding its own. Most stretches
// of play leave the terrain alone, and it is nearly all of a copy's size, so
// a copy shares the previous one's terrain when it has not changed since.
void Timeline::keep(Game& game) {
  std::shared_ptr<const Bitmap> terrain;
  if (!snapshots_.empty() && snapshots_.back().state.terrainRevision == game.terrainRevision)
    terrain = snapshots_.back().terrain;
  else
    terrain = std::make_shared<const Bitmap>(game.terrain);
  std::vector<ReplayEvent> events = std::exchange(game.events, {});
  Bitmap ground = std::exchange(game.terrain, {});
  snapshots_.push_back(Snapshot{frames_, events.size(), std::move(terrain), game});
  game.terrain = std::move(ground);
  game.events = std::move(events);
}

void Timeline::stepped(Game& game, bool paused) {
  // A tick that only noticed the end of the level ran no frame.
  const bool ran = game.tickCount != lastTickCount_;
  lastTickCount_ = game.tickCount;
  if (!ran || paused) return;
  if (++frames_ % interval_ != 0) return;
  keep(game);
  if (snapshots_.size() <= kMaxSnapshots) return;
  interval_ *= 2;
  std::erase_if(snapshots_, [this](const Snapshot& s) { return s.frame % interval_ != 0; });
}

void Timeline::goBackTo(Game& game, int target) {
  target = std::clamp(target, 0, frames_);
  const auto from = std::prev(std::upper_bound(snapshots_.begin(), snapshots_.end(), target,
                                               [](int frame, const Snapshot& s) { return frame < s.frame; }));
  std::vector<ReplayEvent> kept = std::exchange(game.events, {});
  Replay later;
  later.frames = INT_MAX;
  later.events.assign(kept.begin() + static_cast<std::ptrdiff_t>(from->events), kept.end());
  kept.resize(from->events);

  Bitmap ground = std::exchange(game.terrain, {});
  game = from->state;
  ground = *from->terrain;  // into the game's own buffer, which has the size already
  game.terrain = std::move(ground);
  game.events = std::move(kept);
  ReplayFeed feed(later);
  feed.seek(game.tickCount);
  for (int frame = from->frame; frame < target && !game.finished;) {
    if (!feed.step(game)) ++frame;
  }
  game.sounds.clear();

  snapshots_.erase(std::next(from), snapshots_.end());
  frames_ = target;
  lastTickCount_ = game.tickCount;
}

}  // namespace quib
