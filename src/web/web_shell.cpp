#include "web/web_shell.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "data/data_file_error.h"
#include "data/files.h"
#include "frontend/guarded.h"
#include "game/replay.h"

namespace quib {

namespace {

// The player's local time, as the browser's time zone gives it.
DateTime localNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return utcNow();
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

namespace fs = std::filesystem;

constexpr const char* kNotADataFolder =
    "That folder does not contain the DOS Trudgels data files (main.dat, level000.dat, ...).";
constexpr const char* kPrompt =
    "Choose the folder with the DOS\nTrudgels data files (main.dat...)\nClick to open the folder dialog";
constexpr const char* kEnded = "Quibrant has ended.\nPress a key or click to play again.";

// A second of sound at most per request: a page that fell far behind drops
// the rest rather than stalling on it.
constexpr int kMaxAudioRequest = 1 << 16;

constexpr uint32_t rgbaFromXrgb(uint32_t pixel) {
  return 0xFF000000u | (pixel & 0xFFu) << 16 | (pixel & 0xFF00u) | (pixel >> 16 & 0xFFu);
}

// A JSON string of `text`.
std::string quoted(const std::string& text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      json += ' ';
    } else {
      json += c;
    }
  }
  return json + '"';
}

void removeFolder(const std::string& folder) {
  std::error_code error;
  fs::remove_all(folder, error);
}

}  // namespace

WebShell::WebShell(WebFolders folders)
    : folders_(std::move(folders)), frame_(static_cast<size_t>(kFrameWidth) * kFrameHeight, rgbaFromXrgb(0)) {}

WebShell::~WebShell() = default;

void WebShell::start(const std::vector<std::string>& args, bool batch, bool freeData) {
  std::error_code error;
  fs::create_directories(folders_.prefDir(), error);
  config_ = loadConfig(configPath(folders_.prefDir()));
  savedSettings_ = formatConfig(config_);
  configLoaded_ = true;
  std::vector<const char*> argv{"quibrant"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  applyArguments(static_cast<int>(argv.size()), argv.data(), config_, start_);
  batch_ = batch ? BatchState::Pending : BatchState::Off;
  freeDataOnly_ = freeData;
  const std::string folder = freeData || config_.data.empty() ? folders_.freeData : config_.data;
  if (startGame(folder) || batch) return;
  // A remembered folder that no longer plays: the free data set instead.
  if (folder != folders_.freeData) startGame(folders_.freeData);
}

std::unique_ptr<Frontend> WebShell::buildFrontend(const std::string& folder) {
  auto frontend = std::make_unique<Frontend>(folder, config_.rating, config_.level,
                                             FrontendSetup{.prefDir = folders_.prefDir(), .clock = localNow});
  frontend->audio.musicEnabled = config_.music;
  frontend->audio.sfxEnabled = config_.sfx;
  frontend->setOptions(optionsFrom(config_));
  return frontend;
}

bool WebShell::startGame(const std::string& folder) {
  if (!isDataDir(folder)) {
    report(std::string(kNotADataFolder) + (batch_ == BatchState::Off ? "" : " " + folder));
    if (batch_ != BatchState::Off) batch_ = BatchState::Failed;
    return false;
  }
  const int rating = start_.startRating >= 0 ? start_.startRating : config_.rating;
  const int level = start_.startRating >= 0 ? start_.startLevel : config_.level;
  try {
    config_.rating = rating;
    config_.level = level;
    frontend_ = buildFrontend(folder);
    // The page's options hold for the page's first game only.
    if (start_.playAtStart) frontend_->startPlaying();
    start_ = StartOptions{.shotFrames = start_.shotFrames};
    takeFrontendMessages();
    return true;
  } catch (const std::exception& error) {
    frontend_.reset();
    report(playerMessage(error));
    if (batch_ != BatchState::Off) batch_ = BatchState::Failed;
    return false;
  }
}

void WebShell::report(const std::string& message) { messages_.push_back(message); }

void WebShell::takeFrontendMessages() {
  if (!frontend_) return;
  for (std::string& message : frontend_->takeMessages()) report(message);
}

template <class Operation>
bool WebShell::guarded(Operation&& operation) {
  return runGuarded(*frontend_, operation, [this](const std::string& message) { report(message); });
}

void WebShell::frame(uint64_t now) {
  if (batch_ != BatchState::Off) return;  // runBatch draws batch mode's one frame
  if (!clockStarted_) {
    lastStep_ = now;
    clockStarted_ = true;
  }
  if (frontend_) {
    const int steps = dueSteps(now, lastStep_);
    for (int i = 0; i < steps; ++i) {
      if (!guarded([this] { frontend_->update(); })) break;
    }
    takeFrontendMessages();
  }
  draw();
  saveIfChanged();
}

void WebShell::runBatch() {
  if (batch_ != BatchState::Pending) return;
  if (!frontend_) {
    batch_ = BatchState::Failed;
    return;
  }
  // As the desktop: the frame after the first step when --frames is 0 or 1.
  const int steps = std::max(1, start_.shotFrames);
  bool failed = false;
  for (int i = 0; i < steps && !failed; ++i) failed = !guarded([this] { frontend_->update(); });
  takeFrontendMessages();
  draw();
  batch_ = failed ? BatchState::Failed : BatchState::Done;
}

void WebShell::runSteps(int count) {
  if (!frontend_) return;
  for (int i = 0; i < count; ++i) {
    if (!guarded([this] { frontend_->update(); })) break;
  }
  takeFrontendMessages();
  saveIfChanged();
}

PageCommand WebShell::event(const InputEvent& input) {
  if (batch_ != BatchState::Off) return PageCommand::None;
  if (!frontend_) {
    if (routeEvent(input, false) != ShellCommand::OpenDialog) return PageCommand::None;
    if (!ended_) return PageCommand::OpenFolder;
    ended_ = false;
    start({}, false, freeDataOnly_);
    return PageCommand::None;
  }
  switch (routeEvent(input, true)) {
    case ShellCommand::ToggleFullscreen:
      return PageCommand::ToggleFullscreen;
    case ShellCommand::ToFrontend:
      break;
    default:
      return PageCommand::None;
  }
  bool keepGoing = true;
  guarded([&] { keepGoing = frontend_->handleEvent(input); });
  // Time spent in the background is not caught up.
  if (input.type == InputEvent::Type::Foreground) clockStarted_ = false;
  takeFrontendMessages();
  const PageCommand command = pageCommandOfRequests();
  if (keepGoing) {
    saveIfChanged();
  } else {
    endGame();
  }
  return command;
}

// What the options screen asked of the shell, for the page: the canvas fits
// the window whatever the scale, so only full screen and the folder remain.
PageCommand WebShell::pageCommandOfRequests() {
  PageCommand command = PageCommand::None;
  if (!frontend_) return command;
  for (const ShellRequest& request : frontend_->takeRequests()) {
    if (request.kind == ShellRequest::Kind::FullScreen) {
      command = request.value ? PageCommand::FullscreenOn : PageCommand::FullscreenOff;
    } else if (request.kind == ShellRequest::Kind::ChooseDataFolder) {
      command = PageCommand::OpenFolder;
    }
  }
  return command;
}

void WebShell::endGame() {
  saveIfChanged();
  frontend_.reset();
  ended_ = true;
}

std::string WebShell::folderInUse() const { return frontend_ ? frontend_->dataDir : config_.data; }

std::string WebShell::importFolder() {
  const std::string first = folders_.persist + "/folder1";
  const std::string folder = folderInUse() == first ? folders_.persist + "/folder2" : first;
  removeFolder(folder);
  std::error_code error;
  fs::create_directories(folder, error);
  return folder;
}

bool WebShell::openFolder(const std::string& folder) {
  if (!isDataDir(folder)) {
    report(kNotADataFolder);
    removeFolder(folder);
    return false;
  }
  saveIfChanged();
  std::unique_ptr<Frontend> next;
  try {
    next = buildFrontend(folder);
  } catch (const std::exception& error) {
    report(playerMessage(error));
    removeFolder(folder);
    return false;
  }
  const std::string previous = folderInUse();
  frontend_ = std::move(next);
  ended_ = false;
  freeDataOnly_ = false;
  config_.data = folder;
  if (previous != folders_.freeData && previous != folder) removeFolder(previous);
  takeFrontendMessages();
  saveIfChanged();
  return true;
}

void WebShell::useFreeData() {
  if (frontend_ && folderInUse() == folders_.freeData) return;
  saveIfChanged();
  const std::string previous = folderInUse();
  try {
    frontend_ = buildFrontend(folders_.freeData);
  } catch (const std::exception& error) {
    report(playerMessage(error));
    return;
  }
  ended_ = false;
  config_.data.clear();
  if (previous != folders_.freeData) removeFolder(previous);
  takeFrontendMessages();
  saveIfChanged();
}

void WebShell::watchReplay(const std::string& path) {
  if (!frontend_) return;
  guarded([&] {
    const Bytes text = readFile(path);
    Replay replay;
    if (!Replay::parse(std::string(text.begin(), text.end()), replay))
      throw std::runtime_error(fs::path(path).filename().string() + " is not a replay");
    frontend_->watchReplay(replay);
  });
  takeFrontendMessages();
}

std::optional<std::string> WebShell::nextMessage() {
  if (messages_.empty()) return std::nullopt;
  std::string message = std::move(messages_.front());
  messages_.erase(messages_.begin());
  return message;
}

std::string WebShell::promptText() const {
  if (frontend_) return "";
  return ended_ ? kEnded : kPrompt;
}

void WebShell::draw() {
  if (frontend_) guarded([this] { frontend_->draw(frame_.data(), kFrameWidth); });
  if (!frontend_) std::fill(frame_.begin(), frame_.end(), 0u);
  for (uint32_t& pixel : frame_) pixel = rgbaFromXrgb(pixel);
}

// The settings file follows the game as it goes: a page can be closed at any
// moment, with no quit to save them at.
void WebShell::saveIfChanged() {
  if (!configLoaded_ || batch_ != BatchState::Off) return;
  if (frontend_) keepSettings(*frontend_, config_);
  const std::string text = formatConfig(config_);
  if (text == savedSettings_) return;
  saveConfig(config_, configPath(folders_.prefDir()));
  savedSettings_ = text;
}

std::string WebShell::stateJson() const {
  std::string json = "{\"running\":" + std::string(frontend_ ? "true" : "false");
  json += ",\"batch\":" + std::to_string(static_cast<int>(batch_));
  json += ",\"data\":" + quoted(frontend_ ? frontend_->dataDir : std::string());
  if (frontend_) {
    const Frontend& f = *frontend_;
    const GameResult& r = f.result;
    json += ",\"screen\":" + std::to_string(static_cast<int>(f.screen));
    json += ",\"rating\":" + std::to_string(f.rating) + ",\"level\":" + std::to_string(f.levelNumber);
    json += ",\"steps\":" + std::to_string(f.stepCount) + ",\"skill\":" + std::to_string(f.units.play.skill);
    json += ",\"music\":" + std::string(f.audio.musicEnabled ? "true" : "false");
    json += ",\"sfx\":" + std::string(f.audio.sfxEnabled ? "true" : "false");
    json += ",\"sound\":" + std::string(f.audio.sampleRate() > 0 ? "true" : "false");
    json += ",\"soundError\":" + quoted(f.audio.driver ? f.audio.driver->error : std::string());
    json += ",\"result\":{\"total\":" + std::to_string(r.total) + ",\"saved\":" + std::to_string(r.saved) +
            ",\"needed\":" + std::to_string(r.neededPercent) + ",\"percent\":" + std::to_string(r.savedPercent) +
            ",\"passed\":" + (r.passed ? "1" : "0") + ",\"timeup\":" + (r.timeUp ? "1" : "0") + "}";
  }
  return json + "}";
}

int WebShell::sampleRate() const { return frontend_ ? frontend_->audio.sampleRate() : 0; }

const float* WebShell::audio(int count) {
  if (!frontend_ || count <= 0) return nullptr;
  count = std::min(count, kMaxAudioRequest);
  if (samples_.size() < static_cast<size_t>(count)) {
    samples_.resize(count);
    floats_.resize(count);
  }
  frontend_->audio.generate(samples_.data(), count);
  for (int i = 0; i < count; ++i) {
    floats_[i] = static_cast<float>(samples_[i]) / 32768.0f;
    loudSamples_ += samples_[i] != 0;
  }
  return floats_.data();
}

double WebShell::timePlaySteps(int crowd, int steps, double (*clockMillis)()) {
  Frontend f(folders_.freeData, 0, 0, FrontendSetup{.prefDir = {}, .openAudio = false});
  f.menuSelect(0);
  f.currentLevel.trudgelCount = crowd;
  f.currentLevel.releaseRate = 99;
  f.startPlaying();
  for (int i = 0; i < 5000 && f.game->outCount < crowd; ++i) f.update();
  const double begin = clockMillis();
  for (int i = 0; i < steps; ++i) f.update();
  return (clockMillis() - begin) * 1000.0 / std::max(1, steps);
}

}  // namespace quib
