// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/session.h"

#include <algorithm>
#include <stdexcept>

#include "data/data_file_error.h"
#include "data/files.h"
#include "frontend/guarded.h"
#include "game/replay.h"
#include "shell/data_folder.h"
#include "shell/step_clock.h"

namespace quib {

namespace {

bool isAltReturn(const InputEvent& input) {
  return input.type == InputEvent::Type::KeyDown && input.key == Key::Return && (input.mods & kModAlt);
}

}  // namespace

Session::Session(SessionSetup setup) : setup_(std::move(setup)) {}

Session::~Session() { replaceGame(nullptr); }

std::vector<std::string> Session::configure(const StartOptions& options, const std::string& environmentData) {
  std::vector<std::string> warnings;
  config_ = loadConfig(configPath(setup_.prefDir));
  configLoaded_ = true;
  savedText_ = formatConfig(config_);
  start_ = options;
  folder_ = options.data.value_or(config_.data);
  if (folder_.empty() && hasLineBreak(environmentData)) {
    warnings.push_back("ignoring QUIB_DATA: a folder name with a line break cannot be remembered");
  } else if (folder_.empty()) {
    folder_ = environmentData;
  }
  installedData_ = folder_.empty() && hasFreeData();
  if (installedData_) folder_ = setup_.freeData;
  return warnings;
}

StartResult Session::start(bool freeDataOnly) {
  if (freeDataOnly && hasFreeData()) return startOn(setup_.freeData, true);
  // Only the remembered folder, and not for a script: one given now that
  // is gone is a mistake to show. (The browser's folders are its own copies,
  // whose names mean nothing to the player: it falls back below.)
  const bool fallBack = setup_.freeDataForUnplayable && !batch() && hasFreeData() && folder_ != setup_.freeData;
  if (!fallBack && folder_ == config_.data && isMissing(folder_) && hasFreeData() && !batch()) {
    report("The data folder " + folder_ + " is missing; playing the free data set meanwhile.");
    return startOn(setup_.freeData, true);
  }
  const StartResult result = startOn(folder_, installedData_);
  if (result == StartResult::Running || !fallBack) return result;
  return startOn(setup_.freeData, true);
}

StartResult Session::startOn(const std::string& folder, bool installed) {
  if (!isDataDir(folder)) {
    // A first run without any folder just asks for one; a script is told
    // which folder it gave.
    if (!folder.empty()) {
      report(batch() ? std::string(kNotADataFolder) + " " + folder : kNotADataFolder);
    } else if (batch()) {
      report("no data folder: give one with --data DIR or QUIB_DATA");
    }
    batchFailed_ = batch();
    return StartResult::NoDataFolder;
  }
  return playOn(folder, installed) ? StartResult::Running : StartResult::Failed;
}

// The game on `folder` in place of the one that runs, which stays should the
// new one not load.
bool Session::playOn(const std::string& folder, bool installed) {
  keepGameSettings();
  try {
    replaceGame(build(folder));
  } catch (const std::exception& error) {
    report(playerMessage(error));
    batchFailed_ = batch();
    return false;
  }
  remember(folder, installed);
  applyStartOptions();
  takeFrontendMessages();
  saveIfChanged();
  return true;
}

std::unique_ptr<Frontend> Session::build(const std::string& folder) {
  const bool asked = !startApplied_ && start_.startRating >= 0;
  const int rating = asked ? start_.startRating : config_.rating;
  const int level = asked ? start_.startLevel : config_.level;
  auto frontend = std::make_unique<Frontend>(
      folder, rating, level,
      FrontendSetup{.prefDir = setup_.prefDir, .openAudio = setup_.openAudio, .clock = setup_.clock});
  // A batch picture is of the level asked for or of none: the game's
  // fallback to another level would photograph the wrong one.
  if (batch() && (frontend->rating != std::clamp(rating, 0, kRatings - 1) ||
                  frontend->levelNumber != std::clamp(level, 0, kLevelsPerRating - 1))) {
    const std::vector<std::string> messages = frontend->takeMessages();
    throw std::runtime_error(messages.empty() ? "the level asked for could not be loaded" : messages.front());
  }
  frontend->audio.musicEnabled = config_.music;
  frontend->audio.sfxEnabled = config_.sfx;
  frontend->setOptions(config_.options);
  return frontend;
}

void Session::replaceGame(std::unique_ptr<Frontend> next) {
  if (frontend_ && setup_.host) setup_.host->gameEnding();
  frontend_ = std::move(next);
  if (frontend_ && setup_.host) setup_.host->gameStarted(*frontend_);
}

// The command line's --play and --replay hold for the first game only, not
// for one started later on another folder.
void Session::applyStartOptions() {
  if (std::exchange(startApplied_, true)) return;
  if (start_.playAtStart) guarded([this] { frontend_->startPlaying(); });
  if (!start_.replayPath.empty()) watchReplay(start_.replayPath, start_.replayPath);
}

// A folder the player chose is remembered once the game runs on it; the
// free data set never is, so the player's own folder stays to be chosen.
void Session::remember(const std::string& folder, bool installed) {
  folder_ = folder;
  installedData_ = installed;
  if (installed || config_.data == folder) return;
  config_.data = folder;
  if (!batch()) saveSettings();
}

bool Session::switchFolder(const std::string& folder) {
  if (hasLineBreak(folder)) {
    report("A folder whose name holds a line break cannot be used.");
    return false;
  }
  if (!isDataDir(folder)) {
    report(kNotADataFolder);
    return false;
  }
  if (frontend_ && folder == folder_) return true;
  return playOn(folder, false);
}

bool Session::useFreeData() {
  if (!hasFreeData()) return false;
  if (frontend_ && installedData_) return true;
  if (!playOn(setup_.freeData, true)) return false;
  config_.data.clear();
  saveIfChanged();
  return true;
}

void Session::endGame() {
  saveIfChanged();
  replaceGame(nullptr);
}

void Session::watchReplay(const std::string& path, const std::string& name) {
  if (!frontend_) return;
  guarded([&] {
    const Bytes text = readFile(path);
    Replay replay;
    if (!Replay::parse(std::string(text.begin(), text.end()), replay))
      throw std::runtime_error(name + " is not a replay");
    frontend_->watchReplay(replay);
  });
  takeFrontendMessages();
}

void Session::advance(uint64_t now) {
  if (!clockStarted_) {
    lastStep_ = now;
    clockStarted_ = true;
  }
  if (!frontend_) return;
  const int steps = dueSteps(now, lastStep_);
  for (int i = 0; i < steps; ++i) {
    if (!guarded([this] { frontend_->update(); })) break;
  }
  takeFrontendMessages();
}

void Session::runSteps(int count) {
  if (!frontend_) return;
  for (int i = 0; i < count; ++i) {
    if (!guarded([this] { frontend_->update(); })) break;
  }
  takeFrontendMessages();
}

// As the desktop's batch mode always did: the frame after the first step
// when --frames is 0 or 1.
bool Session::batchStep() {
  if (!frontend_ || batchFailed_) return false;
  guarded([this] { frontend_->update(); });
  ++framesRun_;
  takeFrontendMessages();
  return framesRun_ >= start_.shotFrames;
}

void Session::draw(uint32_t* pixels, int stride) {
  if (frontend_) {
    guarded([&] { frontend_->draw(pixels, stride); });
    return;
  }
  for (int y = 0; y < kFrameHeight; ++y) std::fill_n(pixels + static_cast<ptrdiff_t>(y) * stride, kFrameWidth, 0u);
}

EventAction Session::event(const InputEvent& input) {
  if (!frontend_) return EventAction::None;
  if (isAltReturn(input)) return EventAction::ToggleFullscreen;
  bool keepGoing = true;
  guarded([&] { keepGoing = frontend_->handleEvent(input); });
  // Time spent in the background is not caught up.
  if (input.type == InputEvent::Type::Foreground) clockStarted_ = false;
  takeFrontendMessages();
  return keepGoing ? EventAction::None : EventAction::Quit;
}

void Session::noteFullscreen(bool on) {
  config_.options.fullScreen = on;
  if (frontend_) frontend_->options.fullScreen = on;
}

void Session::keepWindowScale(int scale) {
  config_.options.windowScale = scale;
  if (frontend_) frontend_->options.windowScale = scale;
}

void Session::keepGameSettings() {
  if (!frontend_) return;
  config_.rating = frontend_->rating;
  config_.level = frontend_->levelNumber;
  config_.music = frontend_->audio.musicEnabled;
  config_.sfx = frontend_->audio.sfxEnabled;
  config_.options = frontend_->options;
}

void Session::saveSettings() {
  if (!configLoaded_) return;
  savedText_ = formatConfig(config_);
  saveConfig(config_, configPath(setup_.prefDir));
}

// The settings follow the game as it goes: a page may be closed and a
// program killed at any moment, with no quit to save them at.
void Session::saveIfChanged() {
  if (!configLoaded_ || batch()) return;
  keepGameSettings();
  if (formatConfig(config_) != savedText_) saveSettings();
}

void Session::finish() {
  keepGameSettings();
  replaceGame(nullptr);
  saveSettings();
}

void Session::report(const std::string& message) { messages_.push_back(message); }

void Session::takeFrontendMessages() {
  if (!frontend_) return;
  for (std::string& message : frontend_->takeMessages()) report(message);
}

template <class Operation>
bool Session::guarded(Operation&& operation) {
  const bool done = runGuarded(*frontend_, operation, [this](const std::string& message) { report(message); });
  if (!done && batch()) batchFailed_ = true;
  return done;
}

std::vector<std::string> Session::takeMessages() { return std::exchange(messages_, {}); }

std::vector<ShellRequest> Session::takeRequests() {
  if (!frontend_) return {};
  std::vector<ShellRequest> forShell;
  // A folder to play (a pack chosen on the options screen) is the session's
  // own to switch to; the shells never see it.
  for (ShellRequest& request : frontend_->takeRequests()) {
    if (request.kind == ShellRequest::Kind::PlayFolder) {
      switchFolder(request.folder);
    } else {
      forShell.push_back(std::move(request));
    }
  }
  return forShell;
}

}  // namespace quib
