// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/arguments.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "shell/data_folder.h"
#include "shell/number_text.h"
#include "shell/step_clock.h"
#include "shell/window_scale.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

// Each argument gets its reading and at most one warning naming it; an
// argument read as it says gets none.
TEST(ShellArguments, ReadingsAndWarnings) {
  struct Case {
    std::vector<std::string> args;
    // Levels are kept counting from 0, so 2:5 gives 4, and a rating without a level gives -1. A
    // rating of -1 with level 0 is what stands when no --level was taken.
    int rating, level, frames, scale;  // scale 0: none given
    // Looked for as a part of the first warning, so a row may give only a piece of the text.
    std::string warning;               // empty: none
  };
  // Some rows keep the number as typed and only warn of the one to be used: 9:9 stays 9 and 8
  // though play starts at 3:9, and --frames -5 stays -5. Out of range values leave the defaults
  // alone. The smallest int as a level stays as it is, since taking one off would overflow.
  const Case cases[] = {
      {{"--level", "2:5"}, 2, 4, 0, 0, ""},
      {{"--level", "2"}, 2, -1, 0, 0, "--level 2 starts at 2:1"},
      {{"--level", "9:9"}, 9, 8, 0, 0, "--level 9:9 starts at 3:9"},
      {{"--level", "0:abc"}, 0, -1, 0, 0, "--level 0:abc starts at 0:1"},
      {{"--level", "2:5x"}, 2, 4, 0, 0, "--level 2:5x starts at 2:5"},
      {{"--level", "x:3"}, -1, -1, 0, 0, "ignoring --level x:3: it takes R:L"},
      {{"--level", ""}, -1, -1, 0, 0, "ignoring --level : it takes R:L"},
      {{"--level", "-2147483648:-2147483648"}, INT_MIN, INT_MIN, 0, 0, "ignoring --level"},
      {{"--level", "2147483648:1"}, -1, 0, 0, 0, "ignoring --level 2147483648:1: out of range"},
      {{"--level", "1:99999999999"}, -1, 0, 0, 0, "out of range"},
      {{"--scale", "3"}, -1, 0, 0, 3, ""},
      {{"--scale", "1"}, -1, 0, 0, 1, ""},
      {{"--scale", "0"}, -1, 0, 0, 1, "--scale 0 is read as 1"},
      {{"--scale", "-3"}, -1, 0, 0, 1, "--scale -3 is read as 1"},
      {{"--scale", "abc"}, -1, 0, 0, 1, "--scale abc is read as 1"},
      {{"--scale", "4k"}, -1, 0, 0, 4, "--scale 4k is read as 4"},
      {{"--scale", "99999999999"}, -1, 0, 0, 0, "ignoring --scale 99999999999: out of range"},
      {{"--frames", "100"}, -1, 0, 100, 0, ""},
      {{"--frames", "x7"}, -1, 0, 0, 0, "--frames x7 is read as 1"},
      {{"--frames", "-5"}, -1, 0, -5, 0, "--frames -5 is read as 1"},
      {{"--frames", "2147483648"}, -1, 0, 0, 0, "ignoring --frames 2147483648: out of range"},
      {{"--levle", "2:5"}, -1, 0, 0, 0, "ignoring unknown option --levle"},
      {{"--frames"}, -1, 0, 0, 0, "ignoring --frames: it needs a value"},
  };
  for (const Case& c : cases) {
    const std::string shown = c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : "");
    const Arguments read = readArguments(c.args);
    EXPECT_EQ(read.options.startRating, c.rating) << shown;
    EXPECT_EQ(read.options.startLevel, c.level) << shown;
    EXPECT_EQ(read.options.shotFrames, c.frames) << shown;
    // 0 can stand for no scale given because a typed 0 is read as 1.
    EXPECT_EQ(read.options.scale.value_or(0), c.scale) << shown;
    if (c.warning.empty()) {
      // The message is built only when the check fails, and then there is a first warning to show.
      EXPECT_TRUE(read.warnings.empty()) << shown << ": " << read.warnings.front();
    } else {
      // "--levle 2:5": the unknown option, then its value as one more unknown argument.
      ASSERT_FALSE(read.warnings.empty()) << shown;
      EXPECT_NE(read.warnings.front().find(c.warning), std::string::npos) << shown << ": " << read.warnings.front();
    }
  }
}

TEST(ShellArguments, ValuesFlagsRepeatsAndLeftovers) {
  // An unknown option takes no value with it, so --play after --bogus still counts as a flag. Of
  // two --shot options the later wins.
  const Arguments read =
      readArguments({"--frames", "100", "--shot", "a.bmp", "--bogus", "--play", "--shot", "b.bmp", "--frames"});
  EXPECT_EQ(read.options.shotFrames, 100) << "a trailing option without value is ignored";
  EXPECT_EQ(read.options.shotPath, "b.bmp");
  EXPECT_TRUE(read.options.playAtStart);
  // Comparing the whole list fixes the order of the warnings as well as their number.
  EXPECT_EQ(read.warnings,
            (std::vector<std::string>{"ignoring unknown option --bogus", "ignoring --frames: it needs a value"}));
  EXPECT_FALSE(readArguments({"--data", "--play"}).options.playAtStart) << "--play is the folder here";
  // The quirk of "%d:%d": a rating alone keeps the level read before, less one.
  const Arguments twice = readArguments({"--level", "2:5", "--level", "x:3"});
  EXPECT_EQ(twice.options.startRating, 2);
  // The 3 does not come from x:3, whose level is never read. 2:5 left 4, and the second option
  // takes one more off it.
  EXPECT_EQ(twice.options.startLevel, 3);
}

TEST(ShellArguments, DataIsResolvedWhenItExistsAndLineBreaksAreRefused) {
  EXPECT_EQ(readArguments({"--data", "."}).options.data, std::filesystem::current_path().string());
  // The later option wins, and a path that does not exist is kept as typed.
  EXPECT_EQ(readArguments({"--data", ".", "--data", "/no/such/folder/x"}).options.data, "/no/such/folder/x");
  EXPECT_EQ(readArguments({"--free-data", "."}).options.freeData, std::filesystem::current_path().string());
  for (const char* name : {"/games/a\nscale=9", "/games/b\r"}) {
    const Arguments read = readArguments({"--data", name, "--free-data", name});
    // A refused --data stays unset, while a refused --free-data stays the empty string. Each
    // option gives its own warning, hence two.
    EXPECT_FALSE(read.options.data) << name;
    EXPECT_EQ(read.options.freeData, "") << name;
    ASSERT_EQ(read.warnings.size(), 2u) << name;
    EXPECT_NE(read.warnings[0].find("line break"), std::string::npos);
  }
}

TEST(ShellArguments, HelpAndVersionAreFlagsOnlyWhereAnOptionStands) {
  EXPECT_TRUE(readArguments({"--level", "1:2", "--help"}).options.help);
  EXPECT_TRUE(readArguments({"--version", "--bogus"}).options.version);
  // --shot and --replay each take the next argument as their value whatever it looks like, so
  // neither flag is seen here.
  const Arguments asValue = readArguments({"--shot", "--help", "--replay", "--version"});
  EXPECT_FALSE(asValue.options.help);
  EXPECT_FALSE(asValue.options.version);
  EXPECT_EQ(asValue.options.shotPath, "--help");
  for (const char* option :
       {"--data", "--free-data", "--scale", "--level", "--play", "--replay", "--shot", "--frames", "--version"}) {
    // A new option belongs in this list too, or its absence from the help goes unnoticed.
    EXPECT_NE(helpText().find(option), std::string::npos) << option;
  }
}

TEST(ShellNumbers, ReadAsTheCLibraryWithoutItsOverflow) {
  struct Case {
    const char* text;
    // Empty both when there are no digits and when the number does not fit; outOfRange tells the
    // two apart.
    std::optional<int32_t> value;
    // whole means that nothing was left over after the number: +3x gives 3 but is not whole, while
    // a number too large to hold still is.
    bool outOfRange, whole;
  };
  for (const Case& c :
       {Case{"42", 42, false, true}, Case{" -7", -7, false, true}, Case{"+3x", 3, false, false},
        Case{"", std::nullopt, false, false}, Case{"-", std::nullopt, false, false},
        Case{"2147483647", INT32_MAX, false, true}, Case{"-2147483648", INT32_MIN, false, true},
        Case{"2147483648", std::nullopt, true, true}, Case{"-99999999999999999999999999", std::nullopt, true, true}}) {
    const NumberText n = readNumber(c.text);
    EXPECT_EQ(n.value, c.value) << c.text;
    EXPECT_EQ(n.outOfRange, c.outOfRange) << c.text;
    EXPECT_EQ(n.whole, c.whole) << c.text;
  }
}

// The installed layout: the program in bin/, the free data set under share/.
TEST(ShellDataFolder, FreeDataBesideTheProgramOnlyWhenItIsADataFolder) {
  namespace fs = std::filesystem;
  test::TempDir prefix;
  const fs::path data = fs::path(prefix.path()) / "share" / "quibrant" / "free-data";
  fs::create_directories(data);
  fs::create_directories(prefix.file("bin"));
  // The program's folder ends in a slash and the path from it climbs with "..", yet the expected
  // answer is the plain path under the prefix, so the result has to come back normalized.
  const std::string bin = prefix.file("bin/");
  const std::string relative = "../share/quibrant/free-data";
  EXPECT_EQ(freeDataBeside(bin, relative), "") << "no main.dat yet";
  // The unnamed stream closes at the end of its statement, so the file is on disk before the next
  // check. One byte is enough, as the test goes by the file's presence and not its content.
  std::ofstream(data / "main.dat") << "x";
  std::ofstream(data / "level000.dat") << "x";
  EXPECT_EQ(freeDataBeside(bin, relative), data.string());
  EXPECT_EQ(freeDataBeside("", relative), "") << "no program folder known";
}

TEST(ShellDataFolder, NeedsMainAndFirstLevelInAnyCaseAndDropsStandForTheirFolder) {
  test::TempDir dir;
  EXPECT_FALSE(isDataDir(""));
  EXPECT_FALSE(isDataDir(dir.path()));
  std::ofstream(dir.file("MAIN.DAT")) << "x";
  // The main file alone does not make a data folder; the first level must be there too.
  EXPECT_FALSE(isDataDir(dir.path()));
  std::ofstream(dir.file("Level000.dat")) << "x";
  EXPECT_TRUE(isDataDir(dir.path()));

  EXPECT_EQ(droppedFolder(dir.path()), dir.path());
  // A file dropped on the window stands for the folder that holds it.
  EXPECT_EQ(droppedFolder(dir.file("MAIN.DAT")), dir.path());
  EXPECT_EQ(droppedFolder(dir.file("gone")), dir.file("gone")) << "nothing there: taken as given";

  EXPECT_TRUE(isMissing(dir.file("gone")));
  EXPECT_FALSE(isMissing(dir.path()));
  EXPECT_FALSE(isMissing(dir.file("MAIN.DAT"))) << "there, if not a folder";
  // An empty path means none was given, which is not the same as one that has gone.
  EXPECT_FALSE(isMissing(""));
}

TEST(ShellClock, RunsAtMostFourStepsAndDropsLongBacklogs) {
  // dueSteps moves last forward by the steps it hands out, so the calls below depend on one
  // another. A step lasts 68657 microseconds, and one less than that is not yet due.
  uint64_t last = 1000;
  EXPECT_EQ(dueSteps(1000 + 68656, last), 0);
  EXPECT_EQ(dueSteps(1000 + 68657, last), 1);
  EXPECT_EQ(last, 1000u + 68657);

  last = 0;
  // 500000 / 68657 is 7 and a bit. The first call gives 4 and moves last to 274628; the second, at
  // the same time, gives the other 3 and leaves it at 480599.
  EXPECT_EQ(dueSteps(500000, last), 4) << "half a second: 7 steps due";
  EXPECT_EQ(dueSteps(500000, last), 3);
  EXPECT_EQ(last, 7u * 68657);

  last = 0;
  // About 72 steps are due. Four run and last jumps to the present, so the next call finds nothing
  // to catch up on.
  EXPECT_EQ(dueSteps(5000000, last), 4);
  EXPECT_EQ(last, 5000000u) << "the rest of five seconds is dropped";
  EXPECT_EQ(dueSteps(5000000, last), 0);
  // The times are unsigned: subtracting a later last from an earlier now would wrap to a huge
  // backlog, so this case has to be caught first.
  EXPECT_EQ(dueSteps(4000000, last), 0) << "a clock behind the last step runs nothing";
}

TEST(ShellWindowScale, TheWindowNeverExceedsTheDisplay) {
  // Scale 1 is a window of 640 by 400, and the tighter side decides: 1280 / 640 is 2 and 1024 /
  // 400 is 2, rounded down.
  EXPECT_EQ(fittingScale(1280, 1024), 2);
  EXPECT_EQ(fittingScale(1366, 768), 1) << "the default 1280 by 800 window does not fit 768 rows";
  EXPECT_EQ(fittingScale(5120, 3200), 8);
  EXPECT_EQ(fittingScale(320, 200), 1) << "a display smaller than the frame still gets a window";
  // Even a display with room for far more stops at the largest scale.
  EXPECT_EQ(fittingScale(1 << 30, 1 << 30), kMaxWindowScale);

  struct Case {
    int stored;
    std::optional<int> asked;
    // fits is the largest scale the display takes, window the one to open with, and kept the one
    // to remember.
    int fits, window, kept;
    bool warned;
  };
  // A stored 8 on a display that fits 2 opens at 2 but stays stored, with a warning. A scale asked
  // for that fits is used and stored: 3 replaces 2. Asking for 100000 opens at 2 and does not
  // store the 100000. The last row gives no warning although the stored 3 does not fit, because
  // the 1 asked for takes its place.
  for (const Case& c : {Case{2, std::nullopt, 2, 2, 2, false}, Case{8, std::nullopt, 2, 2, 8, true},
                        Case{2, 3, 4, 3, 3, false}, Case{2, 100000, 2, 2, 2, true}, Case{3, 1, 2, 1, 1, false}}) {
    const WindowScale w = chooseWindowScale(c.stored, c.asked, c.fits);
    EXPECT_EQ(w.window, c.window) << c.stored << " " << c.asked.value_or(0);
    EXPECT_EQ(w.stored, c.kept) << c.stored << " " << c.asked.value_or(0);
    EXPECT_EQ(!w.warning.empty(), c.warned) << w.warning;
  }
}

}  // namespace
}  // namespace quib
