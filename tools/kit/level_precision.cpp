// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/level_precision.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <tuple>

#include "data/levelpack.h"

namespace quib::kit {

namespace {

// Longer than any time limit; the game ends itself well before.
constexpr int kStepLimit = 20000;
constexpr int kBoxSize = 13;
constexpr int kBoxCutRow = 148;
// How long a person goes on clicking when a click is refused: half a second.
constexpr int kRetryTicks = 8;
// Fun and Tricky levels forgive nearly every slip, the harder ratings most.
constexpr int kGates[kRatings] = {90, 90, 50, 50};

enum class Verdict { Running, Passed, Failed };

// What a person's timing changes: the skill clicks, each at its own tick. The
// release-rate changes, nukes and pauses of the replay keep theirs.
struct Move {
  Placement placement;
  int tick = 0;
  bool watched = false;
};

struct Schedule {
  std::vector<Move> moves;  // by tick
  const std::vector<ReplayEvent>* kept = nullptr;
  int lastNuke = -1;
};

struct Play {
  Game game;
  int step = 0;
  std::vector<Move> retrying;  // refused clicks, each with the last tick it is made again
  bool watchedMissed = false;  // the watched move did not give its skill to its trudgel
};

enum class Click { Taken, Elsewhere, Refused };

auto signature(const Trudgel& t) { return std::tuple(t.action, t.isClimber, t.isFloater, t.explosionTimer); }

// Points the cursor where trudgel `index` alone is chosen, preferring the
// middle of its box; false when it is not there to be clicked.
bool aim(Game& game, int index) {
  if (index >= static_cast<int>(game.trudgels.size()) || game.trudgels[static_cast<size_t>(index)].removed)
    return false;
  const Trudgel& t = game.trudgels[static_cast<size_t>(index)];
  const int left = std::max(t.x - t.anim->footX, 0);
  const int top = std::max(t.y - t.anim->footY, 0);
  const int rows = std::min(top, kBoxCutRow) + kBoxSize - top;
  const int middleX = left + kBoxSize / 2;
  const int middleY = top + std::min(rows, kBoxSize) / 2;
  for (int reach = 0; reach < kBoxSize; ++reach) {
    for (int y = top; y < top + rows; ++y) {
      for (int x = left; x < left + kBoxSize; ++x) {
        if (std::max(std::abs(x - middleX), std::abs(y - middleY)) != reach) continue;
        for (const bool preferWalkers : {true, false}) {
          game.setCursor(x, y, preferWalkers);
          if (game.hovered == index) return true;
        }
      }
    }
  }
  game.setCursor(middleX, middleY, true);
  return true;
}

// Aims at the placement's trudgel and gives the skill.
Click click(Game& game, const Placement& m) {
  if (!aim(game, m.trudgel)) return Click::Refused;
  const auto before = signature(game.trudgels[static_cast<size_t>(m.trudgel)]);
  if (!game.assignSkill(m.skill)) return Click::Refused;
  return signature(game.trudgels[static_cast<size_t>(m.trudgel)]) != before ? Click::Taken : Click::Elsewhere;
}

bool nukeAhead(const Schedule& s, int step) { return s.lastNuke >= step; }

Verdict verdictOf(const Play& p, const Schedule& s) {
  const Game& g = p.game;
  const GameResult result = g.result();
  if (result.passed) return Verdict::Passed;
  if (g.finished || p.step >= kStepLimit) return Verdict::Failed;
  // Saved ones stay saved, so once even every trudgel left cannot make the
  // count the play is lost (unless a nuke is still to shrink the total).
  if (g.totalTrudgels > 0 && !nukeAhead(s, p.step)) {
    const int best = g.savedCount + g.outCount + (g.totalTrudgels - g.releasedCount);
    if (best * 100 / g.totalTrudgels < result.neededPercent) return Verdict::Failed;
  }
  return Verdict::Running;
}

// Runs the play from its step up to step `until`, or to its verdict.
Verdict run(Play& p, const Schedule& s, int until = kStepLimit) {
  const auto byTick = [](const auto& e, int tick) { return e.tick < tick; };
  auto move = std::lower_bound(s.moves.begin(), s.moves.end(), p.step, byTick);
  auto kept = std::lower_bound(s.kept->begin(), s.kept->end(), p.step, byTick);
  Verdict verdict = verdictOf(p, s);
  while (verdict == Verdict::Running && p.step < until) {
    bool paused = false;
    for (; kept != s.kept->end() && kept->tick == p.step; ++kept) {
      if (kept->type == 'N') p.game.nuke();
      if (kept->type == 'R') p.game.setReleaseRateChange(kept->a);
      if (kept->type == 'P') paused = true;
    }
    // Clicks refused a tick ago are made again first, as a person clicks again when nothing happened.
    std::vector<Move> clicks;
    clicks.swap(p.retrying);
    for (; move != s.moves.end() && move->tick == p.step; ++move) {
      clicks.push_back(*move);
      clicks.back().tick = p.step + kRetryTicks;
    }
    for (const Move& c : clicks) {
      const Click result = click(p.game, c.placement);
      if (result == Click::Refused && p.step < c.tick) {
        p.retrying.push_back(c);
      } else if (c.watched && result != Click::Taken) {
        p.watchedMissed = true;
      }
    }
    if (paused) {
      p.game.tickPaused();
    } else {
      p.game.tick();
    }
    ++p.step;
    verdict = verdictOf(p, s);
  }
  return verdict;
}

class Measure {
 public:
  Measure(const LevelWorld& world, const Replay& replay, const PrecisionOptions& options)
      : world_(world), options_(options) {
    for (const ReplayEvent& e : replay.events) {
      if (e.type != 'N' && e.type != 'R' && e.type != 'P') continue;
      kept_.push_back(e);
      if (e.type == 'N') lastNuke_ = e.tick;
    }
  }

  // The placements at `ticks`; with `watched`, that one's click must give its skill.
  Schedule schedule(const std::vector<Placement>& placements, const std::vector<int>& ticks, int watched = -1) const {
    Schedule s{{}, &kept_, lastNuke_};
    for (size_t k = 0; k < ticks.size(); ++k)
      s.moves.push_back(Move{placements[k], std::max(0, ticks[k]), static_cast<int>(k) == watched});
    std::stable_sort(s.moves.begin(), s.moves.end(), [](const auto& a, const auto& b) { return a.tick < b.tick; });
    return s;
  }

  Play start() const { return Play{*world_.makeGame(), 0, {}, false}; }

  // The window of placement k with the others at `ticks`.
  Window window(const std::vector<Placement>& placements, std::vector<int> ticks, size_t k) const {
    const int own = placements[k].tick;
    Play prefix = start();
    const Verdict early = run(prefix, schedule(placements, ticks), std::max(0, own - options_.reach));
    if (early == Verdict::Passed) return Window{-options_.reach, options_.reach};
    if (early == Verdict::Failed) return Window{};
    const auto passes = [&](int offset) {
      ticks[k] = own + offset;
      Play p = prefix;
      return run(p, schedule(placements, ticks, static_cast<int>(k))) == Verdict::Passed && !p.watchedMissed;
    };
    const int lowest = std::max(-options_.reach, prefix.step - own);
    // The window holding the solution's own tick, or else the nearest one:
    // the actions before it may have moved its trudgel.
    std::optional<int> found;
    for (int d = 0; d <= options_.reach && !found; ++d) {
      if (passes(d)) found = d;
      if (!found && d > 0 && -d >= lowest && passes(-d)) found = -d;
    }
    if (!found) return Window{};
    Window w{*found, *found};
    while (w.low > lowest && passes(w.low - 1)) --w.low;
    while (w.high < options_.reach && passes(w.high + 1)) ++w.high;
    return w;
  }

  // Whether the solution, its clicks at their own ticks, fails without click k.
  bool needs(const std::vector<Placement>& placements, size_t k) const {
    std::vector<Placement> others = placements;
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(k));
    std::vector<int> ticks;
    for (const Placement& p : others) ticks.push_back(p.tick);
    return !passes(start(), schedule(others, ticks));
  }

  bool passes(const Play& prefix, const Schedule& s) const {
    Play p = prefix;
    return run(p, s) == Verdict::Passed;
  }

 private:
  const LevelWorld& world_;
  const PrecisionOptions& options_;
  std::vector<ReplayEvent> kept_;
  int lastNuke_ = -1;
};

}  // namespace

unsigned precisionSeed(const std::string& title) {
  // FNV-1a: the same on every platform, unlike std::hash.
  uint32_t hash = 2166136261u;
  for (const char c : title) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  return hash;
}

int precisionGate(int rating) { return kGates[std::clamp(rating, 0, kRatings - 1)]; }

int PrecisionFigures::clicksThatMatter() const {
  return static_cast<int>(std::count(needed.begin(), needed.end(), true));
}

int PrecisionFigures::narrowest() const {
  int best = -1;
  for (size_t k = 0; k < windows.size(); ++k)
    if (best < 0 || windows[k].width() < windows[static_cast<size_t>(best)].width()) best = static_cast<int>(k);
  return best;
}

std::vector<Placement> placementsOf(const LevelWorld& world, const Replay& replay) {
  std::vector<Placement> placements;
  const auto game = world.makeGame();
  size_t next = 0;
  for (int step = 0; step < replay.frames && !game->finished; ++step) {
    bool paused = false;
    for (; next < replay.events.size() && replay.events[next].tick == step; ++next) {
      const ReplayEvent& e = replay.events[next];
      switch (e.type) {
        case 'A': {
          std::vector<decltype(signature(Trudgel{}))> before;
          for (const Trudgel& t : game->trudgels) before.push_back(signature(t));
          if (!game->assignSkill(static_cast<Skill>(e.a))) break;
          for (size_t i = 0; i < before.size(); ++i)
            if (signature(game->trudgels[i]) != before[i])
              placements.push_back(Placement{step, static_cast<Skill>(e.a), static_cast<int>(i)});
          break;
        }
        case 'C':
          game->setCursor(e.a, e.b, e.c != 0);
          break;
        case 'N':
          game->nuke();
          break;
        case 'R':
          game->setReleaseRateChange(e.a);
          break;
        case 'P':
          paused = true;
          break;
        default:
          break;
      }
    }
    if (paused) {
      game->tickPaused();
    } else {
      game->tick();
    }
  }
  return placements;
}

PrecisionFigures measurePrecision(const LevelWorld& world, const Replay& replay, const PrecisionOptions& options) {
  PrecisionFigures f;
  f.placements = placementsOf(world, replay);
  const Measure measure(world, replay, options);
  for (size_t k = 0; k < f.placements.size(); ++k) f.needed.push_back(measure.needs(f.placements, k));

  // In the order they are made, each action is aimed at the middle of its
  // window as the ones before it were aimed and the ones after it stand.
  std::vector<int> middles;
  for (const Placement& p : f.placements) middles.push_back(p.tick);
  for (size_t k = 0; k < f.placements.size(); ++k) {
    const Window w = measure.window(f.placements, middles, k);
    f.windows.push_back(w);
    if (w.width() > 0) middles[k] += (w.low + w.high) / 2;
  }
  f.aimedPassed = measure.passes(measure.start(), measure.schedule(f.placements, middles));

  std::mt19937 random(options.seed);
  f.tries = options.tries;
  const int first = middles.empty() ? 0 : *std::min_element(middles.begin(), middles.end());
  for (size_t k = 0; k < kPrecisionOffsets.size(); ++k) {
    const int offset = kPrecisionOffsets[k];
    // No action comes before this step in any try, so all share the play up to it.
    Play prefix = measure.start();
    run(prefix, measure.schedule(f.placements, middles), std::max(0, first - offset));
    std::uniform_int_distribution<int> shift(-offset, offset);
    std::vector<int> ticks(middles.size());
    for (int t = 0; t < options.tries; ++t) {
      for (size_t i = 0; i < ticks.size(); ++i) ticks[i] = middles[i] + shift(random);
      if (measure.passes(prefix, measure.schedule(f.placements, ticks))) ++f.passes[k];
    }
  }
  return f;
}

}  // namespace quib::kit
