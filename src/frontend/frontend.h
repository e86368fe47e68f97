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
#include "frontend/input_event.h"
#include "frontend/options.h"
#include "frontend/options_screen.h"
#include "frontend/progress.h"
#include "frontend/replay_library.h"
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

constexpr int kFrameWidth = 640;
// The help screen's pages: the original one and three more.
constexpr int kHelpPages = 4;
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
  // A menu decoration that plays a short animation now and then.
  struct Blink {
    int32_t timer = 0;
    int32_t period = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t anim = 0;
  };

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
  void menuTick();
  void update();
  void suspend();
  void resume();
  void checkCode();
  void continueFromResult();
  void openLevels();
  // `from` is the screen Escape goes back to.
  void openReplays(Screen from);
  void openOptions();
  void openHelp();
  void turnHelpPage();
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
  void drawMenu();
  void drawPreview();
  void drawCode();
  void drawHelp();
  void drawResult();
  void drawLevels();
  void drawReplays();
  void drawOptions();
  void drawExtraSigns();
  void drawResultButtons();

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
  std::vector<Blink> blinks;
  int64_t menuClock = 0;
  int32_t menuFrame = 0;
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
  std::string typedCode;
  std::string codeLine1;
  std::string codeLine2;
  int32_t codeTimer = 0;
  bool quitRequested = false;
  Bitmap playField;
  Bitmap lowScreen;
  Bitmap menuScreen;

  // What the player has done on this data folder, and the replays kept.
  Progress progress;
  ReplayLibrary library;
  Clock clock{};

  // The replay screen: the list shown, its selection and first row shown.
  std::vector<ReplayEntry> replayList;
  int32_t replaySelected = 0;
  int32_t replayTop = 0;
  bool confirmingDelete = false;
  Screen replayReturn = Screen::Levels;

  // The help page shown, from 0.
  int32_t helpPage = 0;

  // The options screen: the settings it changes and its selected row.
  Options options;
  int32_t optionRow = 0;
  // The largest window scale the display holds, which the shell tells; the
  // options screen offers none beyond it.
  int32_t largestWindowScale = kMaxOptionScale;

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

 private:
  void loadStartLevel(int r, int n);
  void keyDown(const InputEvent& key);
  void keyUp(const InputEvent& key);
  void menuKey(Key key);
  void codeKey(Key key);
  void previewKey(Key key);
  void playKey(const InputEvent& key);
  void pointerMoved(const InputEvent& motion);
  void buttonDown(const InputEvent& button);
  void buttonUp(const InputEvent& button);
  void fingerDown();
  void trackPointer(const InputEvent& pointer);
  void aimCursor();
  void changeRating(int delta);
  void drawCursor();
  void drawButtonNumber(int button, int value);
  void drawMinimap();
  void drawScroller();
  void drawPreviewStrip(uint32_t* image);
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
  const std::string& levelTitle(int r, int n);
  void levelsKey(Key key);
  void levelsPointer(int x, int y);
  void levelsClick(int x, int y);
  void replaysKey(Key key);
  void replaysPointer(int x, int y);
  void replaysClick(int x, int y);
  void replaysWheel(float wheel);
  int replayRowAt(int x, int y) const;
  void selectReplay(int index);
  void watchSelectedReplay();
  void deleteSelectedReplay();
  // Pointer events of the screens drawn at 640 by 350, in their coordinates.
  void optionsKey(Key key);
  void optionsPointer(int x, int y);
  void optionsClick(int x, int y);
  int optionRowAt(int x, int y) const;
  void changeOption(OptionRow row, int step);
  std::string optionValue(OptionRow row) const;
  void menuScreenPointer(int x, int y);
  void menuScreenClick(int x, int y);
  bool resultButtonAt(int x, int y) const;

  std::vector<uint32_t> menuImage;
  std::vector<std::string> messages;
  std::vector<ShellRequest> requests;
  std::array<std::string, kRatings * kLevelsPerRating> titles_;
  std::array<bool, kRatings * kLevelsPerRating> titleKnown_{};
};

// Which message pair of the result screen a saved and a needed percentage give.
int resultMessage(int savedPercent, int neededPercent);

// The 16 palette entries as 0x00RRGGBB pixels.
std::array<uint32_t, 16> packPalette(const Palette& palette);

}  // namespace quib
