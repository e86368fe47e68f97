// SPDX-License-Identifier: GPL-3.0-or-later
// solve: plays a solution script on its level and writes the best replay it
// found; the status is 1 when that replay does not pass.

#include <cstdio>
#include <string>

#include "data/data_file_error.h"
#include "data/files.h"
#include "kit/kit.h"
#include "kit/solver.h"

namespace quib::kit {

int solveCommand(const Args& args) {
  if (args.size() != 3) throw UsageError{};
  const Bytes text = readFile(args[1]);
  const SolveScript script =
      fromDataFile(args[1], [&] { return parseSolveScript(std::string(text.begin(), text.end())); });
  const LevelWorld world(args[0], script.rating, script.number);
  const SolveOutcome outcome = solve(world, script);
  const GameResult& result = outcome.result;
  std::printf("level %d %d saved %d of %d needed %d%% passed %d ticks %d tries %d uses", script.rating, script.number,
              result.saved, result.total, result.neededPercent, result.passed ? 1 : 0, outcome.replay.frames,
              outcome.tries);
  for (int s = 0; s < kSkillCount; ++s)
    if (outcome.used[s] > 0) std::printf(" %s %d", skillWord(static_cast<Skill>(s)), outcome.used[s]);
  std::printf("\n");
  // The best play is written even when it fails, to be watched.
  const std::string saved = outcome.replay.save();
  writeFile(args[2], Bytes(saved.begin(), saved.end()));
  return result.passed ? 0 : 1;
}

}  // namespace quib::kit
