// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/replay_screen.h"

#include <algorithm>
#include <cstdio>

#include "data/data_file_error.h"
#include "frontend/frontend.h"

namespace quib {

namespace {

// Lists the library's replays of one game, moves a selection over them, and plays or deletes the
// selected one. Opening takes a copy of the library's entries; keys, pointer and drawing all work
// on that copy until a delete takes it again. Keys and the wheel move through select(), which
// keeps the selection inside the list and on screen. Clicks on buttons become key presses, so
// keyDown() decides what they do. While confirmingDelete is set, input can only answer the
// question.
constexpr int kListTop = 46;
// One more than the row height, which leaves a one-pixel gap between rows. The fourteenth row
// starts at 46 + 13 * 18 = 280 and ends at 297.
constexpr int kRowPitch = 18;
constexpr int kRowHeight = 17;
constexpr int kRowLeft = 8;
constexpr int kRowWidth = 624;
// Within a row: where each column starts, or where the numbers end.
constexpr int kLevelX = 12;
constexpr int kTitleX = 96;
constexpr int kDateX = 280;
constexpr int kSavedEnd = 464;
constexpr int kNeededEnd = 528;
constexpr int kResultX = 552;
constexpr int kColumnGap = 12;
constexpr int kHintMarkGap = 4;
constexpr const char* kHintMark = "H";
// Must lie within kAskPlate, which reaches from y 112 to 228, since the answers are drawn on that
// plate.
constexpr int kAskTop = 190;
constexpr Rect kAskPlate{112, 112, 416, 116};

// clickAt() pairs these with kCommandKeys by index, so the two must keep the same order.
const std::vector<Button>& listButtons() {
  static const std::vector<Button> kButtons{{"RETURN", "WATCH"}, {"DEL", "DELETE"}, {"ESC", "BACK"}};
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

// Pads with leading spaces to four characters, the length of "100%": 7 becomes two spaces and
// "7%".
std::string percentText(int percent) {
  const std::string text = std::to_string(percent) + "%";
  return std::string(text.size() < 4 ? 4 - text.size() : 0, ' ') + text;
}

}  // namespace

Rect replayRow(int row) { return {kRowLeft, kListTop + row * kRowPitch, kRowWidth, kRowHeight}; }

// Uses the same buttons and top as the drawing and the click test, so the three agree; at() throws
// for an index that has no button.
Rect replayButton(int index) { return layoutButtons(listButtons(), kButtonRowTop).at(static_cast<size_t>(index)); }

Rect deleteAnswer(int index) { return layoutButtons(askButtons(), kAskTop).at(static_cast<size_t>(index)); }

// The refresh comes before of(), so that the copied list includes what was kept since the index
// was last read. Selection, scroll and an open question are reset because they belonged to the
// previous list.
void ReplayScreen::open(Screen from) {
  returnTo = from;
  frontend.library.refresh();
  list = frontend.library.of(frontend.dataKey);
  selected = 0;
  top = 0;
  confirmingDelete = false;
  frontend.screen = Screen::Replays;
}

void ReplayScreen::select(int index) {
  // With no entries the upper bound below would be -1, less than the lower one, which std::clamp
  // does not allow.
  if (list.empty()) return;
  selected = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  // Scrolls just far enough to show the selection. With 14 rows and top 0, selecting 20 raises top
  // to 7, so 20 is the last row shown; selecting 3 afterwards lowers top to 3.
  top = std::clamp(top, selected - kReplayRowsShown + 1, selected);
}

void ReplayScreen::watchSelected() {
  if (list.empty()) return;
  const ReplayEntry entry = list[static_cast<size_t>(selected)];
  try {
    frontend.watchReplay(frontend.library.read(entry.file));
  } catch (const std::exception& error) {
    frontend.addMessage("The replay " + entry.file + " could not be watched: " + playerMessage(error));
  }
}

void ReplayScreen::deleteSelected() {
  confirmingDelete = false;
  if (list.empty()) return;
  const std::string file = list[static_cast<size_t>(selected)].file;
  try {
    frontend.library.remove(file);
  } catch (const std::exception& error) {
    frontend.addMessage("The replay " + file + " could not be deleted: " + error.what());
  }
  // Read again even when the delete failed, so the screen shows what the library holds. select()
  // then pulls the selection back in range: after deleting the last of five, index 4 becomes 3.
  list = frontend.library.of(frontend.dataKey);
  select(selected);
}

void ReplayScreen::keyDown(const InputEvent& event) {
  const Key key = event.key;
  // The question takes every key. Return means delete here, not watch, and Escape only closes the
  // question without leaving the screen.
  if (confirmingDelete) {
    if (key == Key::Y || key == Key::Return) deleteSelected();
    if (key == Key::N || key == Key::Escape) confirmingDelete = false;
    return;
  }
  switch (key) {
    case Key::Up:
      select(selected - 1);
      break;
    case Key::Down:
      select(selected + 1);
      break;
    case Key::PageUp:
      // May go past either end, as select() clamps: from entry 5, 5 - 14 = -9 becomes 0.
      select(selected - kReplayRowsShown);
      break;
    case Key::PageDown:
      select(selected + kReplayRowsShown);
      break;
    case Key::Home:
      select(0);
      break;
    case Key::End:
      select(static_cast<int>(list.size()) - 1);
      break;
    case Key::Return:
    case Key::Space:
      watchSelected();
      break;
    case Key::Delete:
    case Key::D:
      // drawScreen() reads the selected entry while the question is open, so it must not open on
      // an empty list.
      confirmingDelete = !list.empty();
      break;
    case Key::Escape:
      frontend.screen = returnTo;
      break;
    default:
      break;
  }
}

int ReplayScreen::rowAt(int x, int y) const {
  for (int row = 0; row < kReplayRowsShown; ++row) {
    const int index = top + row;
    // The second test rejects the blank rows below the last entry of a short list.
    if (replayRow(row).contains(x, y) && index < static_cast<int>(list.size())) return index;
  }
  return -1;
}

void ReplayScreen::pointerAt(int x, int y) {
  if (confirmingDelete) return;
  // Sets the selection directly: a row under the pointer is already on screen, so top need not
  // change.
  if (const int index = rowAt(x, y); index >= 0) selected = index;
}

void ReplayScreen::clickAt(int x, int y, MouseButton) {
  if (confirmingDelete) {
    // In the order of askButtons(). A click beside both answers leaves the question open.
    static constexpr Key kAnswers[] = {Key::Y, Key::N};
    if (const int b = buttonAt(askButtons(), kAskTop, x, y); b >= 0) {
      keyDown(keyEvent(InputEvent::Type::KeyDown, kAnswers[b]));
    }
    return;
  }
  if (const int index = rowAt(x, y); index >= 0) {
    selected = index;
    watchSelected();
    return;
  }
  static constexpr Key kCommandKeys[] = {Key::Return, Key::Delete, Key::Escape};
  if (const int b = buttonAt(listButtons(), kButtonRowTop, x, y); b >= 0) {
    keyDown(keyEvent(InputEvent::Type::KeyDown, kCommandKeys[b]));
  }
}

void ReplayScreen::wheel(float turn) {
  if (confirmingDelete) return;
  // One row for each event, however large the turn.
  if (turn > 0.0f) select(selected - 1);
  if (turn < 0.0f) select(selected + 1);
}

void ReplayScreen::drawScreen() {
  Frontend& f = frontend;
  Bitmap& menuScreen = f.menuScreen;
  f.drawMenuTextCentered(4, "Replays");
  const Frames& font = f.mainData.panelFont;
  if (list.empty()) {
    f.drawMenuTextCentered(140, f.library.keeps() ? "No replays kept yet" : "Replays are not kept");
    f.drawMenuTextCentered(170, f.library.keeps() ? "on this data folder" : "without a preference folder");
  } else {
    // The numbers' headers end where their numbers do.
    const struct {
      int x;
      const char* name;
    } kHeaders[] = {{kLevelX, "LEVEL"},
                    {kTitleX, "TITLE"},
                    {kDateX, "DATE"},
                    {kSavedEnd - smallTextWidth("SAVED"), "SAVED"},
                    {kNeededEnd - smallTextWidth("NEEDED"), "NEEDED"},
                    {kResultX, "RESULT"}};
    for (const auto& c : kHeaders) drawSmallText(menuScreen, font, kRowLeft + c.x, kListTop - 18, c.name, ui::kHaze);
  }
  // The size is made signed before top is subtracted, so an empty list gives zero or less and the
  // loop draws nothing. With 20 entries and top 10, ten rows are drawn.
  const int rows = std::min(kReplayRowsShown, static_cast<int>(list.size()) - top);
  for (int row = 0; row < rows; ++row) {
    const int index = top + row;
    const ReplayEntry& e = list[static_cast<size_t>(index)];
    const Rect area = replayRow(row);
    const bool chosen = index == selected;
    drawPlate(menuScreen, area, chosen ? ui::kBlue : ui::kNight, chosen ? ui::kGrey : ui::kDusk);
    const int y = area.y + (area.h - kSmallInkHeight) / 2;
    const auto text = [&](int x, const std::string& s, uint8_t colour) {
      drawSmallText(menuScreen, font, area.x + x, y, s, colour);
    };
    text(kLevelX, std::string(ratingName(e.rating)) + " " + std::to_string(e.number + 1), ui::kYellow);
    // The title gets 280 - 12 - 96 = 172 pixels, which keeps it clear of the date column.
    drawFittedText(menuScreen, font, area.x + kTitleX, y, f.levelTitle(e.rating, e.number), ui::kGrey,
                   kDateX - kColumnGap - kTitleX);
    text(kDateX, dateText(e.when), ui::kGrey);
    const std::string saved = percentText(e.saved);
    // Placed by its width so that it ends at the column's edge, under the end of its header.
    text(kSavedEnd - smallTextWidth(saved), saved, ui::kGrey);
    const std::string needed = percentText(e.needed);
    text(kNeededEnd - smallTextWidth(needed), needed, ui::kGrey);
    const std::string verdict = e.passed ? "PASSED" : "FAILED";
    // A replay in which hints were shown carries an H after its verdict.
    const int markX = kResultX + smallTextWidth(verdict) + kHintMarkGap;
    // Where the written part ends, with the H if there is one, so that the dark ground below
    // covers both.
    const int resultEnd = e.hints ? markX + smallTextWidth(kHintMark) : kResultX + smallTextWidth(verdict);
    // The selected row's blue would swallow the green: the word keeps the
    // dark ground of the other rows.
    if (chosen)
      fillRect(menuScreen, {area.x + kResultX - 3, area.y + 2, resultEnd - kResultX + 5, area.h - 4}, ui::kNight);
    text(kResultX, verdict, e.passed ? ui::kGreen : ui::kPink);
    if (e.hints) text(markX, kHintMark, ui::kYellow);
  }
  const std::string position =
      list.empty() ? std::string() : std::to_string(selected + 1) + "/" + std::to_string(list.size());
  drawHeadingNote(menuScreen, font, position);
  drawButtons(menuScreen, font, listButtons(), kButtonRowTop);
  // The question is drawn last because it has to lie over the rows.
  if (!confirmingDelete) return;
  const ReplayEntry& e = list[static_cast<size_t>(selected)];
  drawPlate(menuScreen, kAskPlate, ui::kNight, ui::kGrey);
  f.drawMenuTextCentered(kAskPlate.y + 16, "Delete this replay?");
  const std::string which =
      std::string(ratingName(e.rating)) + " " + std::to_string(e.number + 1) + "  " + dateText(e.when);
  drawSmallText(menuScreen, font, (kMenuWidth - smallTextWidth(which)) / 2, kAskPlate.y + 44, which, ui::kGrey);
  drawButtons(menuScreen, font, askButtons(), kAskTop);
}

}  // namespace quib
