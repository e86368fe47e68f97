// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/frontend.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "data/data_file_error.h"
#include "data/files.h"
#include "data/level_files.h"
#include "data/terrain.h"
#include "frontend/menu_draw.h"

namespace quib {

namespace {

// Runs the flow between screens: it loads a level with its sets, starts play, and at the end keeps
// the result or hands a test back to the editor. loadLevel fills the current level and sets and
// shows the preview; startPlaying builds the game and its timeline from them; finishLevel reads
// the outcome. The game points into the sets and the timeline is built on the game, so they are
// torn down in the order timeline, game, sets. Problems that need not stop the game collect in
// messages until the shell takes them.
constexpr std::array<int, 4> kSpecialMusic{1, 9, 3, 2};
constexpr std::array<int, 17> kLevelMusic{6, 7, 8, 10, 11, 4, 12, 13, 14, 15, 5, 16, 17, 18, 19, 20, 21};

}  // namespace

Frontend::Frontend(const std::string& folder, int startRating, int startLevel, const FrontendSetup& setup)
    : dataDir(folder),
      prefDir(setup.prefDir),
      pack(folder),
      mainData(loadMainData(folder)),
      animSet(mainData),
      menuColors(menuPalette()),
      menuScreen(kMenuWidth, kMenuHeight, 0),
      menuImage(static_cast<size_t>(kMenuWidth) * kMenuHeight, 0),
      clock(setup.clock ? setup.clock : Clock(utcNow)) {
  // The key comes first, since the progress and the replay library are both filed under it.
  dataKey = playerDataKey(prefDir, dataDir, pack);
  progress = Progress(prefDir, dataKey, dataDir, messages);
  library = ReplayLibrary(prefDir, messages);
  library.adopt(dataDir, dataKey, messages);
  // Missing sound is reported and play goes on without it.
  if (setup.openAudio && !audio.open(dataDir))
    messages.push_back("The sound driver of adlib.dat did not start: the game plays without sound.");
  loadStartLevel(startRating, startLevel);
  // loadStartLevel ends on the preview, but the game opens on the menu.
  screen = Screen::Menu;
}

Frontend::~Frontend() { audio.stop(); }

// A damaged file that only the remembered level needs does not stop the
// game: it starts on the first level of the rating, or the very first level,
// and says which level could not be loaded.
void Frontend::loadStartLevel(int r, int n) {
  const int wantedRating = std::clamp(r, 0, kRatings - 1);
  const int wantedNumber = std::clamp(n, 0, kLevelsPerRating - 1);
  try {
    loadLevel(wantedRating, wantedNumber);
  } catch (const std::exception& error) {
    const std::pair<int, int> fallbacks[] = {{wantedRating, 0}, {0, 0}};
    // For level 5 of rating 2 this tries (2, 0) and then (0, 0). A fallback equal to the level
    // that just failed is skipped.
    for (const auto& [fallbackRating, fallbackNumber] : fallbacks) {
      if (std::pair(fallbackRating, fallbackNumber) == std::pair(wantedRating, wantedNumber)) continue;
      try {
        loadLevel(fallbackRating, fallbackNumber);
      } catch (const std::exception&) {
        continue;
      }
      messages.push_back("Level " + std::to_string(wantedNumber + 1) + " of " + ratingName(wantedRating) +
                         " could not be loaded: " + playerMessage(error));
      return;
    }
    // No fallback loaded, so the error of the level first asked for goes on to the caller.
    throw;
  }
}

// Everything is loaded before anything is replaced, so a level whose files
// fail to load leaves the previous selection intact.
void Frontend::loadLevel(int r, int n) {
  const int newRating = std::clamp(r, 0, kRatings - 1);
  const int newNumber = std::clamp(n, 0, kLevelsPerRating - 1);
  LevelFiles files = loadLevelFiles(dataDir, pack, newRating, newNumber);
  timeline.reset();  // it and the game point into the sets about to be replaced
  game.reset();
  units.editor.forgetTest();  // whatever is played next is no test of the editor's
  rating = newRating;
  levelNumber = newNumber;
  currentLevel = std::move(files.level);
  graphicSet = std::move(files.graphicSet);
  specialSet = std::move(files.specialSet);
  levelColors = levelPalette(specialSet ? specialSet->colours : graphicSet->vgaPlay);
  screen = Screen::Preview;
}

// Plays whatever currentLevel and the sets hold, so a graphic set must be loaded. The editor
// relies on this to play a level that is in no pack.
void Frontend::startPlaying() {
  feed.reset();
  timeline.reset();
  game.reset();
  game = std::make_unique<Game>(currentLevel, *graphicSet, specialSet.get(), animSet, mainData);
  timeline = std::make_unique<Timeline>(*game);
  units.play.start();
  screen = Screen::Playing;
  const int special = currentLevel.specialSetNumber;
  // Special sets 1 to 4 have their own music: set 2 takes entry 1, which is 9. Other levels go
  // round the 17 entries by levels advanced, so 17 starts again at entry 0, which is 6.
  if (special >= 1 && special <= 4) {
    audio.music(kSpecialMusic[special - 1]);
  } else {
    audio.music(kLevelMusic[levelsAdvanced % kLevelMusic.size()]);
  }
}

void Frontend::watchReplay(const Replay& replay) {
  // Checked here because loadLevel clamps its numbers and would quietly play the replay on a
  // different level.
  if (replay.rating < 0 || replay.rating >= kRatings || replay.number < 0 || replay.number >= kLevelsPerRating)
    throw std::runtime_error("the replay is of a level this data folder does not have");
  loadLevel(replay.rating, replay.number);
  startPlaying();
  // Comes last: startPlaying clears the feed, and the player would be in control.
  feed = std::make_unique<ReplayFeed>(replay);
}

void Frontend::finishLevel() {
  if (!game) return;
  units.play.hint.cancel();  // a search still thinking has nothing more to say
  if (units.editor.testing()) {
    // A test of the level being edited: nothing is kept but its replay.
    Replay replay = game->recording(rating, levelNumber);
    audio.stop();
    feed.reset();
    timeline.reset();
    game.reset();
    units.editor.testEnded(std::move(replay));
    return;
  }
  // The game itself is kept, for the result screen and for keepResult.
  result = game->result();
  screen = Screen::Result;
  audio.stop();
  // A watched replay leaves the player's own last game in place.
  if (feed) {
    feed.reset();
    return;
  }
  keepResult();
}

// The result and its access code are shown even when a file is lost.
void Frontend::keepResult() {
  // Each step catches its own failure, so a replay file that cannot be written does not keep the
  // replay out of the library.
  const auto attempt = [this](const char* what, auto&& keep) {
    try {
      keep();
    } catch (const std::exception& error) {
      messages.push_back(std::string(what) + error.what());
    }
  };
  // Seconds left, with a negative part counted as zero: 2 minutes and 5 seconds give 125.
  const int timeLeft = std::max(game->minutes, 0) * 60 + std::max(game->seconds, 0);
  attempt("The progress was not saved: ", [&] { progress.record(rating, levelNumber, result, timeLeft); });
  if (prefDir.empty()) return;
  const Replay replay = game->recording(rating, levelNumber);
  attempt("The replay was not saved: ", [&] {
    const std::string text = replay.save();
    writeFile(prefDir + "last.lrp", Bytes(text.begin(), text.end()));
  });
  attempt("The replay was not kept in the library: ",
          [&] { library.add(replay, result, clock(), dataKey, units.play.hintsUsed); });
}

// Leaves the list empty, so a message is handed over once.
std::vector<std::string> Frontend::takeMessages() { return std::exchange(messages, {}); }

void Frontend::addMessage(const std::string& message) { messages.push_back(message); }

void Frontend::setOptions(const Options& chosen) {
  options = chosen;
  // The scale has only a lower bound here; the volumes are held to 0 to 100 before the audio gets
  // them.
  options.windowScale = std::max(options.windowScale, kMinOptionScale);
  options.musicVolume = std::clamp(options.musicVolume, 0, 100);
  options.sfxVolume = std::clamp(options.sfxVolume, 0, 100);
  audio.setVolumes(options.musicVolume, options.sfxVolume);
}

std::vector<ShellRequest> Frontend::takeRequests() { return std::exchange(requests, {}); }

void Frontend::addRequest(const ShellRequest& request) { requests.push_back(request); }

// Works from any state, with or without a game, which runGuarded needs when an operation failed
// halfway.
void Frontend::goToMenu() {
  feed.reset();
  timeline.reset();
  if (game) {
    audio.stop();
    game.reset();
  }
  screen = Screen::Menu;
}

void Frontend::menuSelect(int item) {
  switch (item) {
    case 0:
      loadLevel(rating, levelNumber);
      break;
    case 1:
      units.code.open();
      break;
    case 2:
      cycleSound();
      break;
    case 3:
      // Only the selection changes; the level and its sets are loaded when item 0 is chosen.
      rating = (rating + 1) % kRatings;
      levelNumber = 0;
      break;
    case 4:
      quitRequested = true;
      break;
    case 5:
      units.help.open();
      break;
    case 6:
      units.levels.open();
      break;
    case 7:
      units.options.open();
      break;
    default:
      break;
  }
}

// Goes from music and effects to effects only, then to silence, then back to both. Turning music
// on again starts no tune here.
void Frontend::cycleSound() {
  if (audio.musicEnabled) {
    audio.musicEnabled = false;
    audio.stop();
  } else if (audio.sfxEnabled) {
    audio.sfxEnabled = false;
  } else {
    audio.musicEnabled = true;
    audio.sfxEnabled = true;
  }
}

void Frontend::update() {
  ++stepCount;
  unit().step();
}

void Frontend::suspend() {
  unit().background();
  audio.pauseOutput(true);
}

void Frontend::resume() { audio.pauseOutput(false); }

// Reads a title on first use and keeps it in a slot counted rating by rating. A failed read is
// remembered as well, so a damaged level is not read again on every call.
const std::string& Frontend::levelTitle(int r, int n) {
  const size_t slot =
      static_cast<size_t>(std::clamp(r, 0, kRatings - 1) * kLevelsPerRating + std::clamp(n, 0, kLevelsPerRating - 1));
  if (!titleKnown_[slot]) {
    try {
      titles_[slot] = pack.level(r, n).title;
    } catch (const std::exception&) {
      titles_[slot] = "?";  // the preview says what is wrong with it
    }
    titleKnown_[slot] = true;
  }
  return titles_[slot];
}

std::array<uint32_t, 16> packPalette(const Palette& palette) {
  std::array<uint32_t, 16> packed{};
  for (size_t i = 0; i < packed.size(); ++i) packed[i] = packRgb(palette[i]);
  return packed;
}

ScreenUnit& Frontend::unit() {
  const auto table = units.all();
  static_assert(std::tuple_size_v<decltype(table)> == kScreenCount, "every screen has its unit");
  // The Screen value is the index, so the order in all() must match the enum; the assertion checks
  // only the count.
  return *table[static_cast<size_t>(screen)];
}

void Frontend::draw(uint32_t* pixels, int stride) { unit().draw(pixels, stride); }

}  // namespace quib
