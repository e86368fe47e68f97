// The end of each level kept: progress, last.lrp and the replay library.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/files.h"
#include "frontend_fixture.h"
#include "support/free_data.h"
#include "support/temp_dir.h"

namespace quib::test {
namespace {

constexpr DateTime kNoon{2024, 5, 1, 12, 0, 7};

std::string read(const std::string& path) {
  const Bytes bytes = readFile(path);
  return {bytes.begin(), bytes.end()};
}

void write(const std::string& path, const std::string& text) { writeFile(path, Bytes(text.begin(), text.end())); }

class KeepingTest : public ::testing::Test {
 protected:
  std::unique_ptr<Frontend> make() {
    return std::make_unique<Frontend>(
        freeDataDir(), 0, 0, FrontendSetup{.prefDir = pref(), .openAudio = false, .clock = [] { return kNoon; }});
  }
  std::string pref() const { return dir.path() + "/"; }
  void endLevelSoon(Frontend& f, int rating, int number) {
    f.loadLevel(rating, number);
    f.startPlaying();
    for (int i = 0; i < 30; ++i) f.update();
    f.handleEvent(keyDown(Key::Escape));
    ASSERT_EQ(f.screen, Screen::Result);
  }
  // Watches the solution and takes it over just before its end.
  void passAsThePlayer(Frontend& f, int rating, int number) {
    const Replay solution = readSolution(rating, number);
    f.watchReplay(solution);
    while (f.feed->stepsRun() < solution.frames - 2) f.update();
    f.handleEvent(keyDown(Key::T));
    for (int i = 0; i < 100 && f.screen == Screen::Playing; ++i) f.update();
    ASSERT_EQ(f.screen, Screen::Result);
    ASSERT_TRUE(f.result.passed);
  }

  TempDir dir;
};

TEST_F(KeepingTest, EachEndOfALevelKeepsItsProgressAndItsReplay) {
  {
    auto f = make();
    endLevelSoon(*f, 0, 3);
    EXPECT_TRUE(f->progress.level(0, 3).played);
    EXPECT_FALSE(f->progress.level(0, 3).passed);
    std::vector<ReplayEntry> kept = f->library.of(freeDataDir());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].file, "0-04-20240501-120007.lrp");
    EXPECT_EQ(kept[0].saved, f->result.savedPercent);
    EXPECT_EQ(kept[0].needed, f->result.neededPercent);
    EXPECT_EQ(read(f->library.folder() + kept[0].file), read(pref() + "last.lrp"));
    passAsThePlayer(*f, 0, 12);
    kept = f->library.of(freeDataDir());
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].file, "0-13-20240501-120007.lrp");
    EXPECT_TRUE(kept[0].passed);
    EXPECT_TRUE(f->takeMessages().empty());
  }
  auto again = make();
  EXPECT_TRUE(again->takeMessages().empty());
  EXPECT_TRUE(again->progress.level(0, 3).played);
  const LevelProgress& passed = again->progress.level(0, 12);
  EXPECT_TRUE(passed.passed);
  EXPECT_GT(passed.bestTimeLeft, 0);
  EXPECT_EQ(passed.bestSaved, again->library.of(freeDataDir())[0].saved);
  endLevelSoon(*again, 0, 3);
  EXPECT_EQ(again->library.of(freeDataDir())[0].file, "0-04-20240501-120007-2.lrp") << "the name was taken";
}

TEST_F(KeepingTest, AWatchedReplayKeepsNothing) {
  auto f = make();
  const Replay solution = readSolution(0, 12);
  f->watchReplay(solution);
  for (int i = 0; i <= solution.frames && f->screen == Screen::Playing; ++i) f->update();
  ASSERT_EQ(f->screen, Screen::Result);
  EXPECT_FALSE(f->progress.level(0, 12).played);
  EXPECT_TRUE(f->library.of(freeDataDir()).empty());
  EXPECT_FALSE(fileExists(pref() + "last.lrp"));
}

TEST_F(KeepingTest, DamagedFilesAreReportedAtStartAndPlayGoesOn) {
  write(pref() + progressFileName(freeDataDir()), "level 0 0 1 100\n");
  std::filesystem::create_directory(pref() + "replays");
  write(pref() + "replays/index.txt", "quibrant replay index 1\nnonsense\n");
  auto f = make();
  const std::vector<std::string> messages = f->takeMessages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].find("progress file"), std::string::npos) << messages[0];
  EXPECT_NE(messages[1].find("replay index"), std::string::npos) << messages[1];
  endLevelSoon(*f, 0, 0);
  EXPECT_TRUE(f->takeMessages().empty());
  EXPECT_TRUE(make()->progress.level(0, 0).played);
}

TEST_F(KeepingTest, FilesThatCannotBeWrittenAreReportedAndTheResultShown) {
  std::filesystem::create_directory(pref() + progressFileName(freeDataDir()));
  write(pref() + "replays", "a file where the folder goes");
  auto f = make();
  f->takeMessages();
  endLevelSoon(*f, 0, 0);
  const std::vector<std::string> messages = f->takeMessages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].rfind("The progress was not saved: ", 0), 0u) << messages[0];
  EXPECT_EQ(messages[1].rfind("The replay was not kept in the library: ", 0), 0u) << messages[1];
  EXPECT_TRUE(fileExists(pref() + "last.lrp"));
}

}  // namespace
}  // namespace quib::test
