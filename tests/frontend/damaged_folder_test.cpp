// SPDX-License-Identifier: GPL-3.0-or-later
// Every file of the free data set, damaged in several ways: building the
// Frontend, or loading the level that uses the file, fails with the loader's
// own message and nothing else, or (when the damage happens to load) plays on.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "data/dat.h"
#include "data/data_file_error.h"
#include "data/files.h"
#include "data/graphicset.h"
#include "data/levelpack.h"
#include "data/maindata.h"
#include "data/whole_ground.h"
#include "frontend/guarded.h"
#include "frontend_fixture.h"
#include "kit/writers/writers.h"
#include "sound/adlib_driver.h"

namespace quib::test {
namespace {

namespace fs = std::filesystem;

// A way of damaging a file: the new contents, or nothing for a missing file;
// or, with `place`, something put where the file was.
struct Damage {
  const char* what;
  std::function<std::optional<Bytes>(Bytes)> apply;
  std::function<void(const std::string& path)> place = nullptr;
};

// Keeps `keep` bytes of every `of`: a cut at that fraction of the file.
std::optional<Bytes> cutAt(Bytes bytes, size_t keep, size_t of) {
  bytes.resize(bytes.size() * keep / of);
  return bytes;
}

std::optional<Bytes> flipAt(Bytes bytes, size_t keep, size_t of) {
  if (!bytes.empty()) bytes[std::min(bytes.size() * keep / of, bytes.size() - 1)] ^= 0x5A;
  return bytes;
}

// A container that stays sound around damaged contents: a byte an eighth
// and one half way into every section flipped, the sections packed again.
// Plain files get their last byte flipped instead.
std::optional<Bytes> flipInsideSections(Bytes bytes) {
  std::vector<Bytes> sections;
  try {
    for (DatSection& section : decompressDat(bytes)) sections.push_back(std::move(section.bytes));
  } catch (const std::runtime_error&) {
    return flipAt(std::move(bytes), 1, 1);
  }
  for (Bytes& section : sections) {
    if (section.empty()) continue;
    section[section.size() / 8] ^= 0x5A;
    section[section.size() / 2] ^= 0x5A;
  }
  return packDat(sections);
}

const std::vector<Damage> kDamages = {
    {"missing", [](Bytes) { return std::nullopt; }},
    {"empty", [](Bytes) { return Bytes{}; }},
    {"cut to one byte",
     [](Bytes b) {
       b.resize(1);
       return std::optional(b);
     }},
    {"cut at a third", [](Bytes b) { return cutAt(std::move(b), 1, 3); }},
    {"last byte cut",
     [](Bytes b) {
       b.pop_back();
       return std::optional(b);
     }},
    {"first byte flipped", [](Bytes b) { return flipAt(std::move(b), 0, 1); }},
    {"a middle byte flipped", [](Bytes b) { return flipAt(std::move(b), 1, 2); }},
    {"bytes flipped inside the sections", flipInsideSections},
    // Reading these would block or never end: they are refused unopened.
    {"a FIFO", nullptr, [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    {"far too large", nullptr,
     [](const std::string& path) {
       std::ofstream(path, std::ios::binary).put('x');
       fs::resize_file(path, kMaxFileBytes + 1);  // sparse
     }},
};

// The fixed messages of the data loaders; the other one is "cannot open " + path.
const std::vector<std::string> kLoaderMessages = {"dat: section too large",
                                                  "dat: unsupported section size",
                                                  "dat: bitstream underrun",
                                                  "dat: empty section",
                                                  "dat: raw run overflows output",
                                                  "dat: reference overflows output",
                                                  "dat: bad reference",
                                                  "dat: trailing bytes",
                                                  "dat: section size out of range",
                                                  "dat: checksum mismatch",
                                                  "adlib: no sound driver in the file",
                                                  "main.dat: expected 7 sections",
                                                  "planar bitmap out of range",
                                                  "level: bad record size",
                                                  "expected 80 level records",
                                                  "oddtable.dat: bad size",
                                                  "ground: unexpected size",
                                                  "vgagr: expected 2 sections",
                                                  "vgaspec: expected 1 section",
                                                  "vgaspec: expected 4 bitmap parts",
                                                  "vgaspec: bad part size",
                                                  "spec: truncated run",
                                                  "spec: raw run out of range"};

// The message of the runtime error a load threw, as the player reads it;
// nothing when it loaded. Any other kind of exception escapes and fails the test.
template <class Load>
std::optional<std::string> failureOf(Load&& load) {
  try {
    load();
    return std::nullopt;
  } catch (const std::runtime_error& error) {
    return playerMessage(error);
  }
}

// A private copy of the free data set in which one file at a time is damaged
// and put back.
class DamagedFolder {
 public:
  DamagedFolder() : dir(scratchDir() + "/damaged-folder") {
    fs::remove_all(dir);
    fs::copy(freeDataDir(), dir);
  }
  ~DamagedFolder() { fs::remove_all(dir); }

  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  void damage(const std::string& name, const Damage& how) {
    const std::string path = dir + "/" + name;
    original = readFile(path);
    damaged = name;
    if (how.place) {
      fs::remove(path);
      how.place(path);
    } else if (const std::optional<Bytes> bytes = how.apply(original)) {
      writeFile(path, *bytes);
    } else {
      fs::remove(path);
    }
  }
  void restore() {
    fs::remove(dir + "/" + damaged);
    writeFile(dir + "/" + damaged, original);
  }

  std::string path(const std::string& name) const { return dir + "/" + name; }

  const std::string dir;

 private:
  std::string damaged;
  Bytes original;
};

bool isBareLoaderMessage(const std::string& message, const std::string& dir) {
  for (const char* prefix : {"cannot open ", "not a regular file: ", "file too large: "}) {
    if (message.rfind(prefix + dir + "/", 0) == 0) return true;
  }
  return std::find(kLoaderMessages.begin(), kLoaderMessages.end(), message) != kLoaderMessages.end();
}

// A loader's message as the player reads it: after the name of the file it is about.
bool isLoaderMessage(const std::string& message, const std::string& dir) {
  if (isBareLoaderMessage(message, dir)) return true;
  const size_t colon = message.find(": ");
  return colon != std::string::npos && message.substr(0, colon).find(".dat") != std::string::npos &&
         isBareLoaderMessage(message.substr(colon + 2), dir);
}

// A frontend that loaded goes on working: a level plays, steps and draws.
void expectPlays(Frontend& f) {
  std::vector<std::string> reported;
  const auto report = [&](const std::string& message) { reported.push_back(message); };
  ASSERT_TRUE(runGuarded(
      f, [&] { f.startPlaying(); }, report))
      << reported.front();
  EXPECT_EQ(f.screen, Screen::Playing);
  for (int i = 0; i < 20; ++i)
    ASSERT_TRUE(runGuarded(
        f, [&] { f.update(); }, report))
        << reported.front();
  std::vector<uint32_t> frame(kFrameWidth * kFrameHeight);
  f.draw(frame.data(), kFrameWidth);
}

// Every level whose record level file `file` holds (eight a file) loads, or
// fails with a loader's message and leaves the frontend at its menu.
void expectLevelsOfFileLoadOrReport(Frontend& f, int file, const std::string& dir) {
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      if (levelSlot(r, n).first / 8 != file) continue;
      std::string reported;
      if (!runGuarded(
              f, [&] { f.loadLevel(r, n); }, [&](const std::string& message) { reported = message; })) {
        EXPECT_TRUE(isLoaderMessage(reported, dir)) << reported;
        EXPECT_EQ(f.screen, Screen::Menu);
      }
    }
  }
}

// The first level (rating, number) of each graphic set and of each special set.
struct LevelUse {
  std::map<int, std::pair<int, int>> graphicSet;
  std::map<int, std::pair<int, int>> specialSet;
};

LevelUse levelUse(const std::string& dir) {
  const LevelPack pack(dir);
  LevelUse use;
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      const Level level = pack.level(r, n);
      use.graphicSet.emplace(level.graphicSetNumber, std::pair{r, n});
      if (level.specialSetNumber != 0) use.specialSet.emplace(level.specialSetNumber - 1, std::pair{r, n});
    }
  }
  return use;
}

// A sound driver that is there but does not start leaves a silent game, and
// the player is told why there is no sound.
TEST(DamagedFolder, ADriverThatDoesNotStartGivesASilentGameWithAMessage) {
  DamagedFolder folder;
  folder.damage("adlib.dat", {"never returns", [](Bytes) { return std::optional(packDat({Bytes{0xeb, 0xfe}})); }});
  Frontend f(folder.dir, 0, 0, FrontendSetup{.prefDir = {}, .openAudio = true});
  const std::vector<std::string> messages = f.takeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("adlib.dat"), std::string::npos) << messages[0];
  EXPECT_EQ(f.audio.driver, nullptr);
  expectPlays(f);
}

// main.dat, the level files, the odd table and adlib.dat are read while the
// Frontend is built: it fails with the loader's message, or is built and plays.
TEST(DamagedFolder, FilesReadAtStartFailTheFrontendWithTheLoadersMessage) {
  DamagedFolder folder;
  const std::string& dir = folder.dir;
  const std::map<std::string, std::function<void()>> loaders = {
      {"main.dat", [&] { loadMainData(dir); }},
      {"oddtable.dat", [&] { LevelPack{dir}; }},
      {"adlib.dat", [&] { AdlibDriver::load(dir); }},
  };
  int checked = 0;
  for (const std::string& name : folder.files()) {
    const bool levelFile = name.rfind("level", 0) == 0;
    if (!levelFile && !loaders.count(name)) continue;
    const bool sound = name == "adlib.dat";
    for (const Damage& damage : kDamages) {
      SCOPED_TRACE(name + ", " + damage.what);
      folder.damage(name, damage);
      const std::optional<std::string> expected =
          failureOf(levelFile ? std::function<void()>([&] { LevelPack{dir}; }) : loaders.at(name));
      std::unique_ptr<Frontend> f;
      const std::optional<std::string> failure = failureOf(
          [&] { f = std::make_unique<Frontend>(dir, 0, 0, FrontendSetup{.prefDir = {}, .openAudio = sound}); });
      if (expected) {
        EXPECT_EQ(failure, expected);
        EXPECT_TRUE(isLoaderMessage(*expected, dir)) << *expected;
        if (damage.what == std::string("missing")) {
          EXPECT_EQ(*expected, name + ": cannot open " + folder.path(name));
        }
      } else if (failure) {
        // The file loaded, but what it now says (a level's set number) sent a
        // later loader to a file that is not there or not right.
        EXPECT_TRUE(isLoaderMessage(*failure, dir)) << *failure;
      } else {
        if (levelFile) expectLevelsOfFileLoadOrReport(*f, std::stoi(name.substr(5, 3)), dir);
        expectPlays(*f);
      }
      f.reset();
      folder.restore();
      ++checked;
    }
  }
  EXPECT_EQ(checked, 13 * static_cast<int>(kDamages.size()));
}

// The graphic and special sets are read when a level is chosen: the level
// fails with the loader's message, the previous one stays selected, and the
// program plays on from the menu as its shell does.
TEST(DamagedFolder, SetFilesFailTheirLevelWithTheLoadersMessage) {
  DamagedFolder folder;
  const std::string& dir = folder.dir;
  const LevelUse use = levelUse(dir);
  Frontend f(dir, 0, 0, silent());
  int checked = 0;
  for (const std::string& name : folder.files()) {
    int number = -1;
    std::function<void()> load;
    std::pair<int, int> level;
    if (std::sscanf(name.c_str(), "ground%do.dat", &number) == 1 ||
        std::sscanf(name.c_str(), "vgagr%d.dat", &number) == 1) {
      load = [&dir, number] { loadGraphicSet(dir, number); };
      level = use.graphicSet.at(number);
    } else if (std::sscanf(name.c_str(), "vgaspec%d.dat", &number) == 1) {
      load = [&dir, number] { loadSpecialSet(dir, number); };
      level = use.specialSet.at(number);
    } else {
      continue;
    }
    for (const Damage& damage : kDamages) {
      SCOPED_TRACE(name + ", " + damage.what);
      f.loadLevel(0, 0);
      folder.damage(name, damage);
      const std::optional<std::string> expected = failureOf(load);
      std::vector<std::string> reported;
      const bool loaded = runGuarded(
          f, [&] { f.loadLevel(level.first, level.second); },
          [&](const std::string& message) { reported.push_back(message); });
      if (expected) {
        EXPECT_FALSE(loaded);
        EXPECT_EQ(reported, std::vector<std::string>{*expected});
        EXPECT_TRUE(isLoaderMessage(*expected, dir)) << *expected;
        EXPECT_EQ(f.screen, Screen::Menu);
        EXPECT_EQ(std::pair(f.rating, f.levelNumber), std::pair(0, 0)) << "the selection stays where it was";
      } else {
        EXPECT_TRUE(loaded) << reported.front();
        expectPlays(f);
        f.goToMenu();
      }
      folder.restore();
      ++checked;
    }
  }
  EXPECT_EQ(checked, 14 * static_cast<int>(kDamages.size()));
  // After all of that the frontend still plays its levels.
  f.loadLevel(0, 1);
  expectPlays(f);
}

// A damaged file that only the remembered level needs does not stop the
// start: the game opens on the first level of its rating and says which
// level could not be loaded.
TEST(DamagedFolder, ARememberedLevelThatCannotLoadStartsOnTheFirstLevel) {
  DamagedFolder folder;
  const LevelUse use = levelUse(folder.dir);
  ASSERT_FALSE(use.specialSet.empty());
  for (const auto& [set, level] : use.specialSet) {
    const auto [rating, number] = level;
    if (number == 0) continue;
    const std::string name = "vgaspec" + std::to_string(set) + ".dat";
    SCOPED_TRACE(name);
    folder.damage(name, kDamages[2]);
    const std::optional<std::string> expected = failureOf([&folder, set = set] { loadSpecialSet(folder.dir, set); });
    ASSERT_TRUE(expected);
    Frontend f(folder.dir, rating, number, silent());
    EXPECT_EQ(f.screen, Screen::Menu);
    EXPECT_EQ(std::pair(f.rating, f.levelNumber), std::pair(rating, 0));
    EXPECT_EQ(f.takeMessages(), std::vector<std::string>{"Level " + std::to_string(number + 1) + " of " +
                                                         ratingName(rating) + " could not be loaded: " + *expected});
    expectPlays(f);
    folder.restore();
  }
}

}  // namespace
}  // namespace quib::test
