// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/hint.h"

#include <algorithm>

namespace quib {

namespace {

// A slice of thinking per step where there is no thread: the page keeps
// drawing between slices.
constexpr auto kSlice = std::chrono::milliseconds(25);

}  // namespace

void Hint::ask(const Game& game, int frame, double seconds, int jobs) {
  // A search still running must end first: assigning to a thread that is still joinable terminates
  // the program, and the old one would go on using search_ and answer_.
  cancel();
  state_ = State::Thinking;
  startTick_ = game.tickCount;
  askedFrame_ = frame;
  eventsSeen_ = game.events.size();
  held_ = false;
  done_ = false;
  answer_ = {};
  search_ = std::make_unique<Search>(game, static_cast<uint32_t>(game.tickCount));
  if (mode_ == Mode::Slices) {
    deadline_ = std::chrono::steady_clock::now() +
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    return;
  }
  thread_ = std::thread([this, seconds, jobs] {
    SearchOptions options;
    options.seconds = seconds;
    options.jobs = jobs;
    answer_ = search_->run(options);
    // Set last, so that poll() reads answer_ only once it is complete.
    done_ = true;
  });
}

// hardware_concurrency() may return 0 when it cannot tell; that, like a single core, gives one
// job, while 8 cores give 4.
int Hint::backgroundJobs() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency() / 2)); }

void Hint::poll() {
  if (state_ != State::Thinking) return;
  if (mode_ == Mode::Slices) {
    const bool more = search_->slice(kSlice) && std::chrono::steady_clock::now() < deadline_;
    if (more) return;
    answer_ = search_->result();
    take();
    return;
  }
  if (!done_) return;
  thread_.join();
  take();
}

void Hint::take() {
  search_.reset();
  if (!answer_.found) {
    state_ = State::NoWay;
    return;
  }
  if (answer_.plan.empty()) {
    state_ = State::PlayOn;
    return;
  }
  plan_ = answer_.plan;
  // Asked at frame 100 and tick 90, a first step at tick 150 falls due at frame 160.
  step_ = plan_.front();
  // Frames and ticks go alike from the state the search started from.
  dueFrame_ = askedFrame_ + (step_.tick - startTick_);
  state_ = State::Found;
}

void Hint::endUnlessHolds(const Game& game, int frame) {
  if (state_ == State::None) return;
  bool holds = frame >= askedFrame_ && game.events.size() >= eventsSeen_;
  for (size_t i = eventsSeen_; holds && i < game.events.size(); ++i) {
    // The cursor's moves and paused ticks change nothing of what is to come.
    const char type = game.events[i].type;
    holds = type != 'A' && type != 'R' && type != 'N';
  }
  // The next call then looks only at newer events.
  eventsSeen_ = game.events.size();
  if (state_ == State::Found && framesUntil(frame) < 0) holds = false;
  if ((state_ == State::NoWay || state_ == State::PlayOn) && frame != askedFrame_) holds = false;
  if (!holds) cancel();
}

bool Hint::takeHold(int frame) {
  // The frame must match exactly; held_ keeps a second call on that frame from stopping play
  // again.
  if (state_ != State::Found || framesUntil(frame) != 0 || held_) return false;
  held_ = true;
  return true;
}

void Hint::cancel() {
  // The thread uses search_ and answer_, so it is stopped and joined before search_ is freed; the
  // destructor relies on this too.
  if (thread_.joinable()) {
    search_->stop();
    thread_.join();
  }
  search_.reset();
  state_ = State::None;
}

}  // namespace quib
