// SPDX-License-Identifier: GPL-3.0-or-later
#define SDL_MAIN_USE_CALLBACKS
#include <SDL3/SDL.h>
#include <SDL3/SDL_main.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/audio_output.h"
#include "app/console.h"
#include "app/error_box.h"
#include "app/folder_dialog.h"
#include "app/sdl_input.h"
#include "frontend/frontend.h"
#include "quib_version.h"
#include "shell/arguments.h"
#include "shell/data_folder.h"
#include "shell/path_prompt.h"
#include "shell/session.h"
#include "shell/window_scale.h"

namespace {

using quib::Frontend;

struct App final : quib::GameHost {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  // Pulls the game's audio: opened after the game is built, closed before it goes.
  std::unique_ptr<quib::AudioOutput> audioOutput;
  quib::FolderDialog dialog;
  quib::PathPrompt prompt{false};
  // A scale chosen in full screen, for the window when full screen ends.
  bool scaleWhenWindowed = false;
  // Made once SDL runs; null when SDL_Init failed, so that the defaults
  // never overwrite the settings file.
  std::unique_ptr<quib::Session> session;

  void gameStarted(Frontend& frontend) override;
  void gameEnding() override { audioOutput.reset(); }
};

std::string prefFolder() {
  char* pref = SDL_GetPrefPath("quibrant", "quibrant");
  if (!pref) return "";
  std::string folder = pref;
  SDL_free(pref);
  return folder;
}

// The player's local time, for the names of kept replays.
quib::DateTime localNow() {
  SDL_Time ticks = 0;
  SDL_DateTime t{};
  if (!SDL_GetCurrentTime(&ticks) || !SDL_TimeToDateTime(ticks, &t, true)) return quib::utcNow();
  return {t.year, t.month, t.day, t.hour, t.minute, t.second};
}

// The free data set given on the command line (as scripts/play.sh does for
// a build), else the one installed beside the program.
std::string freeData(const quib::StartOptions& options) {
  if (quib::isDataDir(options.freeData)) return options.freeData;
  const char* programDir = SDL_GetBasePath();
  return quib::freeDataBeside(programDir ? programDir : "", QUIB_FREE_DATA_DIR);
}

uint64_t nowMicros() { return SDL_GetTicksNS() / 1000; }

void warn(const std::string& warning) { std::fprintf(stderr, "quibrant: %s\n", warning.c_str()); }

// Problems for the player: error boxes, or standard error in batch mode,
// where a script reads them and nobody is there to close a box.
void showMessages(App& app) {
  for (const std::string& message : app.session->takeMessages()) {
    if (app.session->batch()) {
      std::fprintf(stderr, "%s\n", message.c_str());
    } else {
      quib::showError(app.window, message);
    }
  }
}

// The largest scale the display's usable area holds; any in batch mode,
// whose window nobody sees.
int displayFits(const App& app) {
  SDL_Rect area{};
  if (app.session->batch() || !SDL_GetDisplayUsableBounds(SDL_GetPrimaryDisplay(), &area)) {
    return quib::kMaxWindowScale;
  }
  return quib::fittingScale(area.w, area.h);
}

void App::gameStarted(Frontend& frontend) {
  audioOutput = quib::AudioOutput::open(frontend.audio);
  if (!audioOutput) frontend.audio.close();
  frontend.largestWindowScale = displayFits(*this);
}

// SDL ignores a new size in full screen: the window takes it when full screen ends.
void setWindowScale(App& app, int scale) {
  app.session->keepWindowScale(scale);
  if (app.session->settings().options.fullScreen) {
    app.scaleWhenWindowed = true;
    return;
  }
  const quib::WindowScale choice = quib::chooseWindowScale(scale, std::nullopt, displayFits(app));
  SDL_SetWindowSize(app.window, quib::kFrameWidth * choice.window, quib::kFrameHeight * choice.window);
}

void setFullscreen(App& app, bool on) {
  SDL_SetWindowFullscreen(app.window, on);
  app.session->noteFullscreen(on);
}

void toggleFullscreen(App& app) {
  const bool full = (SDL_GetWindowFlags(app.window) & SDL_WINDOW_FULLSCREEN) != 0;
  setFullscreen(app, !full);
}

// What the game asked of the shell since the last look (the options
// screen's window and folder). Batch mode has no window to change.
void carryOutRequests(App& app) {
  for (const quib::ShellRequest& request : app.session->takeRequests()) {
    if (app.session->batch()) continue;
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
      case quib::ShellRequest::Kind::PlayFolder:
        break;  // the session has switched to it already
    }
  }
}

// Text reaches the prompt only while it shows: the game reads keys.
void followPrompt(App& app) {
  const bool prompting = app.session->frontend() == nullptr;
  if (prompting != SDL_TextInputActive(app.window)) {
    if (prompting) {
      SDL_StartTextInput(app.window);
    } else {
      SDL_StopTextInput(app.window);
    }
  }
}

void afterEvent(App& app) {
  showMessages(app);
  carryOutRequests(app);
  app.session->saveIfChanged();
  followPrompt(app);
}

void dialogAnswered(App& app, const quib::DialogAnswer& answer) {
  using Kind = quib::DialogAnswer::Kind;
  if (answer.kind == Kind::Chosen) {
    app.session->switchFolder(answer.text);
  } else if (answer.kind == Kind::Failed) {
    app.prompt.dialogFailed();
    const bool freeData = app.session->hasFreeData() && !app.session->frontend();
    quib::showError(app.window, quib::dialogFailedMessage(answer.text, freeData));
  }
}

SDL_AppResult promptEvent(App& app, const quib::InputEvent& input) {
  using Action = quib::PathPrompt::Action;
  if (input.type == quib::InputEvent::Type::KeyDown && input.key == quib::Key::V && (input.mods & quib::kModCtrl)) {
    if (char* text = SDL_GetClipboardText()) {
      app.prompt.type(text);
      SDL_free(text);
    }
    return SDL_APP_CONTINUE;
  }
  switch (app.prompt.event(input)) {
    case Action::Quit:
      return SDL_APP_SUCCESS;
    case Action::OpenDialog:
      app.dialog.open(app.window);
      break;
    case Action::TryPath:
      if (app.session->switchFolder(app.prompt.typed())) app.prompt.clear();
      break;
    case Action::FreeData:
      app.session->useFreeData();
      break;
    case Action::None:
      break;
  }
  return SDL_APP_CONTINUE;
}

void drawPrompt(App& app) {
  SDL_SetRenderDrawColor(app.renderer, 200, 200, 200, 255);
  float y = 80.0f;
  for (const std::string& line : app.prompt.lines()) {
    SDL_RenderDebugText(app.renderer, 24.0f, y, line.c_str());
    y += 12.0f;
  }
}

// False, with the reason reported, when the picture could not be written.
// It is made in memory and written as every file is, so a full disk or a
// device in its place leaves no partial picture and no replaced node.
bool saveShot(const App& app, void* pixels, int pitch) {
  const std::string& path = app.session->startOptions().shotPath;
  SDL_Surface* surface =
      SDL_CreateSurfaceFrom(quib::kFrameWidth, quib::kFrameHeight, SDL_PIXELFORMAT_XRGB8888, pixels, pitch);
  SDL_IOStream* memory = SDL_IOFromDynamicMem();
  std::string failure = "cannot write " + path;
  if (surface && memory && SDL_SaveBMP_IO(surface, memory, false)) {
    const auto* bytes = static_cast<const uint8_t*>(
        SDL_GetPointerProperty(SDL_GetIOProperties(memory), SDL_PROP_IOSTREAM_DYNAMIC_MEMORY_POINTER, nullptr));
    const Sint64 size = SDL_GetIOSize(memory);
    try {
      if (bytes && size > 0) {
        quib::writeFile(path, quib::Bytes(bytes, bytes + size));
        failure.clear();
      }
    } catch (const std::exception& error) {
      failure = error.what();
    }
  }
  SDL_CloseIO(memory);
  SDL_DestroySurface(surface);
  if (!failure.empty()) std::fprintf(stderr, "%s\n", failure.c_str());
  return failure.empty();
}

std::vector<std::string> argumentsOf(int argc, char* argv[]) { return {argv + std::min(argc, 1), argv + argc}; }

// --help and --version answer before SDL starts, so no window opens. True
// when one of them was asked for.
bool printedInfo(const quib::StartOptions& options) {
  if (options.help) {
    std::fputs(quib::helpText().c_str(), stdout);
  } else if (options.version) {
    std::printf("quibrant %s\nLicence: %s\n", QUIB_VERSION, QUIB_LICENCE);
  }
  return options.help || options.version;
}

}  // namespace

SDL_AppResult SDL_AppInit(void** appstate, int argc, char* argv[]) {
  quib::useParentConsole();
  const quib::Arguments arguments = quib::readArguments(argumentsOf(argc, argv));
  if (printedInfo(arguments.options)) return SDL_APP_SUCCESS;
  auto* app = new App;
  *appstate = app;
  SDL_SetAppMetadata("Quibrant", QUIB_VERSION, "org.quibrant.Quibrant");
  if (!SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO)) {
    SDL_Log("SDL_Init failed: %s", SDL_GetError());
    return SDL_APP_FAILURE;
  }
  app->session = std::make_unique<quib::Session>(quib::SessionSetup{
      .prefDir = prefFolder(), .freeData = freeData(arguments.options), .clock = localNow, .host = app});
  quib::Session& session = *app->session;
  for (const std::string& warning : arguments.warnings) warn(warning);
  const char* environment = SDL_getenv("QUIB_DATA");
  for (const std::string& warning : session.configure(arguments.options, environment ? environment : "")) {
    warn(warning);
  }
  app->prompt = quib::PathPrompt(session.hasFreeData());
  const quib::WindowScale scale =
      quib::chooseWindowScale(session.settings().options.windowScale, arguments.options.scale, displayFits(*app));
  if (!scale.warning.empty()) warn(scale.warning);
  session.keepWindowScale(scale.stored);
  if (!SDL_CreateWindowAndRenderer("Quibrant", quib::kFrameWidth * scale.window, quib::kFrameHeight * scale.window,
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
  if (session.settings().options.fullScreen && !session.batch()) SDL_SetWindowFullscreen(app->window, true);
  const quib::StartResult started = session.start();
  showMessages(*app);
  if (session.batch() && (started != quib::StartResult::Running || session.batchFailed())) return SDL_APP_FAILURE;
  if (started == quib::StartResult::NoDataFolder) app->dialog.open(app->window);
  followPrompt(*app);
  session.advance(nowMicros());
  return SDL_APP_CONTINUE;
}

SDL_AppResult SDL_AppIterate(void* appstate) {
  App& app = *static_cast<App*>(appstate);
  quib::Session& session = *app.session;
  const bool shotDue = session.batch() && session.batchStep();
  if (!session.batch()) session.advance(nowMicros());
  showMessages(app);
  carryOutRequests(app);
  if (session.batchFailed()) return SDL_APP_FAILURE;
  session.saveIfChanged();
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(app.texture, nullptr, &pixels, &pitch)) {
    session.draw(static_cast<uint32_t*>(pixels), pitch / 4);
    if (shotDue) {
      const bool saved = saveShot(app, pixels, pitch);
      SDL_UnlockTexture(app.texture);
      return saved && !session.batchFailed() ? SDL_APP_SUCCESS : SDL_APP_FAILURE;
    }
    SDL_UnlockTexture(app.texture);
  }
  SDL_SetRenderDrawColor(app.renderer, 0, 0, 0, 255);
  SDL_RenderClear(app.renderer);
  SDL_RenderTexture(app.renderer, app.texture, nullptr, nullptr);
  if (!session.frontend()) drawPrompt(app);
  SDL_RenderPresent(app.renderer);
  return SDL_APP_CONTINUE;
}

SDL_AppResult SDL_AppEvent(void* appstate, SDL_Event* event) {
  App& app = *static_cast<App*>(appstate);
  if (event->type == SDL_EVENT_QUIT) return SDL_APP_SUCCESS;
  // A batch picture shows the given steps alone, wherever the desktop's
  // pointer happens to be over the new window.
  if (app.session->batch()) return SDL_APP_CONTINUE;
  SDL_AppResult result = SDL_APP_CONTINUE;
  if (const std::optional<quib::DialogAnswer> answer = app.dialog.answer(*event)) {
    dialogAnswered(app, *answer);
  } else if (const std::optional<std::string> dropped = quib::droppedPath(*event)) {
    app.session->switchFolder(quib::droppedFolder(*dropped));
  } else if (event->type == SDL_EVENT_TEXT_INPUT && !app.session->frontend()) {
    app.prompt.type(event->text.text);
  } else if (event->type == SDL_EVENT_WINDOW_ENTER_FULLSCREEN || event->type == SDL_EVENT_WINDOW_LEAVE_FULLSCREEN) {
    // The window manager may end full screen (or start it) on its own.
    const bool on = event->type == SDL_EVENT_WINDOW_ENTER_FULLSCREEN;
    app.session->noteFullscreen(on);
    if (!on && app.scaleWhenWindowed) {
      app.scaleWhenWindowed = false;
      setWindowScale(app, app.session->settings().options.windowScale);
    }
  } else {
    SDL_ConvertEventToRenderCoordinates(app.renderer, event);
    if (const std::optional<quib::InputEvent> input = quib::inputFromSdl(*event)) {
      if (!app.session->frontend()) {
        result = promptEvent(app, *input);
      } else {
        switch (app.session->event(*input)) {
          case quib::EventAction::Quit:
            result = SDL_APP_SUCCESS;
            break;
          case quib::EventAction::ToggleFullscreen:
            toggleFullscreen(app);
            break;
          case quib::EventAction::None:
            break;
        }
      }
    }
  }
  afterEvent(app);
  return result;
}

void SDL_AppQuit(void* appstate, SDL_AppResult /*result*/) {
  if (!appstate) return;
  std::unique_ptr<App> app(static_cast<App*>(appstate));
  if (app->session) app->session->finish();
  app->session.reset();
}
