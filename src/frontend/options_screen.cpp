// The options screen: window scale, full screen, the two volumes, skills
// while paused, the cursor's size and outline, and the data folder. What the
// window and the folder need is asked of the shell.

#include "frontend/options_screen.h"

#include <algorithm>
#include <array>
#include <utility>

#include "frontend/frontend.h"

namespace quib {

namespace {

constexpr int kRowsTop = 44;
constexpr int kRowPitch = 30;
constexpr int kLabelX = 40;
constexpr int kLeftArrowX = 392;
constexpr int kRightArrowX = 584;
constexpr int kVolumeStep = 10;
constexpr int kButtonsTop = 320;

constexpr std::array<const char*, kOptionRows> kLabels{
    "Window scale",        "Full screen", "Music volume",   "Effects volume",
    "Skills while paused", "Cursor size", "Cursor outline", "Data folder...",
};

const std::vector<Button>& optionButtons() {
  static const std::vector<Button> kButtons{{"ARROWS", "CHOOSE AND CHANGE"}, {"RETURN", "SWITCH"}, {"ESC", "MENU"}};
  return kButtons;
}

bool hasArrows(OptionRow row) { return row != OptionRow::DataFolder; }

int rowTop(OptionRow row) { return kRowsTop + kRowPitch * static_cast<int>(row); }

// One step of a number, kept in its range, or going round it.
int stepped(int value, int step, int low, int high, bool wrap) {
  const int next = value + step;
  if (wrap && next > high) return low;
  return std::clamp(next, low, high);
}

}  // namespace

Rect optionRowArea(OptionRow row) { return {24, rowTop(row) - 5, 592, 26}; }

Rect optionArrow(OptionRow row, int side) { return {side < 0 ? kLeftArrowX : kRightArrowX, rowTop(row) - 5, 16, 26}; }

void Frontend::setOptions(const Options& chosen) {
  options = chosen;
  options.windowScale = std::max(options.windowScale, kMinOptionScale);
  options.musicVolume = std::clamp(options.musicVolume, 0, 100);
  options.sfxVolume = std::clamp(options.sfxVolume, 0, 100);
  audio.setVolumes(options.musicVolume, options.sfxVolume);
}

std::vector<ShellRequest> Frontend::takeRequests() { return std::exchange(requests, {}); }

void Frontend::openOptions() {
  optionRow = 0;
  screen = Screen::Options;
}

// `step` -1 or +1 from the arrows; 0 from Return or a click on the row,
// which switches a setting or goes round a number.
void Frontend::changeOption(OptionRow row, int step) {
  const bool wrap = step == 0;
  const int up = step == 0 ? 1 : step;
  switch (row) {
    case OptionRow::WindowScale:
      options.windowScale =
          stepped(options.windowScale, up, kMinOptionScale, std::min(kMaxOptionScale, largestWindowScale), wrap);
      requests.push_back({ShellRequest::Kind::WindowScale, options.windowScale});
      break;
    case OptionRow::FullScreen:
      options.fullScreen = !options.fullScreen;
      requests.push_back({ShellRequest::Kind::FullScreen, options.fullScreen ? 1 : 0});
      break;
    case OptionRow::MusicVolume:
      options.musicVolume = stepped(options.musicVolume, up * kVolumeStep, 0, 100, wrap);
      audio.setVolumes(options.musicVolume, options.sfxVolume);
      break;
    case OptionRow::SfxVolume:
      options.sfxVolume = stepped(options.sfxVolume, up * kVolumeStep, 0, 100, wrap);
      audio.setVolumes(options.musicVolume, options.sfxVolume);
      // The new volume is heard at once.
      audio.sfx(CueSkillSelect);
      break;
    case OptionRow::AssignWhilePaused:
      options.assignWhilePaused = !options.assignWhilePaused;
      break;
    case OptionRow::CursorSize:
      options.largeCursor = !options.largeCursor;
      break;
    case OptionRow::CursorOutline:
      options.outlinedCursor = !options.outlinedCursor;
      break;
    case OptionRow::DataFolder:
      if (step == 0) requests.push_back({ShellRequest::Kind::ChooseDataFolder, 0});
      break;
  }
}

std::string Frontend::optionValue(OptionRow row) const {
  const auto onOff = [](bool on) { return std::string(on ? "On" : "Off"); };
  switch (row) {
    case OptionRow::WindowScale:
      return std::to_string(options.windowScale) + "x";
    case OptionRow::FullScreen:
      return onOff(options.fullScreen);
    case OptionRow::MusicVolume:
      return std::to_string(options.musicVolume) + "%";
    case OptionRow::SfxVolume:
      return std::to_string(options.sfxVolume) + "%";
    case OptionRow::AssignWhilePaused:
      return onOff(options.assignWhilePaused);
    case OptionRow::CursorSize:
      return options.largeCursor ? "Large" : "Normal";
    case OptionRow::CursorOutline:
      return onOff(options.outlinedCursor);
    case OptionRow::DataFolder:
      break;
  }
  return "";
}

void Frontend::optionsKey(Key key) {
  const auto row = static_cast<OptionRow>(optionRow);
  switch (key) {
    case Key::Up:
      optionRow = std::max(optionRow - 1, 0);
      break;
    case Key::Down:
      optionRow = std::min(optionRow + 1, kOptionRows - 1);
      break;
    case Key::Left:
      changeOption(row, -1);
      break;
    case Key::Right:
      changeOption(row, +1);
      break;
    case Key::Return:
    case Key::Space:
      changeOption(row, 0);
      break;
    case Key::Escape:
      goToMenu();
      break;
    default:
      break;
  }
}

int Frontend::optionRowAt(int x, int y) const {
  for (int r = 0; r < kOptionRows; ++r) {
    if (optionRowArea(static_cast<OptionRow>(r)).contains(x, y)) return r;
  }
  return -1;
}

void Frontend::optionsPointer(int x, int y) {
  if (const int r = optionRowAt(x, y); r >= 0) optionRow = r;
}

void Frontend::optionsClick(int x, int y) {
  if (const int r = optionRowAt(x, y); r >= 0) {
    const auto row = static_cast<OptionRow>(r);
    optionRow = r;
    int step = 0;
    if (hasArrows(row) && optionArrow(row, -1).contains(x, y)) step = -1;
    if (hasArrows(row) && optionArrow(row, +1).contains(x, y)) step = +1;
    changeOption(row, step);
    return;
  }
  static constexpr Key kCommandKeys[] = {Key::None, Key::Return, Key::Escape};
  if (const int b = buttonAt(optionButtons(), kButtonsTop, x, y); b >= 0) optionsKey(kCommandKeys[b]);
}

void Frontend::drawOptions() {
  drawMenuTextCentered(8, "Options");
  for (int r = 0; r < kOptionRows; ++r) {
    const auto row = static_cast<OptionRow>(r);
    if (r == optionRow) drawPlate(menuScreen, optionRowArea(row), ui::kNight, ui::kHaze);
    const int y = rowTop(row);
    drawMenuText(kLabelX, y, kLabels[static_cast<size_t>(r)]);
    if (!hasArrows(row)) continue;
    drawMenuText(kLeftArrowX, y, "<");
    drawMenuText(kRightArrowX, y, ">");
    const std::string value = optionValue(row);
    const int middle = (kLeftArrowX + 16 + kRightArrowX) / 2;
    drawMenuText(middle - 8 * static_cast<int>(value.size()), y, value);
  }
  drawButtons(menuScreen, mainData.panelFont, optionButtons(), kButtonsTop);
}

}  // namespace quib
