// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of the game playing at once on one preference folder, as two
// processes: neither loses the other's progress or replays.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/progress.h"
#include "frontend/replay_library.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

constexpr int kLevelsEach = 10;

// One copy: opens its progress and library at start, as a game does, waits
// for the go, then ends kLevelsEach levels of rating `rating`.
[[noreturn]] void playLevels(const std::string& pref, int rating, int go) {
  std::vector<std::string> messages;
  Progress progress(pref, "levels ab", "/games/a", messages);
  ReplayLibrary library(pref, messages);
  char byte = 0;
  if (::read(go, &byte, 1) != 1) std::_Exit(3);
  for (int n = 0; n < kLevelsEach; ++n) {
    GameResult result;
    result.savedPercent = 50 + n;
    result.neededPercent = 10;
    result.passed = true;
    Replay replay;
    replay.rating = rating;
    replay.number = n;
    replay.frames = 100 + n;
    try {
      progress.record(rating, n, result, 60 + n);
      library.add(replay, result, DateTime{2024, 5, 1, 12, 0, 7}, "levels ab");
    } catch (const std::exception&) {
      std::_Exit(2);
    }
  }
  std::_Exit(messages.empty() ? 0 : 4);
}

TEST(CopiesAtOnce, TwoProcessesKeepEveryRecordAndReplay) {
  test::TempDir dir;
  const std::string pref = dir.path() + "/";
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  std::vector<pid_t> copies;
  for (int rating = 0; rating < 2; ++rating) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) playLevels(pref, rating, go[0]);
    copies.push_back(pid);
  }
  // Both are open before either writes: a last-writer-wins store would keep
  // only one copy's levels.
  ASSERT_EQ(::write(go[1], "gg", 2), 2);
  for (const pid_t pid : copies) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  ::close(go[0]);
  ::close(go[1]);
  std::vector<std::string> messages;
  const Progress progress(pref, "levels ab", "/games/a", messages);
  const ReplayLibrary library(pref, messages);
  EXPECT_TRUE(messages.empty());
  for (int rating = 0; rating < 2; ++rating) {
    EXPECT_EQ(progress.passedCount(rating), kLevelsEach) << rating;
    EXPECT_EQ(progress.level(rating, 3), (LevelProgress{true, true, 53, 63}));
  }
  EXPECT_EQ(library.of("levels ab").size(), 2u * kLevelsEach);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(library.folder()))
    files += entry.path().extension() == ".lrp";
  EXPECT_EQ(files, 2 * kLevelsEach);
}

}  // namespace
}  // namespace quib
