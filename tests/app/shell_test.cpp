/*
 * Checks the start-up helpers directly, without a window or a child process: command line parsing,
 * recognising a data folder, and the clock that decides how many game steps to run. The argument
 * tests go through one helper that starts from default settings, so they see only what the
 * arguments changed. The folder tests build small trees in the system's temp folder, and the clock
 * test carries its last step time from one call to the next.
 */
#include "app/shell.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <vector>

namespace quib {
namespace {

struct Parsed {
  Config config;
  StartOptions options;
};

Parsed parse(std::vector<const char*> args) {
  // Takes the place of argv[0], where a real command line has the program name.
  args.insert(args.begin(), "quibrant");
  Parsed p;
  applyArguments(static_cast<int>(args.size()), args.data(), p.config, p.options);
  return p;
}

TEST(ShellArguments, LevelIsZeroBasedRatingAndOneBasedLevel) {
  struct Case {
    const char* value;
    int rating, level;
  };
  // -1 means not given, and an unreadable rating discards the level after the colon too. The
  // smallest int is the overflow case: taking one off the level would leave the range, so it stays
  // as it is.
  for (const Case& c : {Case{"2:5", 2, 4}, Case{"2", 2, -1}, Case{"x:3", -1, -1}, Case{"", -1, -1},
                        Case{"-2147483648:-2147483648", INT_MIN, INT_MIN}}) {
    const Parsed p = parse({"--level", c.value});
    EXPECT_EQ(p.options.startRating, c.rating) << c.value;
    EXPECT_EQ(p.options.startLevel, c.level) << c.value;
  }
}

TEST(ShellArguments, ScaleBelowTwoIsOne) {
  for (auto [value, scale] : {std::pair{"0", 1}, std::pair{"1", 1}, std::pair{"-3", 1}, std::pair{"3", 3},
                              std::pair{"abc", 1}, std::pair{"2", 2}}) {
    EXPECT_EQ(parse({"--scale", value}).config.scale, scale) << value;
  }
}

TEST(ShellArguments, ValuesFlagsRepeatsAndLeftovers) {
  // --bogus is skipped alone and doesn't swallow --play. Of the two --shot options the later wins,
  // while the final --frames leaves the earlier 100 in place.
  const Parsed p = parse({"--frames", "100", "--shot", "a.bmp", "--bogus", "--play", "--shot", "b.bmp", "--frames"});
  EXPECT_EQ(p.options.shotFrames, 100) << "a trailing option without value is ignored";
  EXPECT_EQ(p.options.shotPath, "b.bmp");
  EXPECT_TRUE(p.options.playAtStart);
  EXPECT_EQ(parse({"--frames", "x7"}).options.shotFrames, 0);
  EXPECT_FALSE(parse({"--data", "--play"}).options.playAtStart) << "--play is the folder here";
}

TEST(ShellArguments, DataIsResolvedWhenItExists) {
  // An existing folder becomes an absolute path; one that doesn't exist is kept as typed and still
  // replaces the earlier value.
  EXPECT_EQ(parse({"--data", "."}).config.data, std::filesystem::current_path().string());
  EXPECT_EQ(parse({"--data", ".", "--data", "/no/such/folder/x"}).config.data, "/no/such/folder/x");
}

TEST(ShellArguments, HelpAndVersionAreFlagsOnlyWhereAnOptionStands) {
  EXPECT_TRUE(parse({"--level", "1:2", "--help"}).options.help);
  EXPECT_TRUE(parse({"--version", "--bogus"}).options.version);
  // An option that takes a value takes the next word even if it looks like an option, so --help
  // becomes the picture path and --version is used up by --replay.
  const Parsed asValue = parse({"--shot", "--help", "--replay", "--version"});
  EXPECT_FALSE(asValue.options.help);
  EXPECT_FALSE(asValue.options.version);
  EXPECT_EQ(asValue.options.shotPath, "--help");
  for (const char* option : {"--data", "--scale", "--level", "--play", "--replay", "--shot", "--frames", "--version"}) {
    EXPECT_NE(helpText().find(option), std::string::npos) << option;
  }
}

// The installed layout: the program in bin/, the free data set under share/.
TEST(ShellDataDir, FreeDataBesideTheProgramOnlyWhenItIsADataFolder) {
  namespace fs = std::filesystem;
  const fs::path prefix = fs::temp_directory_path() / "quib-shell-installed";
  // The name is fixed, so leftovers of an interrupted run are cleared first.
  fs::remove_all(prefix);
  const fs::path data = prefix / "share" / "quibrant" / "free-data";
  fs::create_directories(data);
  fs::create_directories(prefix / "bin");
  const std::string bin = (prefix / "bin").string() + "/";
  const std::string relative = "../share/quibrant/free-data";
  EXPECT_EQ(freeDataBeside(bin, relative), "") << "no main.dat yet";
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // next check.
  std::ofstream(data / "main.dat") << "x";
  std::ofstream(data / "level000.dat") << "x";
  // The expected path has no bin/.. in it, so the result must come back normalised.
  EXPECT_EQ(freeDataBeside(bin, relative), data.string());
  EXPECT_EQ(freeDataBeside("", relative), "") << "no program folder known";
  fs::remove_all(prefix);
}

TEST(ShellDataDir, NeedsMainAndFirstLevelInAnyCase) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quib-shell-datadir";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  EXPECT_FALSE(isDataDir(""));
  EXPECT_FALSE(isDataDir(dir.string()));
  std::ofstream(dir / "MAIN.DAT") << "x";
  EXPECT_FALSE(isDataDir(dir.string()));
  // The two names differ in their case on purpose; the lookup has to ignore it for both files.
  std::ofstream(dir / "Level000.dat") << "x";
  EXPECT_TRUE(isDataDir(dir.string()));
  std::filesystem::remove_all(dir);
}

TEST(ShellClock, RunsAtMostFourStepsAndDropsLongBacklogs) {
  // Times are in microseconds and one step lasts 68657. dueSteps moves `last` forward itself, so
  // the order of these calls is part of the test.
  uint64_t last = 1000;
  EXPECT_EQ(dueSteps(1000 + 68656, last), 0);
  EXPECT_EQ(dueSteps(1000 + 68657, last), 1);
  EXPECT_EQ(last, 1000u + 68657);

  last = 0;
  // 500000 / 68657 gives 7 whole steps. Four run now and three on the next call, and `last` ends
  // at 480599, keeping the remainder for later.
  EXPECT_EQ(dueSteps(500000, last), 4) << "half a second: 7 steps due";
  EXPECT_EQ(dueSteps(500000, last), 3);
  EXPECT_EQ(last, 7u * 68657);

  last = 0;
  // 72 steps are due here; four run and `last` jumps to the present instead of catching up.
  EXPECT_EQ(dueSteps(5000000, last), 4);
  EXPECT_EQ(last, 5000000u) << "the rest of five seconds is dropped";
  EXPECT_EQ(dueSteps(5000000, last), 0);
  // Both times are unsigned, so a plain subtraction would wrap to a huge backlog.
  EXPECT_EQ(dueSteps(4000000, last), 0) << "a clock behind the last step runs nothing";
}

}  // namespace
}  // namespace quib
