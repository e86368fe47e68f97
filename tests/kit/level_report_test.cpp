// SPDX-License-Identifier: GPL-3.0-or-later
// level-report, run as a program on a pack whose levels are known walks: the
// figures of one level, the pack's targets met and missed.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "data/files.h"
#include "data/levelpack.h"
#include "game/level_world.h"
#include "kit/freedata/level_builder.h"
#include "kit/writers/writers.h"
#include "support/free_data.h"
#include "support/kit_run.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

constexpr int kFloor = 128;

// A flat walk from a hatch at x 200 to an exit at x 1000.
Level plainWalk() {
  return LevelBuilder("PLAIN", 0)
      .counters({.releaseRate = 99, .trudgels = 10, .save = 5, .minutes = 2})
      .floor(0, 1600, kFloor)
      .entrance(200, 88)
      .exit(1000, kFloor)
      .build();
}

// The same with a second hatch at x 1400 whose crowd walks to a second exit at x 1500.
Level doubleWalk() {
  return LevelBuilder("DOUBLE", 1)
      .counters({.releaseRate = 99, .trudgels = 10, .save = 5, .minutes = 2})
      .skills({.climber = 5})
      .floor(0, 1600, kFloor)
      .entrance(200, 88)
      .entrance(1400, 88)
      .exit(1000, kFloor)
      .exit(1500, kFloor)
      .build();
}

void saveReplay(const std::string& folder, const Replay& replay) {
  const std::string name =
      std::to_string(replay.rating) + "-" + (replay.number < 10 ? "0" : "") + std::to_string(replay.number) + ".lrp";
  const std::string text = replay.save();
  writeFile(folder + "/" + name, Bytes(text.begin(), text.end()));
}

// Plays the level to its end without input, or, with `climber`, giving the
// first walker a climber skill; returns the recording.
Replay record(const std::string& data, int rating, int number, bool climber) {
  const LevelWorld world(data, rating, number);
  const auto game = world.makeGame();
  bool given = !climber;
  while (!game->finished) {
    for (size_t i = 0; i < game->trudgels.size() && !given; ++i) {
      const Trudgel& t = game->trudgels[i];
      if (t.action != Action::Walker) continue;
      game->setCursor(std::max(t.x - t.anim->footX, 0) + 6, std::max(t.y - t.anim->footY, 0) + 6, false);
      given = game->assignSkill(Skill::Climber);
    }
    game->tick();
  }
  return game->recording(rating, number);
}

// Every record is the plain walk (so are the odd-table entries), but record 0
// (Tricky 1) is the double walk. Every level has a replay without input but
// Fun 1, which has none, and Tricky 1, whose replay gives one climber.
class LevelReport : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = std::make_unique<test::TempDir>();
    const std::string data = folder->file("data");
    const std::string solutions = folder->file("solutions");
    std::filesystem::copy(test::freeDataFolder(), data);
    std::vector<Bytes> records;
    Bytes odd;
    for (int k = 0; k < 80; ++k) {
      records.push_back(writeLevelRecord(k == 0 ? doubleWalk() : plainWalk()));
      const Bytes entry = writeOddEntry(plainWalk());
      odd.insert(odd.end(), entry.begin(), entry.end());
      if (records.size() < 8) continue;
      char name[32];
      std::snprintf(name, sizeof name, "/level%03d.dat", k / 8);
      writeFile(data + name, packDat(records));
      records.clear();
    }
    writeFile(data + "/oddtable.dat", odd);
    std::filesystem::create_directory(solutions);
    for (int r = 0; r < kRatings; ++r) {
      for (int n = 0; n < kLevelsPerRating; ++n) {
        if (r == 0 && n == 0) continue;
        const Replay replay = record(data, r, n, r == 1 && n == 0);
        if (r == 1 && n == 0) doubleTicks = replay.frames;
        saveReplay(solutions, replay);
      }
    }
  }
  static void TearDownTestSuite() { folder.reset(); }

  static test::KitRun report(const std::string& options = "") {
    return test::kit("level-report " + folder->file("data") + " " + folder->file("solutions") + options);
  }

  // The output's lines with runs of spaces made single.
  static std::vector<std::string> lines(const std::string& out) {
    std::vector<std::string> result;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream words(line);
      std::string word;
      std::string joined;
      while (words >> word) joined += (joined.empty() ? "" : " ") + word;
      result.push_back(joined);
    }
    return result;
  }

  static bool hasLine(const std::vector<std::string>& all, const std::string& line) {
    return std::find(all.begin(), all.end(), line) != all.end();
  }

  static std::string lineStarting(const std::vector<std::string>& all, const std::string& start) {
    for (const std::string& line : all)
      if (line.rfind(start, 0) == 0) return line;
    return "";
  }

  static std::unique_ptr<test::TempDir> folder;
  static int doubleTicks;
};

std::unique_ptr<test::TempDir> LevelReport::folder;
int LevelReport::doubleTicks = 0;

TEST_F(LevelReport, PrintsEachLevelAndMarksThePacksTargets) {
  const test::KitRun run = report();
  ASSERT_EQ(run.status, 0) << run.out;
  const std::vector<std::string> out = lines(run.out);
  // Span 200..1496 (the second exit's trigger starts at 1496); 1 of 5 skills given; 10 of 10 saved, 5 needed.
  EXPECT_TRUE(hasLine(out, "Tricky 1 r0 DOUBLE 1296 200,1400 1000,1500 1/5 1 10/5/10 +5 +4 " +
                               std::to_string(doubleTicks) + " 10 climber 1 WON WITHOUT INPUT"))
      << run.out;
  EXPECT_TRUE(hasLine(out, "Fun 1 r73 PLAIN 0 200 1000 0/0 0 0/5/10 -5 +0 0 10 none NO REPLAY WON WITHOUT INPUT"))
      << run.out;
  // A plain walk covers 200..996, less than half of the floor.
  const std::string plain = lineStarting(out, "Fun 2 ");
  EXPECT_EQ(plain.rfind("Fun 2 r77 PLAIN 796 200 1000 0/0 0 10/5/10 +5 +0 ", 0), 0u) << plain;
  EXPECT_TRUE(plain.ends_with(" 10 none WON WITHOUT INPUT MOSTLY SCENERY")) << plain;

  const char* targets[] = {
      "targets for the whole pack (120 levels):",
      "median x-span covered 796 at least 1000 NOT MET",
      "levels mostly unvisited scenery 118 at most 0 NOT MET",
      "levels with an exit in the right half 120 at least 45 met",
      "levels with a hatch right of x 400 1 at least 30 NOT MET",
      "levels with more than one hatch 1 at least 20 NOT MET",
      "levels with more than one exit 1 at least 10 NOT MET",
      "most levels sharing (skills, save count, trudgels) 119 at most 2 NOT MET",
      "most levels sharing one solution plan 118 at most 3 NOT MET",
      "median distinct skills a solution needs, Fun 0 at least 1 NOT MET",
      "median distinct skills a solution needs, Tricky 0 at least 2 NOT MET",
      "levels won without input 120 at most 0 NOT MET",
      "levels without a passing solution 1 at most 0 NOT MET",
  };
  for (const char* line : targets) EXPECT_TRUE(hasLine(out, line)) << line << "\n" << run.out;
}

TEST_F(LevelReport, SearchesEachLevelAndFindsTheSpoilers) {
  // Fun 2's level text marks it as a tutorial; without a text a level is searched.
  const std::string levels = folder->file("levels");
  std::filesystem::create_directory(levels);
  const std::string tutorial = "# notes\ntutorial\r\n";
  writeFile(levels + "/0-01.txt", Bytes(tutorial.begin(), tutorial.end()));
  const test::KitRun run = report(" --solve 30 --jobs 2");
  std::filesystem::remove_all(levels);
  ASSERT_EQ(run.status, 0) << run.out;
  const std::vector<std::string> out = lines(run.out);
  EXPECT_TRUE(hasLine(out, "Fun 2 tutorial, passed over")) << run.out;
  // The double walk is won without the intended climber: fewer kinds of skill.
  const std::string spoiled = lineStarting(out, "Tricky 1 solved ");
  EXPECT_TRUE(spoiled.ends_with(" none / climber 1 / climber 5 SPOILS")) << run.out;
  // A plain walk was meant to be won without skills: nothing to spoil.
  EXPECT_TRUE(lineStarting(out, "Fun 3 solved ").ends_with(" none / none / none")) << run.out;
  EXPECT_TRUE(lineStarting(out, "Fun 1 solved ").ends_with(" none / none / none")) << run.out;
  EXPECT_TRUE(hasLine(out, "levels the search solved 119 of 119 searched")) << run.out;
  EXPECT_TRUE(hasLine(out, "levels whose intended solution a win spoils 1")) << run.out;
}

TEST_F(LevelReport, RefusesBadSearchOptions) {
  for (const char* options : {" --solve 0", " --solve", " --jobs 300", " --fast 1"})
    EXPECT_EQ(report(options).status, 2) << options;
}

}  // namespace
}  // namespace quib
