// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/options_screen.h"

#include <algorithm>
#include <array>
#include <utility>

#include "frontend/editor_pack.h"
#include "frontend/frontend.h"

namespace quib {

namespace {

// Shows the settings as rows and changes them at once, without a step to confirm. Keys and clicks
// on rows meet in change(), where step -1 or +1 means an arrow and 0 means Return; clicks on the
// foot buttons are turned into keys first. change() writes to the frontend's options and then
// passes on what others must act on: window and folder matters as shell requests, volumes to the
// audio. Drawing and hit tests take their places from the same row functions. open() has to run
// before the screen is used, as it fills the pack list that `pack` points into.
constexpr int kRowsTop = 44;
// Room for a tenth row above the buttons.
constexpr int kRowPitch = 27;
constexpr int kLabelX = 40;
constexpr int kLeftArrowX = 392;
constexpr int kRightArrowX = 584;
constexpr int kVolumeStep = 10;

// In the order of OptionRow, since drawScreen takes the label by the row's number.
constexpr std::array<const char*, kOptionRows> kLabels{
    "Window scale", "Full screen",    "Music volume", "Effects volume", "Skills while paused",
    "Cursor size",  "Cursor outline", "Readouts",     "Pack",           "Data folder...",
};

const std::vector<Button>& optionButtons() {
  // Made once, at the first call. clickAt has a key for each of these by position, so the two
  // lists must change together.
  static const std::vector<Button> kButtons{{"ARROWS", "CHOOSE AND CHANGE"}, {"RETURN", "SWITCH"}, {"ESC", "MENU"}};
  return kButtons;
}

// The data folder row is only an action: it has no value to step through.
bool hasArrows(OptionRow row) { return row != OptionRow::DataFolder; }

// The top of the row's text, not of its plate: row 0 is at 44, row 9 at 287.
int rowTop(OptionRow row) { return kRowsTop + kRowPitch * static_cast<int>(row); }

// One step of a number, kept in its range, or going round it.
int stepped(int value, int step, int low, int high, bool wrap) {
  const int next = value + step;
  // Only the way up goes round: with wrap, 100 plus 10 gives 0, without it 100 stays. `low` must
  // not be above `high`, as std::clamp requires.
  if (wrap && next > high) return low;
  return std::clamp(next, low, high);
}

}  // namespace

// 26 high at a pitch of 27, so neighbouring rows never share a point and the last ends above the
// buttons.
Rect optionRowArea(OptionRow row) { return {24, rowTop(row) - 5, 592, 26}; }

// Only the sign of `side` counts. Both arrows lie inside the row's own area, so a hit on one is
// also a hit on the row.
Rect optionArrow(OptionRow row, int side) { return {side < 0 ? kLeftArrowX : kRightArrowX, rowTop(row) - 5, 16, 26}; }

void OptionsScreen::open() {
  row = 0;
  // The list is read anew at each opening. Without a preferences folder it is empty, and the pack
  // row then shows "None yet" and does nothing.
  packs = frontend.prefDir.empty() ? std::vector<std::string>{} : listPacks(frontend.prefDir);
  // An index kept from before could lie past the end of the new list.
  pack = 0;
  frontend.screen = Screen::Options;
}

// `step` -1 or +1 from the arrows; 0 from Return or a click on the row,
// which switches a setting or goes round a number.
void OptionsScreen::change(OptionRow changed, int step) {
  Options& options = frontend.options;
  Audio& audio = frontend.audio;
  // Return and a click have no direction, so they step up and go round at the end; the arrows stop
  // at both ends.
  const bool wrap = step == 0;
  const int up = step == 0 ? 1 : step;
  switch (changed) {
    case OptionRow::WindowScale:
      options.windowScale = stepped(options.windowScale, up, kMinOptionScale,
                                    std::min(kMaxOptionScale, frontend.largestWindowScale), wrap);
      // Sent even when the scale was already at its limit and has not changed.
      frontend.addRequest({ShellRequest::Kind::WindowScale, options.windowScale});
      break;
    case OptionRow::FullScreen:
      // A switch ignores the direction: either arrow turns it over, as Return does.
      options.fullScreen = !options.fullScreen;
      frontend.addRequest({ShellRequest::Kind::FullScreen, options.fullScreen ? 1 : 0});
      break;
    case OptionRow::MusicVolume:
      options.musicVolume = stepped(options.musicVolume, up * kVolumeStep, 0, 100, wrap);
      audio.setVolumes(options.musicVolume, options.sfxVolume);
      break;
    case OptionRow::SfxVolume:
      options.sfxVolume = stepped(options.sfxVolume, up * kVolumeStep, 0, 100, wrap);
      // Both volumes go together, and before the sound below, so that it plays at the new level.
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
    case OptionRow::Readouts:
      options.readouts = !options.readouts;
      break;
    case OptionRow::Pack:
      // With no packs there is nothing at index `pack`, which both branches rely on.
      if (packs.empty()) break;
      // The arrows only choose a pack; Return or a click on the row asks for the game to restart
      // on it.
      if (step == 0) {
        frontend.addRequest(
            {ShellRequest::Kind::PlayFolder, 0, packPath(frontend.prefDir, packs[static_cast<size_t>(pack)])});
      } else {
        pack = std::clamp(pack + step, 0, static_cast<int>(packs.size()) - 1);
      }
      break;
    case OptionRow::DataFolder:
      // Left and Right do nothing here, so that moving about can't open the dialog.
      if (step == 0) frontend.addRequest({ShellRequest::Kind::ChooseDataFolder, 0});
      break;
  }
}

std::string OptionsScreen::value(OptionRow shownRow) const {
  const Options& options = frontend.options;
  const auto onOff = [](bool on) { return std::string(on ? "On" : "Off"); };
  switch (shownRow) {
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
    case OptionRow::Readouts:
      return onOff(options.readouts);
    case OptionRow::Pack:
      // `pack` is in range here: open() sets it to 0 and change() clamps it to the list.
      return packs.empty() ? "None yet" : packs[static_cast<size_t>(pack)];
    case OptionRow::DataFolder:
      break;
  }
  return "";
}

void OptionsScreen::keyDown(const InputEvent& event) {
  const auto selected = static_cast<OptionRow>(row);
  switch (event.key) {
    case Key::Up:
      // The selection stops at the first and last rows and doesn't go round.
      row = std::max(row - 1, 0);
      break;
    case Key::Down:
      row = std::min(row + 1, kOptionRows - 1);
      break;
    case Key::Left:
      change(selected, -1);
      break;
    case Key::Right:
      change(selected, +1);
      break;
    case Key::Return:
    case Key::Space:
      change(selected, 0);
      break;
    case Key::Escape:
      frontend.goToMenu();
      break;
    default:
      break;
  }
}

int OptionsScreen::rowAt(int x, int y) const {
  for (int r = 0; r < kOptionRows; ++r) {
    if (optionRowArea(static_cast<OptionRow>(r)).contains(x, y)) return r;
  }
  return -1;
}

void OptionsScreen::pointerAt(int x, int y) {
  // Off the rows the selection stays where it was, so the keys still have a row to act on.
  if (const int r = rowAt(x, y); r >= 0) row = r;
}

// Any mouse button does the same, as the button isn't looked at.
void OptionsScreen::clickAt(int x, int y, MouseButton) {
  if (const int r = rowAt(x, y); r >= 0) {
    const auto clicked = static_cast<OptionRow>(r);
    row = r;
    // Stays 0 unless an arrow was hit, so a click elsewhere on the row acts like Return.
    int step = 0;
    if (hasArrows(clicked) && optionArrow(clicked, -1).contains(x, y)) step = -1;
    if (hasArrows(clicked) && optionArrow(clicked, +1).contains(x, y)) step = +1;
    change(clicked, step);
    return;
  }
  // One key for each foot button, in their order. The first button is only a hint, and its
  // Key::None falls through keyDown without effect. RETURN acts on the selected row.
  static constexpr Key kCommandKeys[] = {Key::None, Key::Return, Key::Escape};
  if (const int b = buttonAt(optionButtons(), kButtonRowTop, x, y); b >= 0)
    keyDown(keyEvent(InputEvent::Type::KeyDown, kCommandKeys[b]));
}

void OptionsScreen::drawScreen() {
  Frontend& f = frontend;
  f.drawMenuTextCentered(8, "Options");
  for (int r = 0; r < kOptionRows; ++r) {
    const auto drawn = static_cast<OptionRow>(r);
    // The plate is filled, so it has to be drawn before the row's texts.
    if (r == row) drawPlate(f.menuScreen, optionRowArea(drawn), ui::kNight, ui::kHaze);
    const int y = rowTop(drawn);
    f.drawMenuText(kLabelX, y, kLabels[static_cast<size_t>(r)]);
    if (!hasArrows(drawn)) continue;
    f.drawMenuText(kLeftArrowX, y, "<");
    f.drawMenuText(kRightArrowX, y, ">");
    const std::string text = value(drawn);
    // Halfway between the inner edges of the arrows: (408 + 584) / 2 = 496.
    const int middle = (kLeftArrowX + 16 + kRightArrowX) / 2;
    // Menu characters are 16 wide, so 8 for each is half the text: "100%" starts at 464.
    f.drawMenuText(middle - 8 * static_cast<int>(text.size()), y, text);
  }
  drawButtons(f.menuScreen, f.mainData.panelFont, optionButtons(), kButtonRowTop);
}

}  // namespace quib
