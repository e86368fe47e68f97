// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL3/SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "data/data_file_error.h"
#include "data/files.h"
#include "data/levelpack.h"
#include "quib_version.h"
#include "support/command_run.h"
#include "support/free_data.h"
#include "support/kit_run.h"
#include "support/temp_dir.h"
#include "support/write_targets.h"

namespace quib::test {
namespace {

namespace fs = std::filesystem;

const std::string& freeDataDir() { return freeDataFolder(); }

// The static folder is made on the first call and lasts until the process ends, so the tests of
// one process put their homes side by side in it.
const std::string& scratchDir() {
  static const TempDir scratch;
  return scratch.path();
}

// Runs the game in a private HOME with the offscreen video driver. Returns
// the exit status (124 when `timeout` had to stop it). Leak checking is off in
// the child: the system's video libraries that SDL loads and unloads again
// leave allocations no suppression can name; the frontend's own code is
// leak-checked in this process.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home = scratchDir() + "/home-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Clearing the folder first matters to tests that expect default settings or the absence of a
    // picture.
    fs::remove_all(home);
    fs::create_directories(home);
    shot = home + "/out.bmp";
  }

  int run(const std::string& args, int seconds = 60, const std::string& env = "") {
    const CommandRun game =
        runCommand("cd '" + home + "' && env -u DISPLAY -u WAYLAND_DISPLAY HOME='" + home + "' XDG_DATA_HOME='" + home +
                   "/share' SDL_VIDEO_DRIVER=offscreen SDL_AUDIO_DRIVER=dummy "
                   "ASAN_OPTIONS=detect_leaks=0 " +
                   env + " timeout " + std::to_string(seconds) + " '" + QUIB_GAME + "' " + args);
    output = game.out;
    return game.status;
  }

  // Searches for config.txt at any depth, so callers needn't know the folder the game picks. The
  // iterator throws if home/share doesn't exist, so call this only after a run that got far enough
  // to create it.
  std::string settings() const {
    for (const auto& entry : fs::recursive_directory_iterator(home + "/share")) {
      if (entry.path().filename() == "config.txt") {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
      }
    }
    return "";
  }

  const std::string& log() const { return output; }

  std::string data() const { return "--data '" + freeDataDir() + "'"; }

  std::string home;
  std::string shot;
  std::string output;  // of the last run
};

// Pixels are stored row by row without padding. at() doesn't check its arguments, so tests assert
// the size before they look at rows.
struct Shot {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  // The top byte of XRGB8888 carries no colour, so it is masked off before comparing.
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFF; }
  bool rowBlack(int y) const {
    for (int x = 0; x < width; ++x) {
      if (at(x, y) != 0) return false;
    }
    return true;
  }
};

// On failure the result keeps width and height 0, which the size assertions in the tests turn into
// a plain failure.
Shot loadShot(const std::string& path) {
  Shot s;
  SDL_Surface* surface = SDL_LoadBMP(path.c_str());
  if (!surface) return s;
  SDL_Surface* converted = SDL_ConvertSurface(surface, SDL_PIXELFORMAT_XRGB8888);
  // Freed before the conversion is checked, so that the early return below leaks nothing.
  SDL_DestroySurface(surface);
  if (!converted) return s;
  s.width = converted->w;
  s.height = converted->h;
  for (int y = 0; y < s.height; ++y) {
    // SDL may pad rows, so each row start is computed from the pitch in bytes; 640 pixels take
    // 2560 bytes, but the pitch may be larger.
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(converted->pixels) + y * converted->pitch);
    s.pixels.insert(s.pixels.end(), row, row + s.width);
  }
  SDL_DestroySurface(converted);
  return s;
}

// Both answer before any window: a video driver that does not exist would fail the run.
TEST_F(ProgramTest, HelpAndVersionAnswerAtOnce) {
  const std::string noVideo = "SDL_VIDEO_DRIVER=no-such-driver";
  ASSERT_EQ(run("--help --data /no/such/folder", 10, noVideo), 0) << log();
  EXPECT_EQ(log().rfind("Usage: quibrant", 0), 0u) << log();
  EXPECT_NE(log().find("--shot FILE.bmp"), std::string::npos) << log();
  ASSERT_EQ(run("--version", 10, noVideo), 0) << log();
  EXPECT_EQ(log(), std::string("quibrant ") + QUIB_VERSION + "\nLicence: " + QUIB_LICENCE + "\n");
  EXPECT_FALSE(fs::exists(home + "/share")) << "no settings are written";

  const KitRun version = kit("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("quibrant-kit ") + QUIB_VERSION + "\nLicence: " + QUIB_LICENCE + "\n");
  const KitRun help = kit("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("quibrant-kit make-data OUTDIR"), std::string::npos) << help.out;
}

TEST_F(ProgramTest, BatchShotOfTheMenu) {
  ASSERT_EQ(run(data() + " --shot out.bmp --frames 30"), 0) << log();
  const Shot s = loadShot(shot);
  // These are assertions rather than expectations because rowBlack(399) would read outside the
  // pixels of a smaller picture.
  ASSERT_EQ(s.width, 640);
  ASSERT_EQ(s.height, 400);
  EXPECT_TRUE(s.rowBlack(0));
  EXPECT_TRUE(s.rowBlack(399));
  EXPECT_FALSE(s.rowBlack(200));
  const std::string text = settings();
  EXPECT_NE(text.find("data=" + fs::canonical(freeDataDir()).string()), std::string::npos) << text;
}

TEST_F(ProgramTest, BatchShotOfPlayAndSettingsAtShutdown) {
  // Level 5 on the command line is counted from one and saved as level=4, while rating 2 is saved
  // unchanged. Scale 3 reaches the settings, but the picture stays 640 by 400.
  ASSERT_EQ(run(data() + " --level 2:5 --play --shot out.bmp --frames 40 --scale 3"), 0) << log();
  const Shot s = loadShot(shot);
  ASSERT_EQ(s.width, 640);
  ASSERT_EQ(s.height, 400);
  EXPECT_FALSE(s.rowBlack(399)) << "the panel fills the bottom rows during play";
  EXPECT_FALSE(s.rowBlack(330));
  const std::string text = settings();
  EXPECT_NE(text.find("rating=2\n"), std::string::npos) << text;
  EXPECT_NE(text.find("level=4\n"), std::string::npos) << text;
  EXPECT_NE(text.find("scale=3\n"), std::string::npos) << text;
}

TEST_F(ProgramTest, LevelOptionVariants) {
  struct Case {
    const char* level;
    const char* rating;
    const char* number;
  };
  // x:3 is ignored, so the settings' selection (fresh defaults here) is used.
  for (const Case& c : {Case{"x:3", "rating=0\n", "level=0\n"}, Case{"2", "rating=2\n", "level=0\n"},
                        Case{"99:99", "rating=3\n", "level=29\n"}}) {
    // Two more edge cases ride along: a scale of -3 is saved as 1, and the last --frames has no
    // value and is ignored.
    ASSERT_EQ(run(data() + " --level " + c.level + " --shot out.bmp --frames 1 --scale -3 --frames"), 0) << log();
    const std::string text = settings();
    EXPECT_NE(text.find(c.rating), std::string::npos) << c.level << "\n" << text;
    EXPECT_NE(text.find(c.number), std::string::npos) << c.level << "\n" << text;
    EXPECT_NE(text.find("scale=1\n"), std::string::npos) << text;
  }
}

// An older settings file gains the options' lines after its own six, and the
// options it holds reach the game and come back from it at shutdown.
TEST_F(ProgramTest, TheOptionsSettingsGoThroughTheGame) {
  const std::string folder = home + "/share/quibrant/quibrant";
  fs::create_directories(folder);
  const std::string data = fs::canonical(freeDataDir()).string();
  const std::string six = "data=" + data + "\nscale=1\nrating=1\nlevel=3\nmusic=0\nsfx=1\n";
  writeFile(folder + "/config.txt", Bytes(six.begin(), six.end()));
  ASSERT_EQ(run("--shot out.bmp --frames 1"), 0) << log();
  EXPECT_EQ(settings(),
            six +
                "fullscreen=0\nassign_paused=0\nlarge_cursor=0\noutlined_cursor=0\nreadouts=0\nmusic_volume=100\n"
                "sfx_volume=100\n");
  const std::string chosen = six + "large_cursor=1\nmusic_volume=30\nsfx_volume=70\nassign_paused=1\n";
  writeFile(folder + "/config.txt", Bytes(chosen.begin(), chosen.end()));
  ASSERT_EQ(run("--shot out.bmp --frames 1"), 0) << log();
  EXPECT_EQ(settings(),
            six +
                "fullscreen=0\nassign_paused=1\nlarge_cursor=1\noutlined_cursor=0\nreadouts=0\nmusic_volume=30\n"
                "sfx_volume=70\n");
}

// A copy of the free data set with one file cut to half its size.
std::string damagedCopy(const std::string& home, const std::string& name) {
  const std::string dir = home + "/bad";
  fs::create_directories(home);
  fs::copy(freeDataDir(), dir, fs::copy_options::recursive);
  const std::string file = joinPath(dir, name);
  Bytes bytes = readFile(file);
  bytes.resize(bytes.size() / 2);
  writeFile(file, bytes);
  return dir;
}

// Batch mode is for scripts: a run that cannot start or cannot write its
// picture says why on standard error and ends with status 1 at once.
TEST_F(ProgramTest, BatchFailuresEndWithStatusOneAndTheReason) {
  const std::string level003 = damagedCopy(home, "level003.dat");
  std::string levelError;
  try {
    LevelPack{level003};
  } catch (const std::exception& error) {
    levelError = playerMessage(error);
  }
  ASSERT_EQ(levelError.rfind("level0", 0), 0u) << "the message names the level files first: " << levelError;
  // The game starts on this one, but a later level of the first rating does not load.
  const OtherGround cut = funLevelOnAnotherGround();
  const std::string ground = damagedCopy(home + "/ground", cut.file);
  const std::string level = std::to_string(cut.number + 1);
  struct Case {
    std::string args, env, message;
  };
  for (const Case& c : {
           Case{"--data /no/such/folder --shot out.bmp", "", "does not contain the DOS Trudgels data files"},
           Case{"--shot out.bmp", "", "no data folder"},
           Case{"--data '" + level003 + "' --shot out.bmp", "", levelError},
           Case{"--data '" + ground + "' --level 0:" + level + " --shot out.bmp", "",
                "Level " + level + " of Fun could not be loaded: " + cut.file},
           Case{data() + " --shot /no/such/folder/out.bmp", "", "cannot write /no/such/folder/out.bmp"},
           Case{"--data /no/such --shot out.bmp", "QUIB_DATA='" + freeDataDir() + "'", "does not contain"},
       }) {
    EXPECT_EQ(run(c.args + " --frames 1", 20, c.env), 1) << c.args;
    EXPECT_FALSE(fs::exists(shot)) << c.args;
    EXPECT_NE(log().find(c.message), std::string::npos) << c.args << "\n" << log();
  }
}

// The picture and the settings go to regular files or new ones: a device,
// a FIFO or a folder in their place (through links too) is left as it was.
TEST_F(ProgramTest, WritesGoOnlyToRegularFilesOrNewOnes) {
  const TempDir dir;
  for (const WriteTarget& t : makeWriteTargets(dir)) {
    const int status = run(data() + " --shot '" + dir.file(t.name) + "' --frames 1", 20);
    if (t.refused) {
      EXPECT_EQ(status, 1) << t.name;
      EXPECT_NE(log().find("not a regular file: " + dir.file(t.name)), std::string::npos) << log();
      EXPECT_TRUE(leftAlone(dir, t.name)) << t.name;
    } else {
      EXPECT_EQ(status, 0) << t.name << log();
      EXPECT_EQ(readFile(dir.file(t.lands)).size(), 54u + 640u * 400u * 3u) << t.name;
    }
  }
  const std::string settings = home + "/share/quibrant/quibrant/config.txt";
  fs::create_directories(fs::path(settings).parent_path());
  fs::remove(settings);
  ASSERT_EQ(::mknod(settings.c_str(), S_IFCHR | 0600, makedev(1, 3)), 0);
  ASSERT_EQ(run(data() + " --shot out.bmp --frames 1"), 0) << log();
  EXPECT_EQ(fs::status(settings).type(), fs::file_type::character);
}

// A disk that fills up while the picture is written: status 1, and neither
// a cut picture nor a temporary file is left behind.
TEST_F(ProgramTest, APictureThatDoesNotFitLeavesNothingBehind) {
  // 100 blocks of 512 bytes, far less than the picture; the signal ignored,
  // so the write comes back short as on a full disk.
  ASSERT_EQ(run(data() + " --shot out.bmp --frames 1", 20, "sh -c 'trap \"\" XFSZ; ulimit -f 100; exec \"$0\" \"$@\"'"),
            1)
      << log();
  EXPECT_NE(log().find("cannot write out.bmp"), std::string::npos) << log();
  EXPECT_FALSE(fs::exists(shot));
  for (const auto& entry : fs::directory_iterator(home)) EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

// Each argument ignored or read otherwise is one line on standard error;
// the run goes on.
TEST_F(ProgramTest, ArgumentWarningsGoToStandardError) {
  ASSERT_EQ(run(data() + " --levle 1 --level 9:9 --shot out.bmp --frames 1 --scale"), 0) << log();
  for (const char* line : {"quibrant: ignoring unknown option --levle\n", "quibrant: ignoring argument 1\n",
                           "quibrant: --level 9:9 starts at 3:9\n", "quibrant: ignoring --scale: it needs a value\n"}) {
    EXPECT_NE(log().find(line), std::string::npos) << line << log();
  }
  EXPECT_TRUE(fs::exists(shot));
}

// What scripts/play.sh hands a build: the free data set plays, and is not
// remembered; a remembered folder that is gone starts it too, says so and
// stays remembered.
TEST_F(ProgramTest, TheFreeDataSetIsPlayedWithoutBeingRemembered) {
  const std::string free = "--free-data '" + freeDataDir() + "'";
  ASSERT_EQ(run(free + " --shot out.bmp --frames 1"), 0) << log();
  EXPECT_EQ(settings().rfind("data=\n", 0), 0u) << settings();
  const std::string folder = home + "/share/quibrant/quibrant";
  const std::string gone = "data=" + home + "/gone\nscale=1\n";
  writeFile(folder + "/config.txt", Bytes(gone.begin(), gone.end()));
  EXPECT_EQ(run(free, 3), 124);
  EXPECT_NE(log().find("The data folder " + home + "/gone is missing"), std::string::npos) << log();
  EXPECT_EQ(settings().rfind(gone, 0), 0u) << settings();
}

// A folder dialog that fails (here SDL is told to use one it does not have)
// is not taken for a cancel: the player is told and offered the other ways.
TEST_F(ProgramTest, AFailingFolderDialogSaysSoAndOffersTheOtherWays) {
  EXPECT_EQ(run("", 3, "SDL_FILE_DIALOG_DRIVER=none"), 124);
  EXPECT_NE(log().find("The folder dialog could not open"), std::string::npos) << log();
  EXPECT_NE(log().find("Drop the data folder (or a file in it) on the window, or type or paste its path"),
            std::string::npos)
      << log();
}

TEST_F(ProgramTest, QuibDataIsUsedOnlyWithoutAFolder) {
  ASSERT_EQ(run("--shot out.bmp --frames 1", 60, "QUIB_DATA='" + freeDataDir() + "'"), 0) << log();
  EXPECT_TRUE(fs::exists(shot));
}

// A folder from the command line is remembered only once the game started on it.
TEST_F(ProgramTest, AWrongDataFolderLeavesTheRememberedOne) {
  ASSERT_EQ(run(data() + " --shot out.bmp --frames 1"), 0) << log();
  // The closing newline makes the search match the whole value, not just the beginning of a longer
  // path.
  const std::string remembered = "data=" + fs::canonical(freeDataDir()).string() + "\n";
  ASSERT_NE(settings().find(remembered), std::string::npos) << settings();
  EXPECT_EQ(run("--data /no/such/folder --shot out.bmp --frames 1"), 1);
  EXPECT_NE(settings().find(remembered), std::string::npos) << settings();
  EXPECT_EQ(run("--shot out.bmp --frames 1"), 0) << "a plain start finds the folder again\n" << log();
}

// Interactive starts keep the prompt (and their error box) until the user acts.
TEST_F(ProgramTest, AnInteractiveStartWithDamagedFilesKeepsThePrompt) {
  const std::string dir = damagedCopy(home, "main.dat");
  // 124 is the expected result here: the game was still running after three seconds and `timeout`
  // ended it.
  EXPECT_EQ(run("--data '" + dir + "'", 3), 124);
  EXPECT_NE(log().find("dat"), std::string::npos) << log();
}

TEST_F(ProgramTest, RealWindowUnderXvfb) {
  if (runCommand("command -v Xvfb").status != 0) GTEST_SKIP() << "no Xvfb";
  std::string display = ":";
  display += std::to_string(90 + getpid() % 100);
  const CommandRun xvfb =
      runCommand("Xvfb " + display + " -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 & echo $!");
  const int xvfbPid = std::atoi(xvfb.out.c_str());
  ASSERT_GT(xvfbPid, 0) << xvfb.out;
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const CommandRun game =
      runCommand("cd '" + home + "' && HOME='" + home + "' XDG_DATA_HOME='" + home + "/share' DISPLAY=" + display +
                 " SDL_VIDEO_DRIVER=x11 SDL_AUDIO_DRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '" + QUIB_GAME + "' " +
                 data() + " > log.txt 2>&1 & echo $!");
  const int gamePid = std::atoi(game.out.c_str());
  ASSERT_GT(gamePid, 0) << game.out;
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const bool window =
      runCommand("DISPLAY=" + display + " xwininfo -root -tree 2>/dev/null | grep -q Quibrant").status == 0;
  kill(gamePid, SIGTERM);  // SDL turns it into a quit event
  // Not our child (the shell started it): wait until it is gone.
  for (int i = 0; i < 100 && kill(gamePid, 0) == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(xvfbPid, SIGTERM);
  const Bytes gameLog = readFile(home + "/log.txt");
  output.assign(gameLog.begin(), gameLog.end());
  if (runCommand("command -v xwininfo").status == 0) {
    EXPECT_TRUE(window) << log();
  }
  // The six lines of old first, then the options'.
  std::istringstream text(settings());
  std::vector<std::string> keys;
  for (std::string line; std::getline(text, line);) keys.push_back(line.substr(0, line.find('=')));
  EXPECT_EQ(keys,
            (std::vector<std::string>{"data", "scale", "rating", "level", "music", "sfx", "fullscreen", "assign_paused",
                                      "large_cursor", "outlined_cursor", "readouts", "music_volume", "sfx_volume"}))
      << settings() << log();
}

}  // namespace
}  // namespace quib::test
