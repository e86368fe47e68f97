// SPDX-License-Identifier: GPL-3.0-or-later
// The hint on the play screen: asking for it, keeping it true to the game
// as the player goes on, and drawing it (the thinking mark; the ring around
// the trudgel to choose, its skill's button lit and when; or that there is
// no way on from here).

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "frontend/frontend.h"
#include "frontend/play_screen.h"

namespace quib {

namespace {

// A hint is thought about for at most this long.
constexpr double kHintSeconds = 10;
constexpr uint8_t kRingColour = 3;  // the cursor's
constexpr int kRingRadius = 9;
// The ring's centre above a trudgel's foot: the middle of its body.
constexpr int kRingAboveFoot = 5;
// The hint's lines, below the row of notes at the top of the view (PAUSED
// among them) so that the readouts' notes keep their places.
constexpr int kHintLineTop = 26;
constexpr int kHintLineStep = 22;

std::string capitals(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
  return text;
}

}  // namespace

void PlayScreen::askHint() {
  Frontend& f = frontend;
  if (!f.game || f.feed || f.game->finished || hint.state() == Hint::State::Thinking) return;
  paused = true;
  hint.ask(*f.game, f.timeline->frames(), kHintSeconds, Hint::backgroundJobs());
}

// Once a step and after each frame stepped: the search's answer taken when
// it comes, the hint ended once it no longer holds for the game.
void PlayScreen::stepHint(bool frameStepped) {
  const bool thinking = hint.state() == Hint::State::Thinking;
  hint.poll();
  const bool justFound = thinking && hint.state() != Hint::State::Thinking;
  if (hint.state() == Hint::State::Found || hint.state() == Hint::State::PlayOn) hintsUsed = true;
  hint.endUnlessHolds(*frontend.game, frontend.timeline->frames());
  if (justFound || (frameStepped && hintDueNow())) followHint();
}

// The view goes to the hint's trudgel when it is out of sight as the hint
// comes and when its moment does.
void PlayScreen::followHint() {
  if (hint.state() != Hint::State::Found || hint.step().trudgel < 0) return;
  const auto index = static_cast<size_t>(hint.step().trudgel);
  if (index >= frontend.game->trudgels.size()) return;
  const Trudgel& t = frontend.game->trudgels[index];
  if (t.x < scrollX + 16 || t.x >= scrollX + kLowWidth - 16) scrollX = std::clamp(t.x - kLowWidth / 2, 0, kMaxScroll);
}

// At its moment the hinted click is taken even while paused: the moment is
// reached by stepping frames, and would pass at once if play had to go on.
bool PlayScreen::hintDueNow() const {
  return hint.state() == Hint::State::Found && frontend.timeline && hint.framesUntil(frontend.timeline->frames()) == 0;
}

// An H on black over the panel's stripes between the buttons and the
// minimap, framed as the pause button is while a hint is asked or shown.
void PlayScreen::drawHintSign() {
  for (int y = kPanelTop + 19; y <= kPanelTop + 36; ++y) {
    for (int x = kHintSignLeft + 2; x <= kHintSignRight - 2; ++x) lowScreen.at(x, y) = 0;
  }
  drawPanelFont(kHintSignLeft + 4, kPanelTop + 20, "H");
  if (hint.state() != Hint::State::None) outlineLow(kHintSignLeft, kPanelTop + 16, kHintSignRight, kPanelTop + 39);
}

// In the middle of the view, below PAUSED.
void PlayScreen::drawHint() {
  const auto centred = [this](int line, const std::string& text) {
    const std::string shown = capitals(text);
    drawNote((kLowWidth - 8 * static_cast<int>(shown.size())) / 2, kHintLineTop + kHintLineStep * line, shown);
  };
  switch (hint.state()) {
    case Hint::State::None:
      return;
    case Hint::State::Thinking:
      centred(0, "Thinking");
      return;
    case Hint::State::PlayOn:
      centred(0, "Play on");
      centred(1, "No more skills needed");
      return;
    case Hint::State::NoWay:
      centred(0, "No way found from here");
      centred(1, "Backspace goes back");
      return;
    case Hint::State::Found:
      break;
  }
  const PlanStep& step = hint.step();
  const int due = hint.framesUntil(frontend.timeline->frames());
  centred(0, due <= 0 ? "Hint now" : "Hint in " + std::to_string(due) + (due == 1 ? " frame" : " frames"));
  // The skill's button lit: a second frame inside the one of the selected skill.
  const int button = 2 + static_cast<int>(step.skill);
  outlineLow(16 * button + 1, kPanelTop + 17, 16 * button + 14, kPanelTop + 38);
  outlineLow(16 * button + 2, kPanelTop + 18, 16 * button + 13, kPanelTop + 37);
  const Game& g = *frontend.game;
  for (size_t i = 0; i < g.trudgels.size(); ++i) {
    const Trudgel& t = g.trudgels[i];
    // A skill for the whole crowd rings every trudgel.
    if (t.removed || (step.trudgel >= 0 && static_cast<int>(i) != step.trudgel)) continue;
    const int cx = t.x - scrollX;
    const int cy = t.y - kRingAboveFoot;
    for (int a = 0; a < 64; ++a) {
      const double angle = a * 6.283185307179586 / 64;
      const int x = cx + static_cast<int>(std::lround(kRingRadius * std::cos(angle)));
      const int y = cy + static_cast<int>(std::lround(kRingRadius * std::sin(angle)));
      if (x >= 0 && x < kLowWidth && y >= 0 && y < kPanelTop) lowScreen.at(x, y) = kRingColour;
    }
  }
}

}  // namespace quib
