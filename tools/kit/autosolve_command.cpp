// SPDX-License-Identifier: GPL-3.0-or-later
// autosolve: searches a level for a win with no script, and writes the win as
// a replay once it has played it back and seen it pass.

#include <cstdio>
#include <string>
#include <thread>

#include "data/files.h"
#include "kit/autosolve.h"
#include "kit/kit.h"
#include "kit/number_argument.h"

namespace quib::kit {

namespace {

// Turns the command line into search options, runs the search and reports how it ended. The
// arguments are read and range-checked before the level's world is built, so a usage error costs
// no search. Progress and a failed search are reported on stderr; a win is first written as a
// replay file, then summed up in one line on stdout. Ending without a win returns kNotFound and
// writes no file.
constexpr int kNotFound = 3;
constexpr int kMostSeconds = 86400;
constexpr int kMostJobs = 256;

struct AutosolveArgs {
  std::string dataDir;
  int rating = 0;
  int number = 0;
  std::string out;
  int seconds = 60;
  int jobs = 1;
  uint32_t seed = 0;
};

// hardware_concurrency gives 0 when the core count is unknown, which becomes one job. The cap
// keeps the default inside the range that --jobs accepts.
int defaultJobs() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(std::min(cores, static_cast<unsigned>(kMostJobs)));
}

AutosolveArgs readArgs(const Args& args) {
  AutosolveArgs a;
  a.jobs = defaultJobs();
  std::vector<std::string> positional;
  // Options may stand before, between or after the four positional arguments, and a repeated
  // option keeps its last value.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--seconds" || arg == "--jobs" || arg == "--seed") {
      if (i + 1 >= args.size()) throw UsageError{};
      // The increment takes the option's value, so the loop goes on with the argument after it.
      // The reference arg still names the option itself.
      const int value = numberArgument(args[++i]);
      if (arg == "--seconds") {
        if (value < 1 || value > kMostSeconds) throw UsageError{};
        a.seconds = value;
      } else if (arg == "--jobs") {
        if (value < 1 || value > kMostJobs) throw UsageError{};
        a.jobs = value;
      } else {
        // The cast wraps modulo 2^32: a value of -1 would become seed 4294967295.
        a.seed = static_cast<uint32_t>(value);
      }
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 4) throw UsageError{};
  a.dataDir = positional[0];
  a.rating = numberArgument(positional[1]);
  a.number = numberArgument(positional[2]);
  a.out = positional[3];
  return a;
}

}  // namespace

int autosolveCommand(const Args& args) {
  const AutosolveArgs a = readArgs(args);
  const LevelWorld world(a.dataDir, a.rating, a.number);
  SearchOptions options;
  options.seconds = a.seconds;
  options.jobs = a.jobs;
  options.seed = a.seed;
  options.progress = [](const SearchProgress& p) {
    std::fprintf(stderr, "explored %llu states, best saved %d, %.0f s\n", static_cast<unsigned long long>(p.states),
                 p.bestSaved, p.seconds);
  };
  const AutosolveOutcome outcome = autosolve(world, a.rating, a.number, options);
  const SearchResult& found = outcome.search;
  if (!found.found) {
    std::fprintf(stderr, "searched %llu states, best saved %d of %d needed, %.1f s%s\n",
                 static_cast<unsigned long long>(found.progress.states), found.progress.bestSaved, found.needed,
                 found.progress.seconds, found.exhausted ? ", every try made" : "");
    std::fprintf(stderr, "no solution found within %d s\n", a.seconds);
    // An exhausted search may end well before its time limit, so the time it really took is given
    // too.
    if (found.exhausted) std::fprintf(stderr, "nothing left to try after %.1f s\n", found.progress.seconds);
    return kNotFound;
  }
  const GameResult& result = outcome.result;
  const std::string text = found.replay.save();
  writeFile(a.out, Bytes(text.begin(), text.end()));
  std::printf("level %d %d saved %d of %d needed %d%% ticks %d states %llu seconds %.1f uses %s\n", a.rating, a.number,
              result.saved, result.total, result.neededPercent, found.replay.frames,
              static_cast<unsigned long long>(found.progress.states), found.progress.seconds,
              skillsText(found.used).c_str());
  return 0;
}

}  // namespace quib::kit
