#define SDL_MAIN_USE_CALLBACKS
#include <SDL3/SDL.h>
#include <SDL3/SDL_main.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/audio_output.h"
#include "app/config.h"
#include "app/console.h"
#include "app/error_box.h"
#include "app/folder_dialog.h"
#include "app/sdl_input.h"
#include "app/shell.h"
#include "data/data_file_error.h"
#include "data/files.h"
#include "frontend/frontend.h"
#include "frontend/guarded.h"
#include "game/replay.h"
#include "quib_version.h"

namespace {

using quib::Frontend;

// Keeps the window inside what SDL and int arithmetic can hold, whatever the scale.
constexpr int kMaxWindowScale = 51;

struct App {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  quib::Config config;
  std::unique_ptr<Frontend> frontend;
  // Pulls the frontend's audio, so it goes first.
  std::unique_ptr<quib::AudioOutput> audioOutput;
  uint64_t lastStep = 0;
  quib::FolderDialog dialog;
  quib::StartOptions start;
  int32_t framesRun = 0;
  // configLoaded stays false when SDL_Init fails, so the defaults never
  // overwrite the settings file; failedFolder keeps a failing start from
  // repeating every frame until a folder is chosen again.
  bool configLoaded = false;
  std::string failedFolder;
  // SDL's per-user folder for the settings and last.lrp; empty without one.
  std::string prefDir;
  // The data folder the settings file keeps: a folder from the command line
  // or the environment only once the game has started on it.
  std::string rememberedData;
  // The data folder is the free data set installed with the program, which
  // is never remembered: the player's own folder stays to be chosen.
  bool installedData = false;
  bool batchFailed = false;
  // A scale chosen in full screen, for the window when full screen ends.
  bool scaleWhenWindowed = false;

  bool batch() const { return !start.shotPath.empty(); }
};

constexpr const char* kNotADataFolder =
    "That folder does not contain the DOS Trudgels data files (main.dat, level000.dat, ...).";

std::string prefFolder() {
  char* pref = SDL_GetPrefPath("quibrant", "quibrant");
  if (!pref) return "";
  std::string folder = pref;
  SDL_free(pref);
  return folder;
}

void saveSettings(const App& app) {
  quib::Config settings = app.config;
  settings.data = app.rememberedData;
  quib::saveConfig(settings, quib::configPath(app.prefDir));
}

// A problem for the player: an error box, or standard error in batch mode,
// where a script reads it and nobody is there to close a box.
void report(const App& app, const std::string& message) {
  if (app.batch()) {
    std::fprintf(stderr, "%s\n", message.c_str());
  } else {
    quib::showError(app.window, message);
  }
}

uint64_t nowMicros() { return SDL_GetTicksNS() / 1000; }

// The player's local time, for the names of kept replays.
quib::DateTime localNow() {
  SDL_Time ticks = 0;
  SDL_DateTime t{};
  if (!SDL_GetCurrentTime(&ticks) || !SDL_TimeToDateTime(ticks, &t, true)) return quib::utcNow();
  return {t.year, t.month, t.day, t.hour, t.minute, t.second};
}

// SDL ignores a new size in full screen: the window takes it when full screen ends.
void setWindowScale(App& app, int scale) {
  app.config.scale = scale;
  if (app.config.fullscreen) {
    app.scaleWhenWindowed = true;
    return;
  }
  const int s = std::clamp(scale, 1, kMaxWindowScale);
  SDL_SetWindowSize(app.window, quib::kFrameWidth * s, quib::kFrameHeight * s);
}

// Whoever switched it (the options screen, Alt+Enter, the window manager).
void noteFullscreen(App& app, bool on) {
  app.config.fullscreen = on;
  if (app.frontend) app.frontend->options.fullScreen = on;
}

void setFullscreen(App& app, bool on) {
  SDL_SetWindowFullscreen(app.window, on);
  noteFullscreen(app, on);
}

// Runs one frontend operation; its exception is reported and play goes on
// from the menu (a batch run ends with failure). False when that happened.
template <class Operation>
bool guarded(App& app, Operation&& operation) {
  return quib::runGuarded(*app.frontend, operation, [&app](const std::string& message) {
    report(app, message);
    if (app.batch()) app.batchFailed = true;
  });
}

// Problems the frontend met without stopping, reported one by one.
void showMessages(App& app) {
  if (!app.frontend) return;
  for (const std::string& message : app.frontend->takeMessages()) report(app, message);
}

// What the frontend asked of the shell since the last look (the options
// screen's window and folder). Batch mode has no window to change.
void carryOutRequests(App& app) {
  if (!app.frontend) return;
  for (const quib::ShellRequest& request : app.frontend->takeRequests()) {
    if (app.batch()) continue;
    switch (request.kind) {
      case quib::ShellRequest::Kind::WindowScale:
        setWindowScale(app, request.value);
        break;
      case quib::ShellRequest::Kind::FullScreen:
        setFullscreen(app, request.value != 0);
        break;
      case quib::ShellRequest::Kind::ChooseDataFolder:
        app.dialog.open(app.window);
        break;
    }
  }
}

bool startGame(App& app);

// The options screen's "Data folder...": the game starts again on the new
// folder, or, should that fail, goes on with the one it had.
void switchDataFolder(App& app, const std::string& folder) {
  if (folder == app.config.data) return;
  quib::keepSettings(*app.frontend, app.config);
  const std::string previous = app.config.data;
  const bool previousInstalled = app.installedData;
  app.config.data = folder;
  app.installedData = false;  // a folder the player chose is theirs to keep
  if (startGame(app)) return;
  app.config.data = previous;
  app.installedData = previousInstalled;
  startGame(app);
}

void folderChosen(App& app, const std::string& folder) {
  if (folder.empty()) return;
  if (quib::isDataDir(folder) && app.frontend) {
    switchDataFolder(app, folder);
  } else if (quib::isDataDir(folder)) {
    app.config.data = folder;
    app.rememberedData = folder;
    app.installedData = false;
    app.failedFolder.clear();
    saveSettings(app);
  } else {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Quibrant", kNotADataFolder, app.window);
  }
}

void stopGame(App& app) {
  app.audioOutput.reset();
  app.frontend.reset();
}

// A replay that cannot be read or played gets its message and the menu.
void watchReplay(App& app) {
  const std::string& path = app.start.replayPath;
  guarded(app, [&] {
    const quib::Bytes text = quib::readFile(path);
    quib::Replay replay;
    if (!quib::Replay::parse(std::string(text.begin(), text.end()), replay))
      throw std::runtime_error(path + " is not a replay");
    app.frontend->watchReplay(replay);
  });
}

// False when the game did not start (the reason is reported).
bool startGame(App& app) {
  const quib::StartOptions& s = app.start;
  const int rating = s.startRating >= 0 ? s.startRating : app.config.rating;
  const int level = s.startRating >= 0 ? s.startLevel : app.config.level;
  stopGame(app);
  try {
    app.frontend = std::make_unique<Frontend>(app.config.data, rating, level,
                                              quib::FrontendSetup{.prefDir = app.prefDir, .clock = localNow});
    app.audioOutput = quib::AudioOutput::open(app.frontend->audio);
    if (!app.audioOutput) app.frontend->audio.close();
    app.frontend->audio.musicEnabled = app.config.music;
    app.frontend->audio.sfxEnabled = app.config.sfx;
    app.frontend->setOptions(quib::optionsFrom(app.config));
    if (s.playAtStart) app.frontend->startPlaying();
    if (!s.replayPath.empty()) watchReplay(app);
    SDL_SetWindowTitle(app.window, "Quibrant");
    app.failedFolder.clear();
    if (!app.installedData && app.rememberedData != app.config.data) {
      app.rememberedData = app.config.data;
      saveSettings(app);
    }
    showMessages(app);
    return true;
  } catch (const std::exception& error) {
    report(app, quib::playerMessage(error));
    stopGame(app);
    app.failedFolder = app.config.data;
    return false;
  }
}

bool canStart(const App& app) { return quib::isDataDir(app.config.data) && app.config.data != app.failedFolder; }

// Batch mode runs one step per frame; otherwise the steps the clock says are due.
void runSteps(App& app, uint64_t now) {
  Frontend& f = *app.frontend;
  if (app.batch()) {
    guarded(app, [&f] { f.update(); });
    ++app.framesRun;
    showMessages(app);
    return;
  }
  const int steps = quib::dueSteps(now, app.lastStep);
  for (int i = 0; i < steps; ++i) {
    if (!guarded(app, [&f] { f.update(); })) break;
  }
  showMessages(app);
}

void drawPrompt(App& app) {
  SDL_SetRenderDrawColor(app.renderer, 200, 200, 200, 255);
  SDL_RenderDebugText(app.renderer, 24.0f, 80.0f, "Choose the folder with the DOS");
  SDL_RenderDebugText(app.renderer, 24.0f, 92.0f, "Trudgels data files (main.dat...)");
  SDL_RenderDebugText(app.renderer, 24.0f, 116.0f, "Click to open the folder dialog");
}

// False, with the reason reported, when the picture could not be written.
bool saveShot(const App& app, void* pixels, int pitch) {
  SDL_Surface* surface =
      SDL_CreateSurfaceFrom(quib::kFrameWidth, quib::kFrameHeight, SDL_PIXELFORMAT_XRGB8888, pixels, pitch);
  const bool saved = surface && SDL_SaveBMP(surface, app.start.shotPath.c_str());
  SDL_DestroySurface(surface);
  if (!saved) report(app, "cannot write " + app.start.shotPath);
  return saved;
}

// --help and --version answer before SDL starts, so no window opens. True
// when one of them was asked for.
bool printedInfo(int argc, char* argv[]) {
  quib::Config ignored;
  quib::StartOptions options;
  quib::applyArguments(argc, argv, ignored, options);
  if (options.help) {
    std::fputs(quib::helpText().c_str(), stdout);
  } else if (options.version) {
    std::printf("quibrant %s\nLicence: %s\n", QUIB_VERSION, QUIB_LICENCE);
  }
  return options.help || options.version;
}

void toggleFullscreen(App& app) {
  const bool full = (SDL_GetWindowFlags(app.window) & SDL_WINDOW_FULLSCREEN) != 0;
  setFullscreen(app, !full);
}

}  // namespace

SDL_AppResult SDL_AppInit(void** appstate, int argc, char* argv[]) {
  quib::useParentConsole();
  if (printedInfo(argc, argv)) return SDL_APP_SUCCESS;
  auto* app = new App;
  *appstate = app;
  SDL_SetAppMetadata("Quibrant", QUIB_VERSION, "org.quibrant.Quibrant");
  if (!SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO)) {
    SDL_Log("SDL_Init failed: %s", SDL_GetError());
    return SDL_APP_FAILURE;
  }
  app->prefDir = prefFolder();
  const std::string settings = quib::configPath(app->prefDir);
  app->config = quib::loadConfig(settings);
  app->rememberedData = app->config.data;
  app->configLoaded = true;
  quib::applyArguments(argc, argv, app->config, app->start);
  if (app->config.data.empty()) {
    if (const char* env = SDL_getenv("QUIB_DATA")) app->config.data = env;
  }
  if (app->config.data.empty()) {
    const char* programDir = SDL_GetBasePath();
    app->config.data = quib::freeDataBeside(programDir ? programDir : "", QUIB_FREE_DATA_DIR);
    app->installedData = !app->config.data.empty();
  }
  if (app->batch() && !quib::isDataDir(app->config.data)) {
    const std::string& folder = app->config.data;
    report(*app, folder.empty() ? "no data folder: give one with --data DIR or QUIB_DATA"
                                : std::string(kNotADataFolder) + " " + folder);
    return SDL_APP_FAILURE;
  }
  const int scale = std::min(app->config.scale, kMaxWindowScale);
  if (!SDL_CreateWindowAndRenderer("Quibrant", quib::kFrameWidth * scale, quib::kFrameHeight * scale,
                                   SDL_WINDOW_RESIZABLE, &app->window, &app->renderer)) {
    SDL_Log("window: %s", SDL_GetError());
    return SDL_APP_FAILURE;
  }
  SDL_SetRenderLogicalPresentation(app->renderer, quib::kFrameWidth, quib::kFrameHeight,
                                   SDL_LOGICAL_PRESENTATION_LETTERBOX);
  SDL_SetRenderVSync(app->renderer, 1);
  app->texture = SDL_CreateTexture(app->renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   quib::kFrameWidth, quib::kFrameHeight);
#if SDL_VERSION_ATLEAST(3, 4, 0)
  SDL_SetTextureScaleMode(app->texture, SDL_SCALEMODE_PIXELART);
#else
  SDL_SetTextureScaleMode(app->texture, SDL_SCALEMODE_NEAREST);
#endif
  SDL_HideCursor();
  if (app->config.fullscreen && !app->batch()) SDL_SetWindowFullscreen(app->window, true);
  if (quib::isDataDir(app->config.data)) {
    if ((!startGame(*app) || app->batchFailed) && app->batch()) return SDL_APP_FAILURE;
  } else {
    app->dialog.open(app->window);
  }
  app->lastStep = nowMicros();
  return SDL_APP_CONTINUE;
}

SDL_AppResult SDL_AppIterate(void* appstate) {
  App& app = *static_cast<App*>(appstate);
  if (!app.frontend && canStart(app)) startGame(app);
  const uint64_t now = nowMicros();
  if (app.frontend) runSteps(app, now);
  carryOutRequests(app);
  if (app.batchFailed) return SDL_APP_FAILURE;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(app.texture, nullptr, &pixels, &pitch)) {
    if (app.frontend) {
      Frontend& f = *app.frontend;
      auto* frame = static_cast<uint32_t*>(pixels);
      guarded(app, [&] { f.draw(frame, pitch / 4); });
      if (app.batch() && app.framesRun >= app.start.shotFrames) {
        const bool saved = saveShot(app, pixels, pitch);
        SDL_UnlockTexture(app.texture);
        return saved ? SDL_APP_SUCCESS : SDL_APP_FAILURE;
      }
    } else {
      for (int y = 0; y < quib::kFrameHeight; ++y) {
        std::memset(static_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitch, 0, quib::kFrameWidth * 4);
      }
    }
    SDL_UnlockTexture(app.texture);
  }
  SDL_SetRenderDrawColor(app.renderer, 0, 0, 0, 255);
  SDL_RenderClear(app.renderer);
  SDL_RenderTexture(app.renderer, app.texture, nullptr, nullptr);
  if (!app.frontend) drawPrompt(app);
  SDL_RenderPresent(app.renderer);
  return SDL_APP_CONTINUE;
}

SDL_AppResult SDL_AppEvent(void* appstate, SDL_Event* event) {
  App& app = *static_cast<App*>(appstate);
  if (event->type == SDL_EVENT_QUIT) return SDL_APP_SUCCESS;
  // A batch picture shows the given steps alone, wherever the desktop's
  // pointer happens to be over the new window.
  if (app.batch()) return SDL_APP_CONTINUE;
  if (const std::optional<std::string> folder = app.dialog.answer(*event)) {
    folderChosen(app, *folder);
    return SDL_APP_CONTINUE;
  }
  // The window manager may end full screen (or start it) on its own.
  if (event->type == SDL_EVENT_WINDOW_ENTER_FULLSCREEN || event->type == SDL_EVENT_WINDOW_LEAVE_FULLSCREEN) {
    const bool on = event->type == SDL_EVENT_WINDOW_ENTER_FULLSCREEN;
    noteFullscreen(app, on);
    if (!on && app.scaleWhenWindowed) {
      app.scaleWhenWindowed = false;
      setWindowScale(app, app.config.scale);
    }
    return SDL_APP_CONTINUE;
  }
  SDL_ConvertEventToRenderCoordinates(app.renderer, event);
  const std::optional<quib::InputEvent> input = quib::inputFromSdl(*event);
  if (!input) return SDL_APP_CONTINUE;
  switch (quib::routeEvent(*input, app.frontend != nullptr)) {
    case quib::ShellCommand::Quit:
      return SDL_APP_SUCCESS;
    case quib::ShellCommand::OpenDialog:
      app.dialog.open(app.window);
      return SDL_APP_CONTINUE;
    case quib::ShellCommand::ToggleFullscreen:
      toggleFullscreen(app);
      return SDL_APP_CONTINUE;
    case quib::ShellCommand::Ignore:
      return SDL_APP_CONTINUE;
    case quib::ShellCommand::ToFrontend:
      break;
  }
  bool keepGoing = true;
  guarded(app, [&] { keepGoing = app.frontend->handleEvent(*input); });
  if (input->type == quib::InputEvent::Type::Background && app.frontend) {
    quib::keepOptions(app.frontend->options, app.config);
    saveSettings(app);
  }
  // Time spent in the background is not caught up.
  if (input->type == quib::InputEvent::Type::Foreground) app.lastStep = nowMicros();
  showMessages(app);
  carryOutRequests(app);
  return keepGoing ? SDL_APP_CONTINUE : SDL_APP_SUCCESS;
}

void SDL_AppQuit(void* appstate, SDL_AppResult /*result*/) {
  if (!appstate) return;
  std::unique_ptr<App> app(static_cast<App*>(appstate));
  if (app->frontend) {
    quib::keepSettings(*app->frontend, app->config);
    stopGame(*app);
  }
  if (app->configLoaded) saveSettings(*app);
}
