// SPDX-License-Identifier: GPL-3.0-or-later
// The precision figure on hand-made levels with known answers: one trudgel
// that must dig through a slab onto a ledge below, wide (any moment will do)
// or four pixels narrow (a pixel hunt); falling past the ledge, or off the
// slab's end, kills it.

#include "kit/level_precision.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "data/files.h"
#include "game/level_world.h"
#include "kit/freedata/level_builder.h"
#include "kit/writers/writers.h"
#include "support/free_data.h"
#include "support/temp_dir.h"

namespace quib::kit {
namespace {

constexpr int kLedgeX = 600;
constexpr int kSlabEnd = 800;

Level ledgeLevel(int ledgeWidth) {
  LevelBuilder b("LEDGE", 0);
  b.counters({.releaseRate = 99, .trudgels = 1, .save = 1, .minutes = 2})
      .skills({.climber = 1, .digger = 2})
      .block(0, kSlabEnd, 56, 64)
      .block(kLedgeX, kLedgeX + 16 * ((ledgeWidth + 15) / 16), 100, 108);
  if (ledgeWidth % 16 != 0) b.carve(kLedgeX + ledgeWidth, kLedgeX + ledgeWidth + 16, 100, 108);
  return b.floor(0, 1600, 150).entrance(200, 30).exit(1000, 150).build();
}

// A data folder whose every level is `level`.
class LevelFolder {
 public:
  explicit LevelFolder(const Level& level) {
    std::filesystem::copy(test::freeDataFolder(), data());
    const Bytes record = writeLevelRecord(level);
    const Bytes entry = writeOddEntry(level);
    Bytes odd;
    for (int k = 0; k < 80; ++k) odd.insert(odd.end(), entry.begin(), entry.end());
    for (int f = 0; f < 10; ++f) {
      char name[32];
      std::snprintf(name, sizeof name, "/level%03d.dat", f);
      writeFile(data() + name, packDat(std::vector<Bytes>(8, record)));
    }
    writeFile(data() + "/oddtable.dat", odd);
  }
  std::string data() const { return folder_.file("data"); }

 private:
  test::TempDir folder_;
};

void aimAt(Game& game, const Trudgel& t) {
  game.setCursor(std::max(t.x - t.anim->footX, 0) + 6, std::max(t.y - t.anim->footY, 0) + 6, false);
}

// Plays the level giving each skill to the first trudgel at its tick,
// straight through with no shortcut of any kind.
std::pair<bool, Replay> playClicks(const LevelWorld& world, const std::vector<std::pair<int, Skill>>& clicks) {
  const auto game = world.makeGame();
  while (!game->finished && game->tickCount < 5000) {
    for (const auto& [tick, skill] : clicks) {
      if (game->tickCount != tick || game->trudgels.empty()) continue;
      aimAt(*game, game->trudgels[0]);
      game->assignSkill(skill);
    }
    game->tick();
  }
  return {game->result().passed, game->recording(0, 0)};
}

// The digger given at `tick` (none when negative).
std::pair<bool, Replay> digAt(const LevelWorld& world, int tick) { return playClicks(world, {{tick, Skill::Digger}}); }

// The ticks at which the dig wins, found by playing every one.
Window winningTicks(const LevelWorld& world) {
  Window w{1, 0};
  for (int tick = 0; tick < 1500; ++tick) {
    if (!digAt(world, tick).first) continue;
    if (w.width() == 0) w.low = tick;
    w.high = tick;
  }
  return w;
}

TEST(LevelPrecision, PlacementsAreTheClicksThatGaveASkill) {
  const LevelFolder folder(ledgeLevel(192));
  const LevelWorld world(folder.data(), 0, 0);
  const Window wins = winningTicks(world);
  ASSERT_GT(wins.width(), 0);
  Replay replay = digAt(world, wins.low).second;
  // A click on nobody and one on a trudgel already digging are no placements.
  replay.events.insert(replay.events.begin(), ReplayEvent{3, 'A', 7, 0, 0});
  replay.events.push_back(ReplayEvent{wins.low + 1, 'A', 7, 0, 0});

  const std::vector<Placement> placements = placementsOf(world, replay);
  ASSERT_EQ(placements.size(), 1u);
  EXPECT_EQ(placements[0].tick, wins.low);
  EXPECT_EQ(placements[0].skill, Skill::Digger);
  EXPECT_EQ(placements[0].trudgel, 0);
}

TEST(LevelPrecision, APixelHuntHasAWindowOfFewTicksAndFailsOften) {
  const LevelFolder folder(ledgeLevel(4));
  const LevelWorld world(folder.data(), 0, 0);
  const Window wins = winningTicks(world);
  ASSERT_GT(wins.width(), 0);
  ASSERT_LT(wins.width(), 8);
  // The solution digs at the window's last tick; the figure finds the whole window.
  const Replay replay = digAt(world, wins.high).second;
  const PrecisionFigures f = measurePrecision(world, replay, PrecisionOptions{});
  ASSERT_EQ(f.windows.size(), 1u);
  EXPECT_EQ(f.placements[0].tick + f.windows[0].low, wins.low);
  EXPECT_EQ(f.placements[0].tick + f.windows[0].high, wins.high);
  EXPECT_TRUE(f.aimedPassed);

  // Aimed at the middle, an offset of up to d ticks wins as often as it lands in the window.
  const int middle = wins.low + (wins.high - wins.low) / 2;
  for (size_t k = 0; k < kPrecisionOffsets.size(); ++k) {
    const int d = kPrecisionOffsets[k];
    const int inside = std::min(middle + d, wins.high) - std::max(middle - d, wins.low) + 1;
    const double expected = 100.0 * inside / (2 * d + 1);
    EXPECT_NEAR(f.passRate(k), expected, 12) << "offset " << d;
  }
  EXPECT_LT(f.passRate(1), 90);

  // Seeded: the same figures again.
  const PrecisionFigures again = measurePrecision(world, replay, PrecisionOptions{});
  EXPECT_EQ(again.passes, f.passes);
}

TEST(LevelPrecision, AWideLedgeForgivesEveryOffset) {
  const LevelFolder folder(ledgeLevel(192));
  const LevelWorld world(folder.data(), 0, 0);
  const Window wins = winningTicks(world);
  ASSERT_GT(wins.width(), 100);
  const Replay replay = digAt(world, wins.low + 50).second;
  const PrecisionFigures f = measurePrecision(world, replay, PrecisionOptions{.tries = 50});
  ASSERT_EQ(f.windows.size(), 1u);
  // Searched no farther than its reach either way.
  EXPECT_EQ(f.windows[0].low, -32);
  EXPECT_EQ(f.windows[0].high, 32);
  EXPECT_EQ(f.passes[0], 50);
  EXPECT_EQ(f.passes[1], 50);

  EXPECT_EQ(f.needed, std::vector<bool>{true});

  // Without its click the level is lost in every try.
  Replay idle = replay;
  idle.events.clear();
  const PrecisionFigures none = measurePrecision(world, idle, PrecisionOptions{.tries = 50});
  EXPECT_TRUE(none.placements.empty());
  EXPECT_EQ(none.passes[1], 0);
}

// A climber on a level with no wall to climb is a click the solution can do without.
TEST(LevelPrecision, ClicksThatMatterAreThoseTheSolutionFailsWithout) {
  const LevelFolder folder(ledgeLevel(192));
  const LevelWorld world(folder.data(), 0, 0);
  const Window wins = winningTicks(world);
  ASSERT_GT(wins.width(), 100);
  const auto [passed, replay] = playClicks(world, {{wins.low - 5, Skill::Climber}, {wins.low + 50, Skill::Digger}});
  ASSERT_TRUE(passed);
  const PrecisionFigures f = measurePrecision(world, replay, PrecisionOptions{.tries = 10});
  ASSERT_EQ(f.placements.size(), 2u);
  EXPECT_EQ(f.needed, (std::vector<bool>{false, true}));
  EXPECT_EQ(f.clicksThatMatter(), 1);
}

}  // namespace
}  // namespace quib::kit
