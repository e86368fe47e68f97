// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/web_shell.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "data/data_file_error.h"
#include "shell/arguments.h"
#include "web/page_query.h"

namespace quib {

namespace {

// The player's local time, as the browser's time zone gives it.
DateTime localNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Without a local time the clock still has to answer, so it falls back to UTC.
  if (!localtime_r(&now, &local)) return utcNow();
  // tm counts years from 1900 and months from 0: 124 and 0 give 2024 and 1, January.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

namespace fs = std::filesystem;

constexpr const char* kPrompt =
    "Choose the folder with the DOS\nTrudgels data files (main.dat...)\nClick to open the folder dialog,\n"
    "drop the folder here, or press Free data to play the free data set.";
constexpr const char* kEnded = "Quibrant has ended.\nPress a key or click to play again.";

// A second of sound at most per request: a page that fell far behind drops
// the rest rather than stalling on it.
constexpr int kMaxAudioRequest = 1 << 16;

// Swaps red and blue and makes the pixel opaque: 0x00112233 becomes 0xFF332211, which
// little-endian memory holds as the bytes 11 22 33 FF, the RGBA order pixels() promises.
constexpr uint32_t rgbaFromXrgb(uint32_t pixel) {
  return 0xFF000000u | (pixel & 0xFFu) << 16 | (pixel & 0xFF00u) | (pixel >> 16 & 0xFFu);
}

// A JSON string of `text`.
std::string quoted(const std::string& text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      // JSON allows no raw control character in a string, so the next branch turns a line break
      // into a space. The cast there matters where char is signed: a UTF-8 byte such as 0xC3 would
      // be negative and pass for a control character.
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      json += ' ';
    } else {
      json += c;
    }
  }
  return json + '"';
}

// The error is dropped on purpose of the signature: a folder that does not exist, or cannot be
// removed, raises no exception here.
void removeFolder(const std::string& folder) {
  std::error_code error;
  fs::remove_all(folder, error);
}

}  // namespace

// session_ is set up from folders_, so folders_ must stay declared before it in the class. The
// frame starts as opaque black, which pixels() can show before anything is drawn.
WebShell::WebShell(WebFolders folders)
    : folders_(std::move(folders)),
      session_(SessionSetup{.prefDir = folders_.prefDir(),
                            .freeData = folders_.freeData,
                            .clock = localNow,
                            .freeDataForUnplayable = true}),
      frame_(static_cast<size_t>(kFrameWidth) * kFrameHeight, rgbaFromXrgb(0)) {}

WebShell::~WebShell() = default;

// The address becomes options by way of readQuery and readArguments, whose warnings queue in that
// order for nextWarning. The session gets batch mode first, then the options, and only then
// starts; what it has to say ends up in messages_.
void WebShell::start(const std::string& query) {
  const PageStart page = readQuery(query);
  const Arguments arguments = readArguments(page.args);
  warnings_.insert(warnings_.end(), page.warnings.begin(), page.warnings.end());
  warnings_.insert(warnings_.end(), arguments.warnings.begin(), arguments.warnings.end());
  std::error_code error;
  fs::create_directories(folders_.prefDir(), error);
  if (page.batch) {
    session_.setBatch();
    // Pending makes frame and event do nothing, so the steps are left to runBatch.
    batch_ = BatchState::Pending;
  }
  // Kept for event, which starts the game again with the same choice after a quit.
  freeDataOnly_ = page.freeData;
  session_.configure(arguments.options);
  session_.start(freeDataOnly_);
  takeMessages();
}

// Appends to the shell's own queue, which keeps the oldest message first. Methods that make the
// session act call this afterwards, or its messages would wait there for a later call.
void WebShell::takeMessages() {
  for (std::string& message : session_.takeMessages()) messages_.push_back(std::move(message));
}

// The settings file follows the game as it goes: a page can be closed at any
// moment, with no quit to save them at.
void WebShell::afterChange() {
  takeMessages();
  session_.saveIfChanged();
}

void WebShell::frame(uint64_t now) {
  if (batch_ != BatchState::Off) return;  // runBatch draws batch mode's one frame
  session_.advance(now);
  draw();
  afterChange();
}

// Runs once per start: only Pending gets through, and both ways out leave Done or Failed behind.
void WebShell::runBatch() {
  if (batch_ != BatchState::Pending) return;
  // start found no game to run, so there is nothing to step.
  if (!session_.frontend()) {
    batch_ = BatchState::Failed;
    return;
  }
  // batchStep does the work in the condition itself, and the loop ends when it returns true or the
  // batch has failed. Which of the two it was is asked again below.
  while (!session_.batchStep() && !session_.batchFailed()) {
  }
  takeMessages();
  draw();
  batch_ = session_.batchFailed() ? BatchState::Failed : BatchState::Done;
}

// Draws nothing: pixels() shows the earlier frame until frame is called.
void WebShell::runSteps(int count) {
  session_.runSteps(count);
  afterChange();
}

// Input goes one of three ways: dropped in batch mode, read as an answer to the prompt when no
// game runs, or handed to the session. The returned command is what the page itself must then do.
PageCommand WebShell::event(const InputEvent& input) {
  if (batch_ != BatchState::Off) return PageCommand::None;
  if (!session_.frontend()) {
    // Any key but Escape, or a button press, answers the prompt. After a quit it starts the game
    // again; otherwise there is no data to play and the page is told to open its folder dialog.
    const bool press = (input.type == InputEvent::Type::KeyDown && input.key != Key::Escape) ||
                       input.type == InputEvent::Type::ButtonDown;
    if (!press) return PageCommand::None;
    if (!ended_) return PageCommand::OpenFolder;
    ended_ = false;
    session_.start(freeDataOnly_);
    takeMessages();
    return PageCommand::None;
  }
  const EventAction action = session_.event(input);
  // Returns before messages and requests are taken, so those stay in the session until a later
  // call.
  if (action == EventAction::ToggleFullscreen) return PageCommand::ToggleFullscreen;
  takeMessages();
  // Taken before a quit ends the game, so the command is returned even when the same event quits.
  const PageCommand command = pageCommandOfRequests();
  if (action == EventAction::Quit) {
    session_.endGame();
    ended_ = true;
  }
  afterChange();
  return command;
}

// What the options screen asked of the shell, for the page: the canvas fits
// the window whatever the scale, so only full screen and the folder remain.
PageCommand WebShell::pageCommandOfRequests() {
  // One command is all the page gets per event, so of several such requests the last one wins.
  PageCommand command = PageCommand::None;
  for (const ShellRequest& request : session_.takeRequests()) {
    if (request.kind == ShellRequest::Kind::FullScreen) {
      command = request.value ? PageCommand::FullscreenOn : PageCommand::FullscreenOff;
    } else if (request.kind == ShellRequest::Kind::ChooseDataFolder) {
      command = PageCommand::OpenFolder;
    }
  }
  return command;
}

// Every import is copied to one folder and, once it plays, moved to one
// other: the player's folder is always at the same place in the page.
std::string WebShell::importFolder() {
  const std::string folder = folders_.persist + "/incoming";
  // Files left from an earlier import would otherwise mix with the new ones.
  removeFolder(folder);
  std::error_code error;
  fs::create_directories(folder, error);
  return folder;
}

// The page's copies of the player's files are removed once another folder plays.
void WebShell::removeUnlessInPlay(const std::string& folder) {
  if (folder != folders_.freeData && folder != session_.folder()) removeFolder(folder);
}

// Switches twice: first to the folder where the files were written, which proves that they play,
// then to their lasting place. For an import that is /persist/incoming, then /persist/data with
// the default folders. Only a failed first switch returns false, as from then on the player's
// files are in play either way.
bool WebShell::openFolder(const std::string& folder) {
  // Read before the switch, after which the session names the new folder.
  const std::string previous = session_.folder();
  const bool opened = session_.switchFolder(folder);
  takeMessages();
  if (!opened) {
    removeUnlessInPlay(folder);
    return false;
  }
  ended_ = false;
  // The player's own folder now counts, so a restart after a quit no longer asks for the free data
  // alone.
  freeDataOnly_ = false;
  removeUnlessInPlay(previous);
  // It played where it was copied: now it moves to its place and plays there.
  const std::string place = folders_.persist + "/data";
  if (folder == place) return true;
  std::error_code error;
  // The rename needs the place free. The session plays from the other folder by now, so no game
  // loses its files.
  removeFolder(place);
  fs::rename(folder, place, error);
  // A failed rename skips the switch. If the rename worked but the switch did not, the files are
  // at the new place and the next line moves them back.
  if (error || !session_.switchFolder(place)) {
    fs::rename(place, folder, error);  // it plays on where it was copied
    takeMessages();
    return true;
  }
  takeMessages();
  removeUnlessInPlay(folder);
  return true;
}

void WebShell::useFreeData() {
  const std::string previous = session_.folder();
  // Only a successful switch clears the ended state and removes the player's copy; otherwise both
  // stay as they were.
  if (session_.useFreeData()) {
    ended_ = false;
    removeUnlessInPlay(previous);
  }
  takeMessages();
}

void WebShell::watchReplay(const std::string& path) {
  session_.watchReplay(path, fs::path(path).filename().string());
  takeMessages();
}

std::pair<std::string, std::string> WebShell::editedLevelText() {
  Frontend* frontend = session_.frontend();
  if (frontend == nullptr || frontend->screen != Screen::Editor) return {};
  const EditorScreen& editor = frontend->units.editor;
  return {editor.levelText(), fs::path(editor.textPath()).filename().string()};
}

// Outside the editor, the menu and the level screen open it on their level
// for the text; a text refused there leaves the screen as it was.
void WebShell::takeLevelText(const std::string& path, const std::string& name) {
  Frontend* frontend = session_.frontend();
  // Remembered before the editor may open, as the screen to return to when the text is refused.
  const Screen was = frontend != nullptr ? frontend->screen : Screen::Menu;
  if (frontend == nullptr || (was != Screen::Editor && was != Screen::Levels && was != Screen::Menu)) {
    messages_.push_back("A level text goes into the editor: open a level there first (E on the level screen).");
    return;
  }
  bool taken = false;
  try {
    // Read before the editor opens, so an unreadable file throws while the screen is still
    // untouched.
    const Bytes bytes = readFile(path);
    if (was != Screen::Editor) frontend->units.editor.open();
    taken = frontend->units.editor.takeLevelText(std::string(bytes.begin(), bytes.end()), name);
  } catch (const std::exception& error) {
    messages_.push_back(playerMessage(error));
  }
  // Reached after a refusal and after an exception alike, since taken stays false in both.
  if (!taken) frontend->screen = was;
  for (std::string& message : frontend->takeMessages()) messages_.push_back(std::move(message));
}

namespace {

// An empty queue gives nullopt, which tells the page to stop asking. Erasing the front shifts the
// rest down and keeps their order.
std::optional<std::string> takeFirst(std::vector<std::string>& queue) {
  if (queue.empty()) return std::nullopt;
  std::string first = std::move(queue.front());
  queue.erase(queue.begin());
  return first;
}

}  // namespace

std::optional<std::string> WebShell::nextMessage() { return takeFirst(messages_); }

std::optional<std::string> WebShell::nextWarning() { return takeFirst(warnings_); }

std::string WebShell::promptText() const {
  if (session_.frontend()) return "";
  return ended_ ? kEnded : kPrompt;
}

void WebShell::draw() {
  session_.draw(frame_.data(), kFrameWidth);
  // Converts in place, so it relies on the session having just written its own pixel format over
  // the frame: a pixel converted twice would have red and blue swapped back.
  for (uint32_t& pixel : frame_) pixel = rgbaFromXrgb(pixel);
}

// running, batch and data are there at all times, the game's fields only while a frontend exists,
// and the editor object only on the editor screen. passed and timeup are written as 1 or 0, the
// other flags as true or false.
std::string WebShell::stateJson() const {
  const Frontend* frontend = session_.frontend();
  std::string json = "{\"running\":" + std::string(frontend ? "true" : "false");
  json += ",\"batch\":" + std::to_string(static_cast<int>(batch_));
  json += ",\"data\":" + quoted(frontend ? frontend->dataDir : std::string());
  if (frontend) {
    const Frontend& f = *frontend;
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
    if (f.screen == Screen::Editor) {
      const EditorScreen& e = f.units.editor;
      json += ",\"editor\":{\"mode\":" + std::to_string(static_cast<int>(e.mode())) +
              ",\"selected\":" + (e.selection ? "true" : "false") + ",\"grid\":" + (e.grid ? "true" : "false") +
              ",\"field\":" + std::to_string(e.field) + ",\"tested\":" + (e.testReplay ? "true" : "false") +
              ",\"pack\":" + quoted(e.packName) + ",\"message\":" + quoted(e.message) + "}";
    }
  }
  return json + "}";
}

int WebShell::sampleRate() const { return session_.frontend() ? session_.frontend()->audio.sampleRate() : 0; }

// The pointer leads into floats_: the next call overwrites the samples, and a larger count may
// move them. A request above kMaxAudioRequest is cut to it, so no more than 65536 samples may be
// read.
const float* WebShell::audio(int count) {
  Frontend* frontend = session_.frontend();
  if (!frontend || count <= 0) return nullptr;
  count = std::min(count, kMaxAudioRequest);
  // Both buffers grow together and never shrink, so later requests of the same size allocate
  // nothing here.
  if (samples_.size() < static_cast<size_t>(count)) {
    samples_.resize(count);
    floats_.resize(count);
  }
  frontend->audio.generate(samples_.data(), count);
  for (int i = 0; i < count; ++i) {
    // -32768 becomes -1.0 and 32767 ends just below 1.0.
    floats_[i] = static_cast<float>(samples_[i]) / 32768.0f;
    loudSamples_ += samples_[i] != 0;
  }
  return floats_.data();
}

// Plays on a Frontend of its own, without sound, so the session's game is not touched.
double WebShell::timePlaySteps(int crowd, int steps, double (*clockMillis)()) {
  Frontend f(folders_.freeData, 0, 0, FrontendSetup{.prefDir = {}, .openAudio = false});
  f.menuSelect(0);
  f.currentLevel.trudgelCount = crowd;
  f.currentLevel.releaseRate = 99;
  f.startPlaying();
  // Untimed: lets the crowd come out first, but gives up after 5000 updates, so a crowd that never
  // gets out cannot hang the page.
  for (int i = 0; i < 5000 && f.game->outCount < crowd; ++i) f.update();
  const double begin = clockMillis();
  for (int i = 0; i < steps; ++i) f.update();
  // Milliseconds to microseconds per step: 50 ms over 1000 steps gives 50. The max keeps zero
  // steps from dividing by zero.
  return (clockMillis() - begin) * 1000.0 / std::max(1, steps);
}

}  // namespace quib
