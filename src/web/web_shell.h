// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The browser edition's shell: the session both editions drive, for a page
// that calls in once per animation frame and once per DOM event. It knows
// nothing of the browser itself; the page's script owns the canvas, Web
// Audio, IndexedDB and the file pickers.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frontend/input_event.h"
#include "shell/session.h"

namespace quib {

// Where the page keeps things in the module's file system.
struct WebFolders {
  std::string freeData = "/free";    // the free data set, shipped with the page
  std::string persist = "/persist";  // kept in IndexedDB by the page

  // The preference folder (settings, last.lrp, whatever the frontend keeps).
  std::string prefDir() const { return persist + "/pref/"; }
};

// What the page does for an input event beyond handing it in. The page's
// script mirrors these numbers (shell.js).
enum class PageCommand : int32_t {
  None = 0,
  OpenFolder = 1,
  ToggleFullscreen = 2,
  FullscreenOn = 3,
  FullscreenOff = 4
};

// Batch mode's progress, for the page and its tests (mirrored in shell.js).
enum class BatchState : int32_t { Off = 0, Pending = 1, Done = 2, Failed = 3 };

class WebShell {
 public:
  explicit WebShell(WebFolders folders);
  ~WebShell();
  WebShell(const WebShell&) = delete;
  WebShell& operator=(const WebShell&) = delete;

  // Loads the settings and starts the game as the page's address asks
  // (`?level=R:L&play&frames=N&data=free`); `frames` is batch mode, whose
  // steps runBatch runs at once.
  void start(const std::string& query);

  // One displayed frame at `now` (microseconds): the steps the clock says are
  // due, then the frame drawn.
  void frame(uint64_t now);
  // Batch mode: all the steps at once, then the frame drawn.
  void runBatch();
  // `count` steps at once, outside the clock (tests and figures).
  void runSteps(int count);

  PageCommand event(const InputEvent& input);

  // The folder the page writes a player's chosen files into before
  // openFolder, emptied; it is never the folder in play.
  std::string importFolder();
  // Plays the player's folder if it holds the game's files and they load,
  // moved to the one place the page keeps it; otherwise says why, keeps the
  // game that was running and empties it.
  bool openFolder(const std::string& folder);
  void useFreeData();
  // Watches the replay file at `path`.
  void watchReplay(const std::string& path);
  // The level open in the editor as text, and the name to save it by; both
  // empty when the editor is not shown.
  std::pair<std::string, std::string> editedLevelText();
  // The level text file at `path` (`name` the player's name of it) into the
  // editor (opened on the level of the menu or the level screen), or a
  // message why not, naming the file and the line.
  void takeLevelText(const std::string& path, const std::string& name);

  // The next problem to show the player, oldest first.
  std::optional<std::string> nextMessage();
  // The next warning about the page's address, for the console.
  std::optional<std::string> nextWarning();
  // The prompt shown instead of the game when none runs; empty while one runs.
  std::string promptText() const;
  // The frame as 640 by 400 RGBA bytes.
  const uint8_t* pixels() const { return reinterpret_cast<const uint8_t*>(frame_.data()); }
  BatchState batchState() const { return batch_; }
  // A summary for the page's tests: screen, level, result, the editor's mode and so on (JSON).
  std::string stateJson() const;

  // The sound driver's output rate, 0 while there is no sound.
  int sampleRate() const;
  // `count` samples of the sound driver's output as floats in -1..1; null
  // for no samples.
  const float* audio(int count);
  // Samples other than silence produced so far.
  uint64_t loudSamples() const { return loudSamples_; }

  // Times `steps` play steps of the first level with its crowd raised to
  // `crowd`, all of them out (as the desktop's step benchmark does);
  // microseconds per step.
  double timePlaySteps(int crowd, int steps, double (*clockMillis)());

 private:
  PageCommand pageCommandOfRequests();
  void takeMessages();
  void afterChange();
  void draw();
  void removeUnlessInPlay(const std::string& folder);

  WebFolders folders_;
  Session session_;
  bool freeDataOnly_ = false;
  bool ended_ = false;  // the player quit; a key or click starts again
  BatchState batch_ = BatchState::Off;
  std::vector<std::string> messages_;
  std::vector<std::string> warnings_;
  std::vector<uint32_t> frame_;
  std::vector<int16_t> samples_;
  std::vector<float> floats_;
  uint64_t loudSamples_ = 0;
};

}  // namespace quib
