#include "frontend/frontend.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "data/data_file_error.h"
#include "data/files.h"
#include "data/level_files.h"
#include "data/terrain.h"
#include "frontend/access_code.h"

namespace quib {

namespace {

constexpr int64_t kMenuTickMicros = 14285;
constexpr int kCodeAcceptedSteps = 120;
constexpr int kCodeRejectedSteps = 60;

struct BlinkSpec {
  int x, y, anim, period;
};
constexpr std::array<BlinkSpec, 5> kBlinks{{
    {32, 49, 0, 400},
    {256, 47, 1, 440},
    {496, 40, 2, 480},
    {106, 132, 3, 520},
    {235, 132, 5, 560},
}};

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
      playField(kLevelWidth, kLevelHeight, 0),
      lowScreen(320, 200, 0),
      menuScreen(640, 350, 0),
      clock(setup.clock ? setup.clock : Clock(utcNow)),
      menuImage(640 * 350, 0) {
  progress = Progress(prefDir, dataDir, messages);
  library = ReplayLibrary(prefDir, messages);
  if (setup.openAudio) audio.open(dataDir);
  loadStartLevel(startRating, startLevel);
  screen = Screen::Menu;
  for (size_t i = 0; i < kBlinks.size(); ++i) {
    const BlinkSpec& b = kBlinks[i];
    blinks.push_back({static_cast<int32_t>(40 * (i + 1)), b.period, b.x, b.y, b.anim});
  }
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
  rating = newRating;
  levelNumber = newNumber;
  currentLevel = std::move(files.level);
  graphicSet = std::move(files.graphicSet);
  specialSet = std::move(files.specialSet);
  levelColors = levelPalette(specialSet ? specialSet->colours : graphicSet->vgaPlay);
  screen = Screen::Preview;
}

void Frontend::startPlaying() {
  feed.reset();
  timeline.reset();
  game.reset();
  game = std::make_unique<Game>(currentLevel, *graphicSet, specialSet.get(), animSet, mainData);
  timeline = std::make_unique<Timeline>(*game);
  scrollX = std::clamp(currentLevel.startX, 0, kMaxScroll);
  skill = 0;
  paused = false;
  fastForward = false;
  rateChange = 0;
  turbo = false;
  slowMotion = false;
  pointerSinceStart = false;
  followingReplay = true;
  followedScroll = scrollX;
  screen = Screen::Playing;
  const int special = currentLevel.specialSetNumber;
  if (special >= 1 && special <= 4) {
    audio.music(kSpecialMusic[special - 1]);
  } else {
    audio.music(kLevelMusic[levelsAdvanced % kLevelMusic.size()]);
  }
}

void Frontend::watchReplay(const Replay& replay) {
  if (replay.rating < 0 || replay.rating >= kRatings || replay.number < 0 || replay.number >= kLevelsPerRating)
    throw std::runtime_error("the replay is of a level this data folder does not have");
  loadLevel(replay.rating, replay.number);
  startPlaying();
  feed = std::make_unique<ReplayFeed>(replay);
}

void Frontend::finishLevel() {
  if (!game) return;
  if (editor.testing()) {
    // A test of the level being edited: nothing is kept but its replay.
    Replay replay = game->recording(rating, levelNumber);
    audio.stop();
    feed.reset();
    timeline.reset();
    game.reset();
    editor.testEnded(std::move(replay));
    return;
  }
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
  const auto attempt = [this](const char* what, auto&& keep) {
    try {
      keep();
    } catch (const std::exception& error) {
      messages.push_back(std::string(what) + error.what());
    }
  };
  const int timeLeft = std::max(game->minutes, 0) * 60 + std::max(game->seconds, 0);
  attempt("The progress was not saved: ", [&] { progress.record(rating, levelNumber, result, timeLeft); });
  if (prefDir.empty()) return;
  const Replay replay = game->recording(rating, levelNumber);
  attempt("The replay was not saved: ", [&] {
    const std::string text = replay.save();
    writeFile(prefDir + "last.lrp", Bytes(text.begin(), text.end()));
  });
  attempt("The replay was not kept in the library: ", [&] { library.add(replay, result, clock(), dataDir); });
}

std::vector<std::string> Frontend::takeMessages() { return std::exchange(messages, {}); }

void Frontend::goToMenu() {
  feed.reset();
  timeline.reset();
  if (game) {
    audio.stop();
    game.reset();
  }
  codeTimer = 0;
  screen = Screen::Menu;
}

void Frontend::menuSelect(int item) {
  switch (item) {
    case 0:
      loadLevel(rating, levelNumber);
      break;
    case 1:
      screen = Screen::Code;
      typedCode.clear();
      codeLine1.clear();
      codeLine2.clear();
      codeTimer = 0;
      break;
    case 2:
      cycleSound();
      break;
    case 3:
      rating = (rating + 1) % kRatings;
      levelNumber = 0;
      break;
    case 4:
      quitRequested = true;
      break;
    case 5:
      openHelp();
      break;
    case 6:
      openLevels();
      break;
    case 7:
      openOptions();
      break;
    default:
      break;
  }
}

void Frontend::openHelp() {
  helpPage = 0;
  screen = Screen::Help;
}

// A key or click turns the page; after the last one the menu returns.
void Frontend::turnHelpPage() {
  if (++helpPage >= kHelpPages) goToMenu();
}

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

void Frontend::menuTick() {
  ++menuFrame;
  for (Blink& b : blinks) {
    if (--b.timer == -17) b.timer = b.period;
  }
}

void Frontend::update() {
  ++stepCount;
  switch (screen) {
    case Screen::Menu:
      menuClock += kStepMicros;
      while (menuClock >= kMenuTickMicros) {
        menuTick();
        menuClock -= kMenuTickMicros;
      }
      break;
    case Screen::Code:
      if (codeTimer > 0 && --codeTimer == 0) goToMenu();
      break;
    case Screen::Editor:
      editor.step();
      break;
    case Screen::Playing: {
      if (!game) break;
      if (edgeScrollAllowed()) {
        if (mouseX < 2) scrollX -= 8;
        if (mouseX >= 638) scrollX += 8;
      }
      scrollX = std::clamp(scrollX + 8 * scrollDir, 0, kMaxScroll);
      if (feed) {
        stepReplay();
        break;
      }
      if (paused) {
        game->setReleaseRateChange(rateFromKeys ? rateChange : 0);
        game->tickPaused();
        timeline->stepped(*game, true);
        playSounds();
        break;
      }
      game->setReleaseRateChange(rateChange);
      runFrames(framesThisStep());
      playSounds();
      if (game->finished) finishLevel();
      break;
    }
    default:
      break;
  }
}

void Frontend::stepReplay() {
  const int frames = paused ? 0 : framesThisStep();
  for (int i = 0; i < frames && !feed->done(*game); ++i) timeline->stepped(*game, feed->step(*game));
  playSounds();
  followReplayCursor();
  endWatchedReplayIfDone();
}

void Frontend::endWatchedReplayIfDone() {
  if (!feed->done(*game)) return;
  // The tick that ends a recorded level is not in its recording (see
  // Game::playToEnd): without it a level lost on time would not say so.
  if (!game->finished) game->tick();
  finishLevel();
}

void Frontend::aimCursor() { game->setCursor(scrollX + mouseX / 2 - 3, mouseY / 2 + 2, preferWalkers); }

void Frontend::playSounds() {
  for (int effect : game->takeSounds()) audio.sfx(effect);
}

void Frontend::suspend() {
  if (screen == Screen::Playing) paused = true;
  audio.pauseOutput(true);
}

void Frontend::resume() { audio.pauseOutput(false); }

void Frontend::checkCode() {
  const std::optional<AccessCode> code = decodeAccessCode(typedCode);
  if (code && code->level <= kRatings * kLevelsPerRating - 1) {
    codeExtra = code->extra;
    rating = code->level / kLevelsPerRating;
    levelNumber = code->level % kLevelsPerRating;
    codeLine1 = "Code for Level " + std::to_string(levelNumber + 1);
    codeLine2 = std::string("Rating ") + ratingName(rating);
    codeTimer = kCodeAcceptedSteps;
  } else {
    codeLine1 = "Incorrect Code";
    codeLine2.clear();
    codeTimer = kCodeRejectedSteps;
  }
}

void Frontend::continueFromResult() {
  if (!result.passed) {
    loadLevel(rating, levelNumber);
    return;
  }
  ++levelsAdvanced;
  if (levelNumber < kLevelsPerRating - 1) {
    loadLevel(rating, levelNumber + 1);
  } else {
    loadLevel(std::min(rating, kRatings - 2) + 1, 0);
  }
}

}  // namespace quib
