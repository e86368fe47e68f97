// The replay screen: the kept replays of this data folder, newest first,
// with their level, date and result; one is watched or, once confirmed,
// deleted.

#include "frontend/replay_screen.h"

#include <algorithm>
#include <cstdio>

#include "data/data_file_error.h"
#include "frontend/frontend.h"

namespace quib {

namespace {

constexpr int kListTop = 46;
constexpr int kRowPitch = 18;
constexpr int kRowHeight = 17;
constexpr int kRowLeft = 8;
constexpr int kRowWidth = 624;
constexpr int kButtonsTop = 320;
constexpr int kAskTop = 190;
constexpr Rect kAskPlate{112, 112, 416, 116};

const std::vector<Button>& listButtons() {
  static const std::vector<Button> kButtons{{"RETURN", "WATCH"}, {"DEL", "DELETE"}, {"ESC", "BACK"}};
  return kButtons;
}

// The result screen's way here, below its own lines.
constexpr int kResultButtonTop = 324;
const std::vector<Button>& resultButtons() {
  static const std::vector<Button> kButtons{{"R", "REPLAYS"}};
  return kButtons;
}

const std::vector<Button>& askButtons() {
  static const std::vector<Button> kButtons{{"Y", "DELETE"}, {"N", "KEEP"}};
  return kButtons;
}

std::string twoDigits(int v) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", v);
  return text;
}

std::string dateText(const DateTime& t) {
  return std::to_string(t.year) + "-" + twoDigits(t.month) + "-" + twoDigits(t.day) + " " + twoDigits(t.hour) + ":" +
         twoDigits(t.minute);
}

std::string percentText(int percent) {
  const std::string text = std::to_string(percent) + "%";
  return std::string(text.size() < 4 ? 4 - text.size() : 0, ' ') + text;
}

}  // namespace

Rect replayRow(int row) { return {kRowLeft, kListTop + row * kRowPitch, kRowWidth, kRowHeight}; }

Rect replayButton(int index) { return layoutButtons(listButtons(), kButtonsTop).at(static_cast<size_t>(index)); }

Rect deleteAnswer(int index) { return layoutButtons(askButtons(), kAskTop).at(static_cast<size_t>(index)); }

Rect resultReplaysButton() { return layoutButtons(resultButtons(), kResultButtonTop).at(0); }

void Frontend::openReplays(Screen from) {
  replayReturn = from;
  replayList = library.of(dataKey);
  replaySelected = 0;
  replayTop = 0;
  confirmingDelete = false;
  screen = Screen::Replays;
}

void Frontend::selectReplay(int index) {
  if (replayList.empty()) return;
  replaySelected = std::clamp(index, 0, static_cast<int>(replayList.size()) - 1);
  replayTop = std::clamp(replayTop, replaySelected - kReplayRowsShown + 1, replaySelected);
}

void Frontend::watchSelectedReplay() {
  if (replayList.empty()) return;
  const ReplayEntry entry = replayList[static_cast<size_t>(replaySelected)];
  try {
    watchReplay(library.read(entry.file));
  } catch (const std::exception& error) {
    messages.push_back("The replay " + entry.file + " could not be watched: " + playerMessage(error));
  }
}

void Frontend::deleteSelectedReplay() {
  confirmingDelete = false;
  if (replayList.empty()) return;
  const std::string file = replayList[static_cast<size_t>(replaySelected)].file;
  try {
    library.remove(file);
  } catch (const std::exception& error) {
    messages.push_back("The replay " + file + " could not be deleted: " + error.what());
  }
  replayList = library.of(dataKey);
  selectReplay(replaySelected);
}

void Frontend::replaysKey(Key key) {
  if (confirmingDelete) {
    if (key == Key::Y || key == Key::Return) deleteSelectedReplay();
    if (key == Key::N || key == Key::Escape) confirmingDelete = false;
    return;
  }
  switch (key) {
    case Key::Up:
      selectReplay(replaySelected - 1);
      break;
    case Key::Down:
      selectReplay(replaySelected + 1);
      break;
    case Key::PageUp:
      selectReplay(replaySelected - kReplayRowsShown);
      break;
    case Key::PageDown:
      selectReplay(replaySelected + kReplayRowsShown);
      break;
    case Key::Home:
      selectReplay(0);
      break;
    case Key::End:
      selectReplay(static_cast<int>(replayList.size()) - 1);
      break;
    case Key::Return:
    case Key::Space:
      watchSelectedReplay();
      break;
    case Key::Delete:
    case Key::D:
      confirmingDelete = !replayList.empty();
      break;
    case Key::Escape:
      screen = replayReturn;
      break;
    default:
      break;
  }
}

int Frontend::replayRowAt(int x, int y) const {
  for (int row = 0; row < kReplayRowsShown; ++row) {
    const int index = replayTop + row;
    if (replayRow(row).contains(x, y) && index < static_cast<int>(replayList.size())) return index;
  }
  return -1;
}

void Frontend::replaysPointer(int x, int y) {
  if (confirmingDelete) return;
  if (const int index = replayRowAt(x, y); index >= 0) replaySelected = index;
}

void Frontend::replaysClick(int x, int y) {
  if (confirmingDelete) {
    static constexpr Key kAnswers[] = {Key::Y, Key::N};
    if (const int b = buttonAt(askButtons(), kAskTop, x, y); b >= 0) replaysKey(kAnswers[b]);
    return;
  }
  if (const int index = replayRowAt(x, y); index >= 0) {
    replaySelected = index;
    watchSelectedReplay();
    return;
  }
  static constexpr Key kCommandKeys[] = {Key::Return, Key::Delete, Key::Escape};
  if (const int b = buttonAt(listButtons(), kButtonsTop, x, y); b >= 0) replaysKey(kCommandKeys[b]);
}

void Frontend::replaysWheel(float wheel) {
  if (confirmingDelete) return;
  if (wheel > 0.0f) selectReplay(replaySelected - 1);
  if (wheel < 0.0f) selectReplay(replaySelected + 1);
}

bool Frontend::resultButtonAt(int x, int y) const { return buttonAt(resultButtons(), kResultButtonTop, x, y) >= 0; }

void Frontend::drawResultButtons() { drawButtons(menuScreen, mainData.panelFont, resultButtons(), kResultButtonTop); }

void Frontend::drawReplays() {
  drawMenuTextCentered(4, "Replays");
  const Frames& font = mainData.panelFont;
  if (replayList.empty()) {
    drawMenuTextCentered(140, library.keeps() ? "No replays kept yet" : "Replays are not kept");
    drawMenuTextCentered(170, library.keeps() ? "on this data folder" : "without a preference folder");
  } else {
    const struct {
      int x;
      const char* name;
    } kColumns[] = {{12, "LEVEL"}, {100, "TITLE"}, {284, "DATE"}, {420, "SAVED"}, {468, "NEEDED"}, {532, "RESULT"}};
    for (const auto& c : kColumns) drawSmallText(menuScreen, font, kRowLeft + c.x, kListTop - 18, c.name, ui::kHaze);
  }
  const int shown = std::min(kReplayRowsShown, static_cast<int>(replayList.size()) - replayTop);
  for (int row = 0; row < shown; ++row) {
    const int index = replayTop + row;
    const ReplayEntry& e = replayList[static_cast<size_t>(index)];
    const Rect area = replayRow(row);
    const bool selected = index == replaySelected;
    drawPlate(menuScreen, area, selected ? ui::kBlue : ui::kNight, selected ? ui::kGrey : ui::kDusk);
    const auto text = [&](int x, const std::string& s, uint8_t colour) {
      drawSmallText(menuScreen, font, area.x + x, area.y + (area.h - kSmallInkHeight) / 2, s, colour);
    };
    text(12, std::string(ratingName(e.rating)) + " " + std::to_string(e.number + 1), ui::kYellow);
    text(100, levelTitle(e.rating, e.number).substr(0, 22), ui::kGrey);
    text(284, dateText(e.when), ui::kGrey);
    text(420, percentText(e.saved), ui::kGrey);
    text(476, percentText(e.needed), ui::kGrey);
    text(532, e.passed ? "PASSED" : "FAILED", e.passed ? ui::kGreen : ui::kPink);
  }
  const std::string position =
      replayList.empty() ? std::string() : std::to_string(replaySelected + 1) + "/" + std::to_string(replayList.size());
  drawSmallText(menuScreen, font, 632 - smallTextWidth(position), 6, position, ui::kGrey);
  drawButtons(menuScreen, font, listButtons(), kButtonsTop);
  if (!confirmingDelete) return;
  const ReplayEntry& e = replayList[static_cast<size_t>(replaySelected)];
  drawPlate(menuScreen, kAskPlate, ui::kNight, ui::kGrey);
  drawMenuTextCentered(kAskPlate.y + 16, "Delete this replay?");
  const std::string which =
      std::string(ratingName(e.rating)) + " " + std::to_string(e.number + 1) + "  " + dateText(e.when);
  drawSmallText(menuScreen, font, (640 - smallTextWidth(which)) / 2, kAskPlate.y + 44, which, ui::kGrey);
  drawButtons(menuScreen, font, askButtons(), kAskTop);
}

}  // namespace quib
