// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/search.h"

#include <algorithm>
#include <climits>
#include <thread>

#include "solver/outlook.h"
#include "solver/spots.h"
#include "solver/state_hash.h"

namespace quib {

namespace {

// Tries meet at these ticks, so that two tries that differ only in when a
// skill was given, and came out the same, are seen to be one.
constexpr int kCheckpointTicks = 16;
// A try that brings nobody nearer an exit for this long is played no further.
constexpr int kStallTicks = 500;
// A try after which the level is lost (unless later decisions mend it)
// counts as this much farther from the exits in the crowd's ordering: it
// often has to be mended.
constexpr int64_t kLostShare = 4;
// The orderings of the portfolio: the crowd's distance; the pioneer's, then
// the crowd's; and both of those with every lost try behind every live one,
// so that a crowd held back is not outranked by one that follows its leader
// to its death.
enum OrderingKind { kCrowd, kLead, kAlive, kAliveLead, kOrderingCount };
constexpr int64_t kLostLast = int64_t{1} << 60;
constexpr int kOutlookTicks = 4;
constexpr Skill kStandingSkills[] = {Skill::Climber, Skill::Floater};
// A decision that brought the crowd nearer is tried again on each of the
// next few ticks too: where a staircase starts can matter to the pixel.
constexpr int kNudgeTicks = 7;

uint64_t mix(uint64_t x) {
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ULL;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

const Plan kNoPlan;

int64_t orderingScore(int kind, const Standing& s, bool lost) {
  switch (kind) {
    case kCrowd:
      return lost ? s.crowd + s.crowd / kLostShare : s.crowd;
    case kLead:
      return s.lead << 32 | std::min<int64_t>(s.crowd, UINT32_MAX);
    case kAlive:
      return lost ? s.crowd + kLostLast : s.crowd;
    default:
      return (lost ? kLostLast : 0) + (s.lead << 32 | std::min<int64_t>(s.crowd, UINT32_MAX));
  }
}

}  // namespace

struct Search::Node {
  int parent = -1;
  PlanStep step;  // the root's holds only the start tick
  int depth = 0;
  // The nearest the crowd came to the exits over the whole play, and before the node's decision.
  Standing best;
  Standing before;
  int endTick = INT_MAX;  // from this tick on the level is lost
};

// Takes nodes one at a time and plays each on, trying the skills of every
// spot it meets; each try is played on in turn and becomes a node itself.
class Search::Worker {
 public:
  explicit Worker(Search& search)
      : search_(search), outlook_(search.start_), game_(search.start_), try_(search.start_) {}

  // A tick's worth of work; false when there was no node to take.
  bool step() {
    if (!active_ && !begin()) return false;
    advance();
    return true;
  }

 private:
  bool begin() {
    if (!search_.take(node_, index_)) return false;
    plan_ = search_.planOf(index_);
    if (index_ == 0 && playsToWin()) return false;
    game_ = search_.start_;
    player_ = std::make_unique<PlanPlayer>(plan_);
    finder_ = SpotFinder();
    standingOffered_ = false;
    nearest_ = node_.before;
    nudges_.clear();
    while (!game_.finished && game_.tickCount < node_.step.tick) {
      player_->beforeTick(game_);
      game_.tick();
    }
    active_ = true;
    return true;
  }

  void end() {
    active_ = false;
    search_.finishNode();
  }

  void advance() {
    if (search_.stop_ || game_.finished || game_.tickCount >= node_.endTick) return end();
    player_->beforeTick(game_);
    if (outlook_.won(game_)) {
      playOut(game_, *player_);
      search_.win(game_, plan_);
      return end();
    }
    const int tick = game_.tickCount;
    if (tick % kOutlookTicks == 0) nearest_ = nearest_.nearer(outlook_.standing(game_));
    std::erase_if(nudges_, [&](const PlanStep& step) {
      if (step.tick != tick) return step.tick < tick;
      tryStep(step, false);
      return true;
    });
    spots_.clear();
    finder_.find(game_, spots_);
    for (const Spot& spot : spots_)
      for (const Skill skill : spotSkills(spot.kind))
        if (game_.skills[static_cast<size_t>(skill)] > 0) tryStep({tick, spot.trudgel, skill, false}, true);
    if (!standingOffered_ && game_.releasedCount > 0) {
      standingOffered_ = true;
      for (const Skill skill : kStandingSkills)
        if ((player_->standing() & 1u << static_cast<int>(skill)) == 0 && game_.skills[static_cast<size_t>(skill)] > 0)
          tryStep({tick, -1, skill, true}, false);
    }
    game_.tick();
  }

  // The start's own play, before any decision: it may need none. (Every
  // other node's own play was seen to the end when it was tried.)
  bool playsToWin() {
    try_ = search_.start_;
    PlanPlayer player(kNoPlan);
    while (!try_.finished && !outlook_.won(try_)) {
      player.beforeTick(try_);
      try_.tick();
    }
    if (!outlook_.won(try_)) return false;
    playOut(try_, player);
    search_.win(try_, {});
    search_.finishNode();
    return true;
  }

  void playOut(Game& game, PlanPlayer& player) {
    while (!game.finished) {
      player.beforeTick(game);
      game.tick();
    }
  }

  // Plays the node's play with one more decision now, and keeps it as a node
  // unless it came out as a state met before or loses at once.
  void tryStep(const PlanStep& step, bool nudge) {
    if (search_.stop_) return;
    try_ = game_;
    PlanPlayer player(kNoPlan, player_->standing());
    if (!player.apply(try_, step)) return;
    search_.states_.fetch_add(1, std::memory_order_relaxed);
    // Scored over the whole play, so that a decision that changes nothing scores as its node does.
    Standing best = nearest_;
    int bettered = step.tick;
    int endTick = INT_MAX;
    const int checkpoint = (step.tick / kCheckpointTicks + 1) * kCheckpointTicks;
    while (!try_.finished) {
      try_.tick();
      if (outlook_.won(try_)) {
        playOut(try_, player);
        Plan plan = plan_;
        plan.push_back(step);
        search_.win(try_, plan);
        return;
      }
      const int t = try_.tickCount;
      if (t == checkpoint && !search_.seen_.insert(stateHash(try_) ^ mix(player.standing()))) return;
      if (t % kOutlookTicks == 0) {
        if (outlook_.lost(try_)) {
          endTick = t;
          break;
        }
        const Standing now = outlook_.standing(try_);
        if (now.crowd < best.crowd || now.lead < best.lead) {
          best = best.nearer(now);
          bettered = t;
        } else if (t - bettered > kStallTicks) {
          break;
        }
      }
      player.beforeTick(try_);
    }
    search_.noteSaved(try_.savedCount);
    if (endTick <= step.tick + kOutlookTicks) return;
    if (nudge && (best.crowd < node_.best.crowd || best.lead < node_.best.lead))
      for (int d = 1; d <= kNudgeTicks; ++d) nudges_.push_back({step.tick + d, step.trudgel, step.skill, false});
    search_.push(Node{index_, step, node_.depth + 1, best, nearest_, endTick});
  }

  Search& search_;
  Outlook outlook_;
  Game game_;  // the node's own play
  Game try_;   // the try of one decision from it
  Node node_;
  int index_ = -1;
  bool active_ = false;
  bool standingOffered_ = false;
  Standing nearest_;  // the node's standing so far along its own play
  Plan plan_;
  std::unique_ptr<PlanPlayer> player_;
  SpotFinder finder_;
  std::vector<Spot> spots_;
  std::vector<PlanStep> nudges_;  // decisions to try again on later ticks
};

Search::Search(const Game& start, uint32_t seed)
    : start_(start), seed_(seed), orderings_(kOrderingCount), began_(std::chrono::steady_clock::now()) {
  Outlook outlook(start_);
  needed_ = outlook.needed();
  Node root;
  root.step.tick = start.tickCount;
  root.before = root.best = outlook.standing(start_);
  push(root);
}

Search::~Search() = default;

bool Search::takeFrom(Ordering& ordering, int& index) {
  for (size_t k = 0; k < ordering.open.size(); ++k) {
    const size_t depth = (ordering.nextDepth + k) % ordering.open.size();
    auto& open = ordering.open[depth];
    while (!open.empty() && taken_[static_cast<size_t>(open.top().index)]) open.pop();
    if (open.empty()) continue;
    ordering.nextDepth = depth + 1;
    index = open.top().index;
    open.pop();
    return true;
  }
  return false;
}

bool Search::take(Node& node, int& index) {
  const std::lock_guard lock(mutex_);
  const size_t first = static_cast<size_t>(takes_++ % orderings_.size());
  bool found = false;
  for (size_t k = 0; k < orderings_.size() && !found; ++k)
    found = takeFrom(orderings_[(first + k) % orderings_.size()], index);
  if (!found) {
    if (busy_ == 0) {
      exhausted_ = !found_;
      stop_ = true;
      ended_.notify_all();
    }
    return false;
  }
  taken_[static_cast<size_t>(index)] = true;
  node = nodes_[static_cast<size_t>(index)];
  ++busy_;
  return true;
}

void Search::finishNode() {
  const std::lock_guard lock(mutex_);
  --busy_;
}

void Search::push(const Node& node) {
  const std::lock_guard lock(mutex_);
  const int index = static_cast<int>(nodes_.size());
  nodes_.push_back(node);
  taken_.push_back(false);
  // Ties go by a seeded shuffle: the order of equals is the seed's choice.
  const uint64_t order = mix(seed_ ^ mix(static_cast<uint64_t>(index)));
  const auto depth = static_cast<size_t>(node.depth);
  const bool lost = node.endTick != INT_MAX;
  for (size_t k = 0; k < orderings_.size(); ++k) {
    Ordering& ordering = orderings_[k];
    if (ordering.open.size() <= depth) ordering.open.resize(depth + 1);
    ordering.open[depth].push({orderingScore(static_cast<int>(k), node.best, lost), order, index});
  }
}

Plan Search::planOf(int index) const {
  const std::lock_guard lock(mutex_);
  Plan plan;
  for (int i = index; nodes_[static_cast<size_t>(i)].parent >= 0; i = nodes_[static_cast<size_t>(i)].parent)
    plan.push_back(nodes_[static_cast<size_t>(i)].step);
  std::reverse(plan.begin(), plan.end());
  return plan;
}

void Search::win(const Game& game, const Plan& plan) {
  const std::lock_guard lock(mutex_);
  noteSaved(game.savedCount);
  if (found_) return;
  found_ = true;
  winPlan_ = plan;
  winReplay_ = game.recording(0, 0);
  ended_.notify_all();
  for (size_t k = 0; k < winUsed_.size(); ++k) winUsed_[k] = start_.skills[k] - game.skills[k];
  stop_ = true;
}

void Search::noteSaved(int saved) {
  int held = bestSaved_.load(std::memory_order_relaxed);
  while (saved > held && !bestSaved_.compare_exchange_weak(held, saved, std::memory_order_relaxed)) {
  }
}

void Search::stop() {
  const std::lock_guard lock(mutex_);
  stop_ = true;
  ended_.notify_all();
}

SearchProgress Search::progress() const {
  SearchProgress p;
  p.states = states_.load(std::memory_order_relaxed);
  p.bestSaved = bestSaved_.load(std::memory_order_relaxed);
  p.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
  return p;
}

SearchResult Search::result() const {
  SearchResult r;
  r.progress = progress();
  const std::lock_guard lock(mutex_);
  r.found = found_;
  r.exhausted = exhausted_;
  r.needed = needed_;
  r.plan = winPlan_;
  r.replay = winReplay_;
  r.used = winUsed_;
  return r;
}

SearchResult Search::run(const SearchOptions& options) {
  using Clock = std::chrono::steady_clock;
  began_ = Clock::now();
  std::vector<std::thread> threads;
  for (int j = 0; j < std::max(1, options.jobs); ++j) {
    threads.emplace_back([this] {
      Worker worker(*this);
      while (!stop_)
        if (!worker.step()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
  }
  const auto deadline =
      began_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.seconds));
  for (auto report = began_ + std::chrono::seconds(1); !stop_; report += std::chrono::seconds(1)) {
    std::unique_lock lock(mutex_);
    ended_.wait_until(lock, std::min(report, deadline), [this] { return stop_.load(); });
    lock.unlock();
    if (Clock::now() >= deadline) stop_ = true;
    if (!stop_ && options.progress) options.progress(progress());
  }
  for (std::thread& t : threads) t.join();
  return result();
}

bool Search::slice(std::chrono::steady_clock::duration budget) {
  if (!sliceWorker_) sliceWorker_ = std::make_unique<Worker>(*this);
  const auto deadline = std::chrono::steady_clock::now() + budget;
  while (!stop_ && std::chrono::steady_clock::now() < deadline)
    if (!sliceWorker_->step()) break;
  return !stop_;
}

}  // namespace quib
