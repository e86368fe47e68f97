// SPDX-License-Identifier: GPL-3.0-or-later
// verify and trace: run a replay against a data folder and report the outcome.

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "data/data_file_error.h"
#include "data/files.h"
#include "data/levelpack.h"
#include "game/game.h"
#include "game/level_world.h"
#include "game/trace.h"
#include "kit/kit.h"

namespace quib::kit {

namespace {

// A replay with the level it plays on and the game that plays it.
struct ReplaySetup {
  Replay replay;
  std::unique_ptr<LevelWorld> world;
  std::unique_ptr<Game> game;
};

std::unique_ptr<ReplaySetup> load(const Args& args) {
  if (args.size() != 2) throw UsageError{};
  auto setup = std::make_unique<ReplaySetup>();
  const Bytes text = readFile(args[1]);
  if (!Replay::parse(std::string(text.begin(), text.end()), setup->replay)) throw DataFileError(args[1], "bad replay");
  // A level the pack does not have is the replay's fault; a damaged data
  // file names itself.
  if (setup->replay.rating < 0 || setup->replay.rating >= kRatings || setup->replay.number < 0 ||
      setup->replay.number >= kLevelsPerRating)
    throw DataFileError(args[1], "level out of range");
  setup->world = std::make_unique<LevelWorld>(args[0], setup->replay.rating, setup->replay.number);
  setup->game = setup->world->makeGame();
  return setup;
}

}  // namespace

int verifyReplay(const Args& args) {
  const auto setup = load(args);
  Game& game = *setup->game;
  game.playToEnd(setup->replay);
  const GameResult result = game.result();
  std::printf("total %d saved %d needed %d percent %d passed %d timeup %d finished %d ticks %d\n", result.total,
              result.saved, result.neededPercent, result.savedPercent, result.passed ? 1 : 0, result.timeUp ? 1 : 0,
              game.finished ? 1 : 0, game.tickCount);
  return 0;
}

int traceReplay(const Args& args) {
  const auto setup = load(args);
  // Each block as it comes: a long replay shows its progress, and the
  // output never piles up in memory.
  quib::traceReplay(*setup->game, setup->replay,
                    [](const std::string& block) { std::fwrite(block.data(), 1, block.size(), stdout); });
  return 0;
}

}  // namespace quib::kit
