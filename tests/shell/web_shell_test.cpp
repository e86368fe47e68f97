// SPDX-License-Identifier: GPL-3.0-or-later
// The browser shell's logic, natively: the page's address, its start, a
// folder the player gives, batch mode and the prompt. The page's own script
// is tested in the browser (web/test).

#include "web/web_shell.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/files.h"
#include "shell/data_folder.h"
#include "support/free_data.h"
#include "support/temp_dir.h"
#include "web/page_query.h"

namespace quib::test {
namespace {

namespace fs = std::filesystem;

// Runs the browser shell without a browser: first the reading of the page's address into command
// line arguments, then a whole WebShell over temporary folders. The shell tests call what the page
// would call and look for fragments of the JSON state, so they depend on the order of its keys.
// Messages and warnings are taken one at a time until none is left. Between them the tests follow
// a game from start through imports, refusal, batch mode, quitting and restarting.
TEST(PageQuery, TheAddressReadsAsTheCommandLine) {
  struct Case {
    std::string query;
    std::vector<std::string> args;
    bool batch, freeData;
    std::string warning;
  };
  // A frames value turns batch mode on and is capped, with a warning, at 10000000, so 10000001 is
  // already cut; -4 passes through as it stands. For data only the word free is accepted, and it
  // sets a flag instead of adding an argument.
  const Case cases[] = {
      {"?level=2:5&play&frames=100", {"--level", "2:5", "--play", "--frames", "100"}, true, false, ""},
      {"level=2%3A5&data=free", {"--level", "2:5"}, false, true, ""},
      {"?frames=99999999999", {"--frames", "10000000"}, true, false, "frames=99999999999 is more than 10000000"},
      {"?frames=10000001", {"--frames", "10000000"}, true, false, "is more than 10000000"},
      {"?frames=-4", {"--frames", "-4"}, true, false, ""},
      {"?levle=1:2", {}, false, false, "ignoring unknown parameter levle"},
      {"?level&play", {"--play"}, false, false, "ignoring level: it needs a value"},
      {"?data=/persist/x", {}, false, false, "ignoring data=/persist/x"},
      {"?&&", {}, false, false, ""},
  };
  for (const Case& c : cases) {
    const PageStart start = readQuery(c.query);
    EXPECT_EQ(start.args, c.args) << c.query;
    EXPECT_EQ(start.batch, c.batch) << c.query;
    EXPECT_EQ(start.freeData, c.freeData) << c.query;
    if (c.warning.empty()) {
      // front() is reached only when the check fails, which means there is a warning to show, so
      // it is not called on an empty list.
      EXPECT_TRUE(start.warnings.empty()) << c.query << ": " << start.warnings.front();
    } else {
      ASSERT_EQ(start.warnings.size(), 1u) << c.query;
      EXPECT_NE(start.warnings[0].find(c.warning), std::string::npos) << start.warnings[0];
    }
  }
}

class WebShellTest : public ::testing::Test {
 protected:
  WebShellTest() : shell(WebFolders{.freeData = freeDataFolder(), .persist = persist.path()}) {}

  // The player's files as the page copies them in.
  bool giveFolder() {
    // importFolder has to come first, as it provides the directory the files go into and copy_file
    // does not create one.
    const std::string folder = shell.importFolder();
    for (const auto& entry : fs::directory_iterator(freeDataFolder())) {
      fs::copy_file(entry.path(), folder / entry.path().filename());
    }
    return shell.openFolder(folder);
  }

  std::string state() const { return shell.stateJson(); }

  // Must stay declared before shell: members are built in this order, and the constructor passes
  // persist's path to the shell. It is also destroyed last, so the folder outlives the shell using
  // it.
  TempDir persist;
  WebShell shell;
};

TEST_F(WebShellTest, TheAddressHoldsForTheFirstGameAndItsWarningsGoToTheConsole) {
  shell.start("?level=1:3&play&bogus");
  // The address counts levels from 1 and the state from 0, so 1:3 shows as rating 1, level 2.
  EXPECT_NE(state().find("\"screen\":4,\"rating\":1,\"level\":2"), std::string::npos) << state();
  EXPECT_EQ(shell.nextWarning(), std::optional<std::string>("ignoring unknown parameter bogus"));
  EXPECT_FALSE(shell.nextWarning());
  EXPECT_FALSE(shell.nextMessage());

  // Every import plays from one place in the page, the copy it came in by gone.
  ASSERT_TRUE(giveFolder());
  EXPECT_NE(state().find("\"data\":\"" + persist.path() + "/data\""), std::string::npos) << state();
  EXPECT_NE(state().find("\"screen\":0,\"rating\":1,\"level\":2"), std::string::npos)
      << "the menu on the same level, not play again: " << state();
  ASSERT_TRUE(giveFolder());
  EXPECT_FALSE(fs::exists(persist.file("incoming")));
  EXPECT_NE(state().find("\"data\":\"" + persist.path() + "/data\""), std::string::npos) << state();
  const Bytes settings = readFile(persist.file("pref/config.txt"));
  EXPECT_EQ(std::string(settings.begin(), settings.end()).rfind("data=" + persist.path() + "/data\n", 0), 0u);

  // Going back to the free data set also deletes the imported copy, which the last check confirms.
  shell.useFreeData();
  EXPECT_NE(state().find("\"data\":\"" + freeDataFolder() + "\""), std::string::npos) << state();
  EXPECT_FALSE(fs::exists(persist.file("data")));
}

TEST_F(WebShellTest, AFolderWithoutTheGameIsRefusedAndTheGameGoesOn) {
  shell.start("");
  // The folder is left empty on purpose, so opening it fails for want of the game's files.
  const std::string folder = shell.importFolder();
  EXPECT_FALSE(shell.openFolder(folder));
  EXPECT_EQ(shell.nextMessage(), std::optional<std::string>(kNotADataFolder));
  EXPECT_FALSE(fs::exists(folder)) << "the page's copy is removed";
  EXPECT_NE(state().find("\"running\":true"), std::string::npos);
}

TEST_F(WebShellTest, BatchModeRunsItsStepsAtOnceAndWritesNoSettings) {
  shell.start("?level=0:2&play&frames=30");
  EXPECT_EQ(shell.batchState(), BatchState::Pending);
  shell.frame(1000000);  // the clock does not run batch mode
  EXPECT_NE(state().find("\"steps\":0"), std::string::npos) << state();
  // All 30 steps run inside this one call, whereas the frame call before it left the count at 0.
  shell.runBatch();
  EXPECT_EQ(shell.batchState(), BatchState::Done);
  EXPECT_NE(state().find("\"steps\":30"), std::string::npos) << state();
  EXPECT_EQ(shell.event(keyEvent(InputEvent::Type::KeyDown, Key::Escape)), PageCommand::None);
  EXPECT_FALSE(fs::exists(persist.file("pref/config.txt")));
}

TEST_F(WebShellTest, QuittingEndsTheGameAndAKeyStartsItAgain) {
  shell.start("");
  using Type = InputEvent::Type;
  // Escape on the menu quits the game.
  shell.event(keyEvent(Type::KeyDown, Key::Escape));
  EXPECT_NE(state().find("\"running\":false"), std::string::npos) << state();
  EXPECT_NE(shell.promptText().find("has ended"), std::string::npos);
  // The release of the Escape that quit arrives after the game has ended; the next key press is
  // what brings it back.
  EXPECT_EQ(shell.event(keyEvent(Type::KeyUp, Key::Escape)), PageCommand::None);
  EXPECT_EQ(shell.event(keyEvent(Type::KeyDown, Key::Space)), PageCommand::None);
  EXPECT_NE(state().find("\"running\":true"), std::string::npos) << state();
  EXPECT_EQ(shell.promptText(), "");
  EXPECT_EQ(shell.event(keyEvent(Type::KeyDown, Key::Return, kModAlt)), PageCommand::ToggleFullscreen);
}

}  // namespace
}  // namespace quib::test
