// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A search for a win from any state of a game, knowing nothing of the level
// but what the game shows: it tries skills at the moments that matter (the
// spots), plays each try on to see how near it brings the crowd to an exit,
// and goes on from the most promising tries first. The game is
// deterministic, so a try is only its decisions; states met twice are
// recognised by their digest and dropped.

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <queue>
#include <vector>

#include "game/game.h"
#include "game/replay.h"
#include "solver/outlook.h"
#include "solver/plan.h"
#include "solver/seen_table.h"

namespace quib {

struct SearchProgress {
  uint64_t states = 0;  // tries played
  int bestSaved = 0;    // the most trudgels any try saved
  double seconds = 0;
};

struct SearchOptions {
  double seconds = 60;
  int jobs = 1;
  uint32_t seed = 0;
  // Called from the calling thread about once a second.
  std::function<void(const SearchProgress&)> progress;
};

struct SearchResult {
  bool found = false;
  bool exhausted = false;               // every try within the search's reach was made
  int needed = 0;                       // trudgels the level must have saved
  Plan plan;                            // the decisions of the win, from the start state
  Replay replay;                        // the start game's recorded input and the win's, to its end
  std::array<int, kSkillCount> used{};  // skills the win gave, by skill
  SearchProgress progress;
};

class Search {
 public:
  // The start game is copied; the search never changes it.
  Search(const Game& start, uint32_t seed);
  ~Search();
  Search(const Search&) = delete;
  Search& operator=(const Search&) = delete;

  // Searches on `jobs` threads until a win, the end of the tries or the time.
  SearchResult run(const SearchOptions& options);

  // The same search in slices, for a caller that cannot wait or has no
  // threads: works for about `budget` and returns true while there is more to do.
  bool slice(std::chrono::steady_clock::duration budget);
  SearchResult result() const;
  // Ends a run() early, from any thread.
  void stop();

 private:
  struct Node;
  class Worker;
  friend class Worker;
  bool take(Node& node, int& index);
  void finishNode();
  void noteSaved(int saved);
  void push(const Node& node);
  Plan planOf(int index) const;
  void win(const Game& game, const Plan& plan);
  SearchProgress progress() const;

  Game start_;
  uint32_t seed_;
  int needed_;
  SeenTable seen_;
  mutable std::mutex mutex_;
  std::condition_variable ended_;  // a win found, or nothing left to try
  std::deque<Node> nodes_;
  struct Entry {
    int64_t score;
    uint64_t order;
    int index;
    bool operator<(const Entry& other) const {
      return score != other.score ? score > other.score : order > other.order;
    }
  };
  // The open nodes in each of a few orderings (a portfolio: each values a
  // state its own way, and they take turns), and within one by their number
  // of decisions: nodes are taken from each count in turn, so that a long
  // run of equally scored tries deep down never starves the other first
  // decisions. A node sits in every ordering until one of them takes it.
  struct Ordering {
    std::vector<std::priority_queue<Entry>> open;
    size_t nextDepth = 0;
  };
  bool takeFrom(Ordering& ordering, int& index);
  std::vector<Ordering> orderings_;
  std::vector<bool> taken_;
  uint64_t takes_ = 0;
  int busy_ = 0;  // workers in the middle of a node
  std::atomic<bool> stop_{false};
  std::atomic<uint64_t> states_{0};
  std::atomic<int> bestSaved_{0};
  bool found_ = false;
  bool exhausted_ = false;
  Plan winPlan_;
  Replay winReplay_;
  std::array<int, kSkillCount> winUsed_{};
  std::chrono::steady_clock::time_point began_;
  std::unique_ptr<Worker> sliceWorker_;
};

}  // namespace quib
