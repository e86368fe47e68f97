// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/level_figures.h"

#include <algorithm>
#include <numeric>

#include "data/files.h"
#include "data/levelpack.h"
#include "data/terrain.h"
#include "game/game.h"
#include "game/level_world.h"
#include "game/replay.h"

namespace quib::kit {

namespace {

// Longer than any free level's time limit; the game ends itself well before.
constexpr int kIdleTickLimit = 20000;
constexpr int kExitEffect = 1;
// Objects in this record slot or a later one are not counted as exits, whatever their trigger
// effect, just like those flagged inert.
constexpr int kFirstInertSlot = 16;

// Appends to the hatch and exit lists, so it must run once for each LevelFigures, on a game that
// has not been ticked.
void findObjects(const Game& game, LevelFigures& f) {
  for (size_t k = 0; k < game.entrances.size(); ++k) {
    const int e = game.entrances[k];
    // The entrance list can hold negative entries and name an object more than once. Searching
    // just the k entries before this one keeps the first mention: 0, 1, 1, 0 gives two hatches.
    if (e < 0 || std::find(game.entrances.begin(), game.entrances.begin() + static_cast<long>(k), e) !=
                     game.entrances.begin() + static_cast<long>(k))
      continue;
    f.hatches.push_back(game.objects[static_cast<size_t>(e)].placement.x + 24);
  }
  for (const ObjectState& o : game.objects) {
    const LevelObject& p = o.placement;
    if (p.inert || p.recordSlot >= kFirstInertSlot || o.info->triggerEffect != kExitEffect) continue;
    // The object's column is rounded down to a multiple of 4 before the trigger offset is added.
    // With x = 130, triggerX = 8 and a width of 16 the centre is 128 + 8 + 8 = 144.
    f.exits.push_back((p.x & ~3) + o.info->triggerX + o.info->triggerWidth / 2);
  }
}

void widenSpan(const Game& game, LevelFigures& f) {
  for (const Trudgel& t : game.trudgels) {
    if (t.removed) continue;
    // A trudgel beyond the map's edge counts as standing in the edge column, so the span stays
    // within the level.
    const int x = std::clamp(t.x, 0, kLevelWidth - 1);
    // A high end below the low end marks a span still empty. The first trudgel sets both ends;
    // taking the minimum with the initial 0 would pin the low end to column 0.
    if (f.spanHigh < f.spanLow) {
      f.spanLow = f.spanHigh = x;
    } else {
      f.spanLow = std::min(f.spanLow, x);
      f.spanHigh = std::max(f.spanHigh, x);
    }
  }
}

// Compares with the finished span, so it has to run after playSolution. Without a replay the span
// is still 0 to -1, and every column with terrain counts as outside it.
void countTerrainColumns(const Game& game, LevelFigures& f) {
  for (int x = 0; x < game.terrain.width; ++x) {
    bool any = false;
    for (int y = 0; y < game.terrain.height && !any; ++y)
      any =
          game.terrain
              .pixels[static_cast<size_t>(y) * static_cast<size_t>(game.terrain.width) + static_cast<size_t>(x)] != 255;
    if (!any) continue;
    ++f.terrainColumns;
    if (x < f.spanLow || x > f.spanHigh) ++f.columnsOutsideSpan;
  }
}

void playSolution(const LevelWorld& world, const Replay& replay, LevelFigures& f) {
  const auto game = world.makeGame();
  // The callback widens the span while the game is played, because the trudgels' earlier positions
  // cannot be read from the final state.
  game->playToEnd(replay, [&](int, bool) { widenSpan(*game, f); });
  const GameResult result = game->result();
  f.saved = result.saved;
  f.passed = result.passed;
  // This is the length of the replay, not the tick at which the game ended.
  f.ticks = replay.frames;
  // What was used is what was given less what is left, so f.given must be filled before this runs:
  // 10 given and 7 left means 3 used.
  for (int s = 0; s < kSkillCount; ++s)
    f.used[static_cast<size_t>(s)] = f.given[static_cast<size_t>(s)] - game->skills[static_cast<size_t>(s)];
}

// Plays a new game of its own, stopped by the tick limit if it does not finish.
void playIdle(const LevelWorld& world, LevelFigures& f) {
  const auto game = world.makeGame();
  while (!game->finished && game->tickCount < kIdleTickLimit) game->tick();
  const GameResult result = game->result();
  f.idleSaved = result.saved;
  f.idlePassed = result.passed;
}

}  // namespace

// Counts kinds, not clicks: three uses of one skill and one of another give 2.
int LevelFigures::distinctSkills() const {
  return static_cast<int>(std::count_if(used.begin(), used.end(), [](int n) { return n > 0; }));
}

int LevelFigures::givenTotal() const { return std::accumulate(given.begin(), given.end(), 0); }

int LevelFigures::usedTotal() const { return std::accumulate(used.begin(), used.end(), 0); }

bool readSolution(const std::string& solutionsDir, int rating, int number, Replay& replay) {
  // The number is padded to two digits: rating 2, number 5 reads 2-05.lrp.
  const std::string path =
      joinPath(solutionsDir, std::to_string(rating) + "-" + (number < 10 ? "0" : "") + std::to_string(number) + ".lrp");
  if (!fileExists(path)) return false;
  const Bytes text = readFile(path);
  return Replay::parse(std::string(text.begin(), text.end()), replay);
}

LevelFigures measureLevel(const std::string& dataDir, const std::string& solutionsDir, int rating, int number) {
  const LevelWorld world(dataDir, rating, number);
  const Level& level = world.level();
  LevelFigures f;
  f.rating = rating;
  f.number = number;
  std::tie(f.record, f.variant) = levelSlot(rating, number);
  f.title = level.title;
  f.trudgels = level.trudgelCount;
  f.save = level.saveCount;
  for (int s = 0; s < kSkillCount; ++s) f.given[static_cast<size_t>(s)] = level.skills[static_cast<size_t>(s)];
  // This game is never ticked, so the objects and terrain taken from it are those of the start,
  // while the solution and the idle run each make their own.
  const auto start = world.makeGame();
  findObjects(*start, f);

  Replay replay;
  f.hasReplay = readSolution(solutionsDir, rating, number, replay);
  // Without a readable replay the solution's figures keep their defaults: nothing used, nothing
  // saved, an empty span.
  if (f.hasReplay) playSolution(world, replay, f);
  countTerrainColumns(*start, f);
  playIdle(world, f);
  return f;
}

}  // namespace quib::kit
