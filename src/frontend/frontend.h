// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/bitmap.h"
#include "data/graphicset.h"
#include "data/level.h"
#include "data/levelpack.h"
#include "data/maindata.h"
#include "data/whole_ground.h"
#include "frontend/clock.h"
#include "frontend/code_screen.h"
#include "frontend/editor_screen.h"
#include "frontend/help_screen.h"
#include "frontend/input_event.h"
#include "frontend/level_screen.h"
#include "frontend/menu_screen.h"
#include "frontend/options.h"
#include "frontend/options_screen.h"
#include "frontend/play_screen.h"
#include "frontend/preview_screen.h"
#include "frontend/progress.h"
#include "frontend/replay_library.h"
#include "frontend/replay_screen.h"
#include "frontend/result_screen.h"
#include "frontend/screen_unit.h"
#include "frontend/step.h"
#include "frontend/timeline.h"
#include "game/anims.h"
#include "game/game.h"
#include "sound/audio.h"

namespace quib {

enum class Screen : int {
  Menu = 0,
  Code = 1,
  Help = 2,
  Preview = 3,
  Playing = 4,
  Result = 5,
  // Beyond the original screens.
  Levels = 6,
  Replays = 7,
  Options = 8,
  Editor = 9,
};

constexpr int kScreenCount = 10;

constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 400;

// What the platform hands the frontend besides the data folder.
struct FrontendSetup {
  // The per-user folder for last.lrp, the progress and the replay library,
  // with its trailing separator; empty: nothing is written.
  std::string prefDir;
  // Without it the sound driver is not started (the game runs silently).
  bool openAudio = true;
  // The player's local time, for the names of kept replays; UTC without one.
  Clock clock{};
};

// The game's screen controller: owns every game object and what the screens
// share, runs the flow between the screens, and hands each event, step and
// frame to the screen shown (screen_unit.h), each of which keeps its own state.
class Frontend {
 public:
  // Loads everything from the data folder; throws on damaged or missing files.
  Frontend(const std::string& dataDir, int rating, int level, const FrontendSetup& setup = {});
  ~Frontend();
  Frontend(const Frontend&) = delete;
  Frontend& operator=(const Frontend&) = delete;

  // Level flow.
  void loadLevel(int r, int n);
  void startPlaying();
  // Starts the replay's level on the play screen, fed from the replay instead
  // of the player; throws "the replay is of a level this data folder does not have".
  void watchReplay(const Replay& replay);
  void finishLevel();
  void goToMenu();
  void menuSelect(int item);
  void cycleSound();
  void update();
  void suspend();
  void resume();
  // The options as the settings hold them (volumes reach the audio at once).
  void setOptions(const Options& chosen);

  bool handleEvent(const InputEvent& event);

  // Problems the player should hear about that did not stop the game (a
  // replay that could not be written); the shell shows them.
  std::vector<std::string> takeMessages();
  void addMessage(const std::string& message);

  // What the shell is asked to do for the options screen (window, folder).
  std::vector<ShellRequest> takeRequests();
  void addRequest(const ShellRequest& request);

  // Drawing: the whole 640 by 400 frame of 0x00RRGGBB pixels.
  void draw(uint32_t* pixels, int stride);
  // Into menuScreen, for the screens drawn at 640 by 350.
  void drawMenuBackground();
  void blitMenu(const Bitmap& bitmap, int x, int y, bool shadow);
  void drawMenuText(int x, int y, const std::string& text);
  void drawMenuTextCentered(int y, const std::string& text);

  // A level's title, kept once read; "?" for a level that cannot be read.
  const std::string& levelTitle(int r, int n);
  // Reads the data folder's levels again (after the editor saved into it).
  void reloadPack();

  std::string dataDir;
  std::string prefDir;
  LevelPack pack;
  MainData mainData;
  AnimSet animSet;
  std::unique_ptr<GraphicSet> graphicSet;
  std::unique_ptr<SpecialSet> specialSet;
  // The running level: made when play starts, kept on the result screen.
  std::unique_ptr<Game> game;
  std::unique_ptr<ReplayFeed> feed;    // while a replay is watched
  std::unique_ptr<Timeline> timeline;  // the frames of the running level, to go back to
  Level currentLevel;
  Palette levelColors{};
  Palette menuColors{};
  Screen screen = Screen::Menu;
  int32_t rating = 0;
  int32_t levelNumber = 0;
  int32_t stepCount = 0;
  int32_t levelsAdvanced = 0;
  Audio audio;
  GameResult result;
  int32_t codeExtra = 0;  // carried from the last accepted access code into the codes shown
  bool quitRequested = false;

  // The pointer, in the 640 by 400 frame.
  int32_t mouseX = 0;
  int32_t mouseY = 0;
  bool preferWalkers = false;
  bool touchInput = false;       // the last pointer event came from a touch
  int32_t touchCount = 0;        // fingers down
  bool pointerInWindow = false;  // the last pointer event lay inside the window, and it has not left

  // The 640 by 350 screens, and the same in colours before they go into the frame.
  Bitmap menuScreen;
  std::vector<uint32_t> menuImage;

  // What the player has done on this game, and the replays kept; both are
  // keyed by `dataKey` (playerDataKey), not by the folder's path.
  std::string dataKey;
  Progress progress;
  ReplayLibrary library;
  Clock clock{};
  Options options;
  // The largest window scale the display holds, which the shell tells; the
  // options screen offers none beyond it.
  int32_t largestWindowScale = kMaxOptionScale;

  // The screens, each with its own state, in the order of Screen.
  struct ScreenUnits {
    explicit ScreenUnits(Frontend& owner)
        : menu(owner),
          code(owner),
          help(owner),
          preview(owner),
          play(owner),
          result(owner),
          levels(owner),
          replays(owner),
          options(owner),
          editor(owner) {}
    MenuScreen menu;
    CodeScreen code;
    HelpScreen help;
    PreviewScreen preview;
    PlayScreen play;
    ResultScreen result;
    LevelScreen levels;
    ReplayScreen replays;
    OptionsScreen options;
    EditorScreen editor;
    // Every screen, by its Screen value: the one place that knows which unit
    // answers for which screen.
    auto all() {
      return std::to_array<ScreenUnit*>(
          {&menu, &code, &help, &preview, &play, &result, &levels, &replays, &options, &editor});
    }
  };
  ScreenUnits units{*this};
  // The screen shown.
  ScreenUnit& unit();

 private:
  void loadStartLevel(int r, int n);
  void trackPointer(const InputEvent& pointer);
  void keepResult();

  std::vector<std::string> messages;
  std::vector<ShellRequest> requests;
  std::array<std::string, kRatings * kLevelsPerRating> titles_;
  std::array<bool, kRatings * kLevelsPerRating> titleKnown_{};
};

// The 16 palette entries as 0x00RRGGBB pixels.
std::array<uint32_t, 16> packPalette(const Palette& palette);

}  // namespace quib
