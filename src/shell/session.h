// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One run of the game as both shells drive it: the settings, the folder in
// play, the `Frontend` on it, the clock, batch mode and what the player
// should be told. The shells add only their platform: the desktop its
// window, events, audio stream and dialogs; the browser its page.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frontend/clock.h"
#include "frontend/frontend.h"
#include "frontend/input_event.h"
#include "shell/arguments.h"
#include "shell/config.h"

namespace quib {

// What a shell does when a game comes and goes (the desktop's audio stream
// pulls the game's sound, so it opens after and closes before the game).
class GameHost {
 public:
  virtual ~GameHost() = default;
  virtual void gameStarted(Frontend& frontend) = 0;
  virtual void gameEnding() = 0;
};

struct SessionSetup {
  // The per-user folder for the settings and whatever the game keeps, with
  // its trailing separator; empty: the settings file is "quibrant.cfg" in the
  // working folder and the game keeps nothing.
  std::string prefDir{};
  // The free data set shipped with this edition; empty without one.
  std::string freeData{};
  Clock clock{};  // the player's local time
  bool openAudio = true;
  // A remembered folder that does not play gives the free data set instead
  // of the prompt (the browser, whose folders the page keeps itself).
  bool freeDataForUnplayable = false;
  GameHost* host = nullptr;
};

// How a start went.
enum class StartResult {
  Running,
  NoDataFolder,  // the folder lacks the game's files: the shell asks for one
  Failed,        // the files would not load; the reason is among the messages
};

// What the shell does for an event beyond handing it in.
enum class EventAction { None, Quit, ToggleFullscreen };

class Session {
 public:
  explicit Session(SessionSetup setup);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The settings file, then the command line, then `environmentData` (the
  // QUIB_DATA variable) when neither names a folder, then the free data set.
  // Gives a warning line for anything ignored.
  std::vector<std::string> configure(const StartOptions& options, const std::string& environmentData = "");

  // Starts on the chosen folder. A remembered folder that is gone starts the
  // free data set instead, says so and stays remembered. --play and
  // --replay apply to the first game only. `freeDataOnly` plays the free
  // data set whatever the settings say, without forgetting their folder.
  StartResult start(bool freeDataOnly = false);
  // The game on another folder: the one running goes on should the new one
  // not load. False (with the reason among the messages) when it did not.
  bool switchFolder(const std::string& folder);
  // Plays the free data set and forgets the remembered folder; false without one.
  bool useFreeData();
  // The player quit (the browser keeps the page): the settings are kept and the game ends.
  void endGame();

  // Watches the replay file at `path`; `name` is how the player knows it.
  void watchReplay(const std::string& path, const std::string& name);

  // The steps due at `now` (microseconds) on the fixed-step clock.
  void advance(uint64_t now);
  // `count` steps at once, outside the clock.
  void runSteps(int count);
  // Batch mode: one step; true once the picture is due.
  bool batchStep();
  // The whole 640 by 400 frame, black without a game.
  void draw(uint32_t* pixels, int stride);

  // An input event for the game.
  EventAction event(const InputEvent& input);
  // Full screen switched by anyone (the options screen, Alt+Enter, the window manager).
  void noteFullscreen(bool on);
  // The window scale the settings keep (the desktop's, after the display's check).
  void keepWindowScale(int scale);

  // Writes the settings when the game changed them since the last write
  // (not in batch mode, whose settings are written by `finish`).
  void saveIfChanged();
  // The end of the program: the game's settings kept, the game gone, the settings written.
  void finish();

  std::vector<std::string> takeMessages();
  std::vector<ShellRequest> takeRequests();

  bool batch() const { return !start_.shotPath.empty() || batchOnly_; }
  bool batchFailed() const { return batchFailed_; }
  // The browser's batch mode: --frames steps with no picture file.
  void setBatch() { batchOnly_ = true; }
  const StartOptions& startOptions() const { return start_; }
  const Config& settings() const { return config_; }
  const std::string& folder() const { return folder_; }
  bool hasFreeData() const { return !setup_.freeData.empty(); }
  Frontend* frontend() { return frontend_.get(); }
  const Frontend* frontend() const { return frontend_.get(); }

 private:
  StartResult startOn(const std::string& folder, bool installed);
  bool playOn(const std::string& folder, bool installed);
  std::unique_ptr<Frontend> build(const std::string& folder);
  void replaceGame(std::unique_ptr<Frontend> next);
  void applyStartOptions();
  void remember(const std::string& folder, bool installed);
  void keepGameSettings();
  void saveSettings();
  void report(const std::string& message);
  void takeFrontendMessages();
  template <class Operation>
  bool guarded(Operation&& operation);

  SessionSetup setup_;
  Config config_;  // its folder is the remembered one
  StartOptions start_;
  std::unique_ptr<Frontend> frontend_;
  std::string folder_;          // the folder in play, or to be started
  bool installedData_ = false;  // folder_ is the free data set, never remembered
  bool configLoaded_ = false;
  bool startApplied_ = false;
  bool batchOnly_ = false;
  bool batchFailed_ = false;
  int32_t framesRun_ = 0;
  uint64_t lastStep_ = 0;
  bool clockStarted_ = false;
  std::string savedText_;
  std::vector<std::string> messages_;
};

}  // namespace quib
