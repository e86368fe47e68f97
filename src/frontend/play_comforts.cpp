// Play comforts beyond the original controls: frame step and going back,
// restart, turbo and slow motion, following a watched replay and taking it
// over, the wheel, and edge scrolling that waits for the pointer.

#include <algorithm>

#include "frontend/frontend.h"

namespace quib {

namespace {

constexpr int kSecondOfFrames = 17;
constexpr int kTurboFrames = 16;
constexpr int kFastFrames = 4;
// The game's cursor before anything set it.
constexpr int kUnsetCursor = -1000;
// A followed replay's cursor is kept within these view columns, the middle half.
constexpr int kFollowLeft = 80;
constexpr int kFollowRight = 239;

}  // namespace

// The shell passes pointer events only while the pointer is over the window
// (or held by a button), even where it lies beyond the frame's letterbox.
void Frontend::notePointer() {
  pointerInWindow = true;
  pointerSinceStart = true;
}

// A level opens where it starts, whatever the last known pointer position:
// the edges scroll only once the pointer has shown itself inside the window.
bool Frontend::edgeScrollAllowed() const {
  return scrollDir == 0 && !touchInput && mouseY <= 319 && pointerInWindow && pointerSinceStart;
}

int Frontend::framesThisStep() {
  if (slowMotion) {
    slowPhase = !slowPhase;
    return slowPhase ? 1 : 0;
  }
  if (!fastForward) return 1;
  return turbo ? kTurboFrames : kFastFrames;
}

void Frontend::runFrames(int frames) {
  for (int i = 0; i < frames && !game->finished; ++i) {
    aimCursor();
    game->tick();
    timeline->stepped(*game, false);
  }
}

bool Frontend::playComfortKey(const InputEvent& key) {
  switch (key.key) {
    case Key::Period:
      if (paused) stepOneFrame();
      return true;
    case Key::Comma:
      if (paused) goBack(1);
      return true;
    case Key::Backspace:
      goBack(kSecondOfFrames);
      return true;
    case Key::R:
      if (!(key.mods & kModCtrl)) return false;
      restartLevel();
      return true;
    case Key::S:
      toggleSlowMotion();
      return true;
    case Key::T:
      takeOverReplay();
      return true;
    default:
      return false;
  }
}

void Frontend::restartLevel() { startPlaying(); }

void Frontend::takeOverReplay() {
  // The game has recorded the replay's input as it went, so from here on its
  // recording is the replay so far followed by the player's own.
  feed.reset();
}

void Frontend::stepOneFrame() {
  if (!game || game->finished) return;
  if (feed) {
    // The replay's own paused steps on the way are run too: they are not frames.
    while (!feed->done(*game)) {
      const bool pausedStep = feed->step(*game);
      timeline->stepped(*game, pausedStep);
      if (!pausedStep) break;
    }
    playSounds();
    followReplayCursor();
    endWatchedReplayIfDone();
    return;
  }
  game->setReleaseRateChange(rateFromKeys ? rateChange : 0);
  runFrames(1);
  playSounds();
  if (game->finished) finishLevel();
}

void Frontend::goBack(int frames) {
  if (!game || !timeline) return;
  timeline->goBackTo(*game, timeline->frames() - frames);
  if (feed) feed->seek(game->tickCount);
}

// F toggles fast forward as it always did and Shift+F the turbo; either ends
// slow motion, and F from the turbo goes back to normal speed.
void Frontend::toggleFastForward(bool turboWanted) {
  const bool on = turboWanted ? !(fastForward && turbo) : !fastForward;
  fastForward = on;
  turbo = on && turboWanted;
  slowMotion = false;
}

void Frontend::toggleSlowMotion() {
  slowMotion = !slowMotion;
  slowPhase = false;
  if (slowMotion) {
    fastForward = false;
    turbo = false;
  }
}

void Frontend::wheelSkill(float wheel) {
  if (screen != Screen::Playing) return;
  // Away from the player is the skill to the left.
  if (wheel > 0.0f) selectSkill(skill + 1);
  if (wheel < 0.0f) selectSkill(skill + 3);
}

// Any scroll by the player (keys, edges, minimap, drag) lets the view go its
// own way, until the replay's cursor passes through the middle half of it.
void Frontend::followReplayCursor() {
  if (!feed || !game) return;
  if (scrollX != followedScroll) followingReplay = false;
  if (game->cursorX != kUnsetCursor) {
    // A replay's cursor can be any number at all: worked out wide.
    const int64_t column = int64_t{game->cursorX} + 3 - scrollX;
    const int64_t scroll = scrollX;
    if (column >= kFollowLeft && column <= kFollowRight) followingReplay = true;
    if (followingReplay && column < kFollowLeft)
      scrollX = static_cast<int32_t>(std::max<int64_t>(0, scroll - (kFollowLeft - column)));
    if (followingReplay && column > kFollowRight)
      scrollX = static_cast<int32_t>(std::min<int64_t>(kMaxScroll, scroll + (column - kFollowRight)));
  }
  followedScroll = scrollX;
}

// On a black plate over the top of the view, in the middle, so that the time
// stays readable while stepping frame by frame.
void Frontend::drawPaused() {
  const std::string text = "PAUSED";
  const int width = 8 * static_cast<int>(text.size());
  const int left = 160 - width / 2;
  constexpr int kTop = 4;
  constexpr int kMargin = 3;
  for (int y = kTop - kMargin; y < kTop + 16 + kMargin; ++y) {
    std::fill_n(&lowScreen.at(left - kMargin, y), width + 2 * kMargin, uint8_t{0});
  }
  drawPanelFont(left, kTop, text);
}

}  // namespace quib
