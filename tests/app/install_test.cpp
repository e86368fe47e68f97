// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/command_run.h"
#include "support/temp_dir.h"

namespace quib::test {
namespace {

namespace fs = std::filesystem;

// Runs a shell command with its output in `log`; the exit status.
int shell(const std::string& command, std::string& log) {
  // `log` is overwritten by each call, never appended to, so a later check that it is empty speaks
  // of the last command alone.
  const CommandRun run = runCommand(command);
  log = run.out;
  return run.status;
}

// The shell's own lookup decides, by exit status. A missing tool makes the test skip that
// validator instead of failing, so a machine without it still passes with less checked.
bool have(const std::string& tool) { return runCommand("command -v " + tool).status == 0; }

// A file that cannot be opened reads as empty text, so callers that need it to exist must check
// that separately.
std::string readText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// cmake --install into a scratch prefix: every file a desktop expects, each
// checked by its validator, and the installed game starting by itself on the
// free data set beside it, from wherever the prefix is moved to.
TEST(Install, IntoAScratchPrefixAndRunTheInstalledGame) {
  const TempDir scratch;
  const fs::path prefix = fs::path(scratch.path()) / "prefix";
  std::string log;
  // The macros are string literals pasted into the command, and the single quotes keep a path with
  // spaces one argument. This is fatal on failure because everything below reads the prefix.
  ASSERT_EQ(shell("'" QUIB_CMAKE "' --install '" QUIB_BUILD_DIR "' --prefix '" + prefix.string() + "'", log), 0) << log;

  const fs::path share = prefix / "share";
  const std::string id = "org.quibrant.Quibrant";
  // Later checks pick entries by index: 2 is the desktop file, 3 the metainfo, 5 and 6 the manual
  // pages. Add new entries after these, or those checks look at the wrong file.
  std::vector<fs::path> expected = {prefix / "bin/quibrant",
                                    prefix / "bin/quibrant-kit",
                                    share / "applications" / (id + ".desktop"),
                                    share / "metainfo" / (id + ".metainfo.xml"),
                                    share / "icons/hicolor/scalable/apps" / (id + ".svg"),
                                    share / "man/man6/quibrant.6",
                                    share / "man/man6/quibrant-kit.6",
                                    share / "quibrant/free-data/main.dat",
                                    share / "quibrant/free-data/level009.dat",
                                    share / "doc/quibrant/LICENSE"};
  for (const char* size : {"16x16", "24x24", "32x32", "48x48", "64x64", "128x128", "256x256"}) {
    expected.push_back(share / "icons/hicolor" / size / "apps" / (id + ".png"));
  }
  for (const fs::path& file : expected) EXPECT_TRUE(fs::is_regular_file(file)) << file;

  // The validator can print hints and still exit with 0, so its output has to be empty as well.
  if (have("desktop-file-validate")) {
    EXPECT_EQ(shell("desktop-file-validate '" + expected[2].string() + "'", log), 0) << log;
    EXPECT_EQ(log, "");
  }
  EXPECT_EQ(readText(share / "doc/quibrant/LICENSE"), readText(QUIB_SOURCE_DIR "/LICENSE"));
  // A private SDL goes with its licence.
  if (fs::exists(prefix / "lib/quibrant")) {
    EXPECT_TRUE(fs::is_regular_file(share / "doc/quibrant/SDL3-LICENSE.txt"));
  }
  const std::string metainfo = readText(expected[3]);
  EXPECT_NE(metainfo.find("<project_license>GPL-3.0-or-later</project_license>"), std::string::npos) << metainfo;
  EXPECT_NE(metainfo.find("<metadata_license>CC0-1.0</metadata_license>"), std::string::npos) << metainfo;
  if (have("appstreamcli")) {
    EXPECT_EQ(shell("appstreamcli validate --no-net --strict '" + expected[3].string() + "'", log), 0) << log;
  }
  if (have("groff")) {
    for (const fs::path& page : {expected[5], expected[6]}) {
      // -ww turns on all warnings and -z drops the formatted page, which leaves only diagnostics
      // in `log`. Warnings alone do not change the exit status, hence the second check.
      EXPECT_EQ(shell("groff -man -ww -z '" + page.string() + "'", log), 0) << log;
      EXPECT_EQ(log, "") << page;
    }
  }

  const fs::path moved = fs::path(scratch.path()) / "elsewhere";
  // This has to follow every check that uses `prefix`, whose paths are gone afterwards. A game
  // that relied on the absolute path it was installed to would now fail to find its data.
  fs::rename(prefix, moved);
  const fs::path home = fs::path(scratch.path()) / "home";
  fs::create_directories(home);
  // QUIB_DATA is unset so that it cannot supply the data folder, and HOME and XDG_DATA_HOME keep
  // the player's real settings out of the run. The `cd` makes out.bmp land in `home`.
  const std::string run = "cd '" + home.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QUIB_DATA HOME='" +
                          home.string() + "' XDG_DATA_HOME='" + home.string() +
                          "/share' SDL_VIDEO_DRIVER=offscreen SDL_AUDIO_DRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '" +
                          (moved / "bin/quibrant").string() + "' --shot out.bmp --frames 20";
  ASSERT_EQ(shell(run, log), 0) << log;
  EXPECT_TRUE(fs::is_regular_file(home / "out.bmp"));
  const std::string settings = readText(home / "share/quibrant/quibrant/config.txt");
  // rfind from position 0 can only match at the very start, so this is a prefix test: the first
  // line must be `data=` with nothing after it.
  EXPECT_EQ(settings.rfind("data=\n", 0), 0u) << "the installed free data set is not remembered:\n" << settings;
}

}  // namespace
}  // namespace quib::test
