// SPDX-License-Identifier: GPL-3.0-or-later
// The run of the game both shells drive, on the free data set: the start,
// a folder switch, the command line's once-only options, the remembered
// folder, batch mode and the settings as the game changes them.

#include "shell/session.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/files.h"
#include "shell/data_folder.h"
#include "support/free_data.h"
#include "support/temp_dir.h"

namespace quib::test {
namespace {

namespace fs = std::filesystem;

// The desktop (the free data set installed beside it or not) and the
// browser (which plays it for any folder that does not).
struct Edition {
  const char* name;
  bool installedFreeData;
  bool freeDataForUnplayable;
};
constexpr Edition kEditions[] = {
    {"desktop", false, false}, {"installed desktop", true, false}, {"browser", true, true}};

class SessionTest : public ::testing::Test {
 protected:
  std::unique_ptr<Session> session(const Edition& edition) {
    return std::make_unique<Session>(SessionSetup{.prefDir = pref.path() + "/",
                                                  .freeData = edition.installedFreeData ? freeDataFolder() : "",
                                                  .openAudio = false,
                                                  .freeDataForUnplayable = edition.freeDataForUnplayable});
  }

  // A copy of the free data set, with `damage` applied to it.
  std::string copy(const std::string& name, void (*damage)(const std::string&) = nullptr) {
    const std::string folder = scratch.file(name);
    fs::copy(freeDataFolder(), folder, fs::copy_options::recursive);
    if (damage) damage(folder);
    return folder;
  }

  void writeSettings(const std::string& text) { writeFile(pref.file("config.txt"), Bytes(text.begin(), text.end())); }
  std::string settings() const {
    const Bytes bytes = readFile(pref.file("config.txt"));
    return std::string(bytes.begin(), bytes.end());
  }

  TempDir pref;
  TempDir scratch;
};

void cutFile(const std::string& file) {
  Bytes bytes = readFile(file);
  bytes.resize(bytes.size() / 2);
  writeFile(file, bytes);
}

// A later level of the first rating is drawn from this file: the game starts, that level does not load.
void cutSecondGround(const std::string& folder) { cutFile(joinPath(folder, funLevelOnAnotherGround().file)); }
void cutMain(const std::string& folder) { cutFile(joinPath(folder, "main.dat")); }

TEST_F(SessionTest, PlayAndLevelFromTheCommandLineHoldForTheFirstGameOnly) {
  for (const Edition& edition : kEditions) {
    SCOPED_TRACE(edition.name);
    fs::remove(pref.file("config.txt"));
    const std::string other = copy(std::string("other-") + edition.name);
    auto s = session(edition);
    s->configure(readArguments({"--data", freeDataFolder(), "--level", "1:3", "--play"}).options);
    ASSERT_EQ(s->start(), StartResult::Running);
    ASSERT_TRUE(s->frontend());
    EXPECT_EQ(s->frontend()->screen, Screen::Playing);
    EXPECT_EQ(s->frontend()->rating, 1);
    EXPECT_EQ(s->frontend()->levelNumber, 2);
    s->frontend()->goToMenu();
    s->frontend()->loadLevel(2, 7);
    s->frontend()->goToMenu();

    ASSERT_TRUE(s->switchFolder(other));
    EXPECT_EQ(s->frontend()->dataDir, other);
    EXPECT_EQ(s->frontend()->screen, Screen::Menu) << "--play is not applied again";
    EXPECT_EQ(s->frontend()->rating, 2) << "the selection goes on, not --level's";
    EXPECT_EQ(s->frontend()->levelNumber, 7);
    EXPECT_NE(settings().find("data=" + other + "\n"), std::string::npos) << settings();
    EXPECT_TRUE(s->takeMessages().empty());
  }
}

TEST_F(SessionTest, AReplayFromTheCommandLineIsWatchedOnce) {
  for (const Edition& edition : kEditions) {
    SCOPED_TRACE(edition.name);
    auto s = session(edition);
    s->configure(readArguments({"--data", freeDataFolder(), "--replay", solutionPath(0, 12)}).options);
    ASSERT_EQ(s->start(), StartResult::Running);
    EXPECT_TRUE(s->frontend()->feed) << "watching";
    EXPECT_EQ(s->frontend()->levelNumber, 12);
    s->frontend()->goToMenu();
    ASSERT_TRUE(s->switchFolder(copy(std::string("replay-") + edition.name)));
    EXPECT_FALSE(s->frontend()->feed);
    EXPECT_EQ(s->frontend()->screen, Screen::Menu);
  }
}

TEST_F(SessionTest, AReplayThatIsNotOneIsSaidByTheNameThePlayerKnows) {
  auto s = session(kEditions[0]);
  writeFile(scratch.file("x.lrp"), Bytes{'n', 'o'});
  s->configure(readArguments({"--data", freeDataFolder()}).options);
  ASSERT_EQ(s->start(), StartResult::Running);
  s->watchReplay(scratch.file("x.lrp"), "mine.lrp");
  EXPECT_EQ(s->takeMessages(), std::vector<std::string>{"mine.lrp is not a replay"});
  EXPECT_EQ(s->frontend()->screen, Screen::Menu);
}

// A remembered folder on a disk that is gone: the free data set plays, the
// player is told which folder is missing, and it stays remembered for when
// the disk comes back. Without the free data set the prompt remains.
TEST_F(SessionTest, ARememberedFolderThatIsGoneStartsTheFreeDataAndStaysRemembered) {
  const std::string gone = scratch.file("gone");
  for (const Edition& edition : kEditions) {
    SCOPED_TRACE(edition.name);
    writeSettings("data=" + gone + "\nscale=1\nrating=1\nlevel=4\nmusic=1\nsfx=1\n");
    auto s = session(edition);
    s->configure({});
    const StartResult result = s->start();
    if (!edition.installedFreeData) {
      EXPECT_EQ(result, StartResult::NoDataFolder);
      continue;
    }
    ASSERT_EQ(result, StartResult::Running);
    EXPECT_EQ(s->frontend()->dataDir, freeDataFolder());
    EXPECT_EQ(s->frontend()->levelNumber, 4);
    const std::vector<std::string> messages = s->takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    // The browser's folders are its own copies: their names mean nothing to the player.
    EXPECT_EQ(messages[0].find(gone) != std::string::npos, !edition.freeDataForUnplayable) << messages[0];
    s->frontend()->loadLevel(1, 6);
    s->finish();
    EXPECT_EQ(settings().rfind("data=" + gone + "\nscale=1\nrating=1\nlevel=6\n", 0), 0u) << settings();
  }
}

// One that is there but holds no game is the player's to fix: the prompt
// and its warning on the desktop, the free data set in the browser.
TEST_F(SessionTest, AFolderThatHoldsNoGameIsNotTakenForAMissingOne) {
  fs::create_directories(scratch.file("empty"));
  for (const Edition& edition : kEditions) {
    SCOPED_TRACE(edition.name);
    writeSettings("data=" + scratch.file("empty") + "\n");
    auto s = session(edition);
    s->configure({});
    const StartResult result = s->start();
    EXPECT_EQ(s->takeMessages(), std::vector<std::string>{kNotADataFolder});
    EXPECT_EQ(result, edition.freeDataForUnplayable ? StartResult::Running : StartResult::NoDataFolder);
  }
}

TEST_F(SessionTest, BatchModePhotographsTheLevelAskedForOrNone) {
  const std::string folder = copy("ground", cutSecondGround);
  const OtherGround cut = funLevelOnAnotherGround();
  const std::string level = "0:" + std::to_string(cut.number + 1);
  const Edition& desktop = kEditions[0];
  auto batch = session(desktop);
  batch->configure(readArguments({"--data", folder, "--level", level, "--shot", "x.bmp"}).options);
  EXPECT_EQ(batch->start(), StartResult::Failed);
  EXPECT_TRUE(batch->batchFailed());
  const std::vector<std::string> messages = batch->takeMessages();
  ASSERT_EQ(messages.size(), 1u);
  const std::string expected = "Level " + std::to_string(cut.number + 1) + " of Fun could not be loaded: " + cut.file;
  EXPECT_EQ(messages[0].rfind(expected, 0), 0u) << messages[0];

  // Played, the game starts on another level and says why.
  auto played = session(desktop);
  played->configure(readArguments({"--data", folder, "--level", level}).options);
  ASSERT_EQ(played->start(), StartResult::Running);
  EXPECT_EQ(played->frontend()->levelNumber, 0);
  EXPECT_EQ(played->takeMessages(), messages);

  // --frames 0 and 1 both give the frame after the first step.
  for (const char* frames : {"0", "1", "3"}) {
    auto s = session(desktop);
    s->configure(readArguments({"--data", freeDataFolder(), "--shot", "x.bmp", "--frames", frames}).options);
    ASSERT_EQ(s->start(), StartResult::Running);
    int steps = 1;
    while (!s->batchStep()) ++steps;
    EXPECT_EQ(steps, std::max(1, std::stoi(frames))) << frames;
    EXPECT_EQ(s->frontend()->stepCount, steps);
  }
}

TEST_F(SessionTest, AFolderThatFailsOrBreaksTheSettingsKeepsTheGameThatRuns) {
  const std::string broken = copy("broken", cutMain);
  auto s = session(kEditions[0]);
  s->configure(readArguments({"--data", freeDataFolder()}).options);
  ASSERT_EQ(s->start(), StartResult::Running);
  const std::string before = settings();
  for (const std::string& folder : {broken, scratch.path(), freeDataFolder() + "\nscale=9"}) {
    EXPECT_FALSE(s->switchFolder(folder)) << folder;
    EXPECT_EQ(s->takeMessages().size(), 1u) << folder;
    ASSERT_TRUE(s->frontend());
    EXPECT_EQ(s->frontend()->dataDir, freeDataFolder());
  }
  EXPECT_EQ(settings(), before);
}

// Settings are written as they change, not only at the end: a game killed
// keeps what the player chose. Nothing changed, nothing is written.
TEST_F(SessionTest, SettingsAreWrittenWhenTheGameChangesThem) {
  auto s = session(kEditions[0]);
  s->configure(readArguments({"--data", freeDataFolder()}).options);
  ASSERT_EQ(s->start(), StartResult::Running);
  ASSERT_NE(settings().find("level=0\n"), std::string::npos);
  fs::remove(pref.file("config.txt"));
  s->saveIfChanged();
  EXPECT_FALSE(fs::exists(pref.file("config.txt")));
  s->frontend()->loadLevel(0, 5);
  Options options = s->frontend()->options;
  options.largeCursor = true;
  s->frontend()->setOptions(options);
  s->saveIfChanged();
  EXPECT_NE(settings().find("level=5\n"), std::string::npos) << settings();
  EXPECT_NE(settings().find("large_cursor=1\n"), std::string::npos) << settings();
}

TEST_F(SessionTest, TheEnvironmentsFolderComesAfterTheSettingsAndTheFreeDataLast) {
  struct Case {
    std::string settings, environment, folder;
  };
  const std::string free = freeDataFolder();
  const std::string other = copy("other");
  for (const Case& c : {Case{"", other, other}, Case{"data=" + other + "\n", scratch.path(), other}, Case{"", "", free},
                        Case{"", "x\ny", free}}) {
    writeSettings(c.settings);
    auto s = session(kEditions[1]);
    const std::vector<std::string> warnings = s->configure({}, c.environment);
    EXPECT_EQ(s->folder(), c.folder) << c.settings << " " << c.environment;
    EXPECT_EQ(warnings.size(), c.environment.find('\n') == std::string::npos ? 0u : 1u);
  }
}

}  // namespace
}  // namespace quib::test
