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
#include "data/specialset.h"
#include "frontend/clock.h"
#include "frontend/code_screen.h"
#include "frontend/help_screen.h"
#include "frontend/input_event.h"
#include "frontend/level_screen.h"
#include "frontend/menu_screen.h"
#include "frontend/options.h"
#include "frontend/options_screen.h"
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
};

constexpr int kScreenCount = 9;

constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 400;
// The largest scrollX: the view's left edge when it shows the level's last 320 columns.
constexpr int kMaxScroll = 1280;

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

// The game's screen controller: owns every game object, runs the six screens
// and the flow between them, and draws the whole frame.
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

  // Input.
  bool handleEvent(const InputEvent& event);
  void playClick(int x, int y, bool rightButton);
  void selectSkill(int button);
  void pressNuke();

  // Problems the player should hear about that did not stop the game (a
  // replay that could not be written); the shell shows them.
  std::vector<std::string> takeMessages();

  // What the shell is asked to do for the options screen (window, folder).
  std::vector<ShellRequest> takeRequests();
  void addRequest(const ShellRequest& request);
  void addMessage(const std::string& message);

  // Drawing: the whole 640 by 400 frame of 0x00RRGGBB pixels.
  void draw(uint32_t* pixels, int stride);
  void drawPlay();
  void drawPanel();
  void drawPanelText(int column, const std::string& text);
  void drawPanelFont(int left, int top, const std::string& text);
  void drawMenuBackground();
  void blitMenu(const Bitmap& bitmap, int x, int y, bool shadow);
  void drawMenuText(int x, int y, const std::string& text);
  void drawMenuTextCentered(int y, const std::string& text);

  std::string dataDir;
  std::string prefDir;
  LevelPack pack;
  MainData mainData;
  AnimSet animSet;
  std::unique_ptr<GraphicSet> graphicSet;
  std::unique_ptr<SpecialSet> specialSet;
  std::unique_ptr<Game> game;
  std::unique_ptr<ReplayFeed> feed;  // while a replay is watched
  Level currentLevel;
  Palette levelColors{};
  Palette menuColors{};
  Screen screen = Screen::Menu;
  int32_t rating = 0;
  int32_t levelNumber = 0;
  int32_t scrollX = 0;
  int32_t scrollDir = 0;
  int32_t skill = 0;
  bool paused = false;
  bool fastForward = false;
  int32_t rateChange = 0;
  int32_t mouseX = 0;
  int32_t mouseY = 0;
  bool preferWalkers = false;
  int32_t stepCount = 0;
  int32_t levelsAdvanced = 0;
  Audio audio;
  int32_t lastNukePress = -100;
  int32_t lastTimeTap = -100;
  bool rateFromKeys = false;
  bool touchInput = false;
  bool dragging = false;
  bool dragScrolling = false;
  int32_t dragStartX = 0;
  int32_t dragStartY = 0;
  int32_t dragStartScroll = 0;
  int32_t touchCount = 0;
  int32_t dragStartStep = 0;
  GameResult result;
  int32_t codeExtra = 0;
  bool quitRequested = false;
  Bitmap playField;
  Bitmap lowScreen;
  Bitmap menuScreen;

  // What the player has done on this data folder, and the replays kept.
  Progress progress;
  ReplayLibrary library;
  Clock clock{};

  // The options screen: the settings it changes and its selected row.
  Options options;
  int32_t optionRow = 0;

  // Comforts beyond the original controls (play_comforts.cpp).
  std::unique_ptr<Timeline> timeline;  // the frames of the running level, to go back to
  bool turbo = false;                  // with fastForward: 16 frames a step
  bool slowMotion = false;             // a frame every second step
  bool slowPhase = false;              // this step runs slow motion's frame
  bool pointerInWindow = false;        // the last pointer event lay inside the window, and it has not left
  bool pointerSinceStart = false;      // and such an event came since the level started
  bool followingReplay = true;         // the view keeps a watched replay's cursor in sight
  int32_t followedScroll = 0;          // scrollX as the following last left it

  void restartLevel();
  void takeOverReplay();
  void stepOneFrame();
  void goBack(int frames);
  void toggleFastForward(bool turboWanted);
  void toggleSlowMotion();
  void wheelSkill(float wheel);

  // The screens, each with its own state.
  struct ScreenUnits {
    explicit ScreenUnits(Frontend& owner)
        : menu(owner),
          code(owner),
          help(owner),
          preview(owner),
          result(owner),
          levels(owner),
          replays(owner),
          options(owner) {}
    MenuScreen menu;
    CodeScreen code;
    HelpScreen help;
    PreviewScreen preview;
    ResultScreen result;
    LevelScreen levels;
    ReplayScreen replays;
    OptionsScreen options;
  };
  ScreenUnits units{*this};
  // The current screen.
  ScreenUnit* unit();

  // A level's title, kept once read; "?" for a level that cannot be read.
  const std::string& levelTitle(int r, int n);

  // The 640 by 350 screens in colours, before they go into the frame.
  std::vector<uint32_t> menuImage;

 private:
  void loadStartLevel(int r, int n);
  void keyDown(const InputEvent& key);
  void keyUp(const InputEvent& key);
  void playKey(const InputEvent& key);
  void pointerMoved(const InputEvent& motion);
  void buttonDown(const InputEvent& button);
  void buttonUp(const InputEvent& button);
  void fingerDown();
  void trackPointer(const InputEvent& pointer);
  void aimCursor();
  void drawCursor();
  void drawButtonNumber(int button, int value);
  void drawMinimap();
  void playSounds();
  void stepReplay();
  void endWatchedReplayIfDone();
  void runFrames(int frames);
  int framesThisStep();
  bool edgeScrollAllowed() const;
  void followReplayCursor();
  bool playComfortKey(const InputEvent& key);
  void notePointer();
  void drawPaused();
  void drawMenuCursor(uint32_t* pixels, int stride);
  void keepResult();

  std::vector<std::string> messages;
  std::vector<ShellRequest> requests;
  std::array<std::string, kRatings * kLevelsPerRating> titles_;
  std::array<bool, kRatings * kLevelsPerRating> titleKnown_{};
};

// The 16 palette entries as 0x00RRGGBB pixels.
std::array<uint32_t, 16> packPalette(const Palette& palette);

}  // namespace quib
