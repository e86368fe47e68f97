// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/play_screen.h"

#include <algorithm>
#include <cstdlib>

#include "data/terrain.h"
#include "frontend/frontend.h"

namespace quib {

namespace {

constexpr int kNukeWindow = 5;
constexpr int kTimeTapWindow = 7;
constexpr int kLongTouchSteps = 6;
constexpr int kDragThreshold = 13;
constexpr int kSecondOfFrames = 17;
constexpr int kTurboFrames = 16;
constexpr int kFastFrames = 4;
// The pointer is over the play field above this frame row.
constexpr int kFieldBottom = 2 * kPanelTop;
// The game's cursor before anything set it.
constexpr int kUnsetCursor = -1000;
// A followed replay's cursor is kept within these view columns, the middle half.
constexpr int kFollowLeft = 80;
constexpr int kFollowRight = 239;

// The skill keys: 1..8 and F3..F10, skill 0 to 7.
int skillForKey(Key key) {
  const auto offset = [key](Key first) { return static_cast<int>(key) - static_cast<int>(first); };
  if (key >= Key::Num1 && key <= Key::Num8) return offset(Key::Num1);
  if (key >= Key::F3 && key <= Key::F10) return offset(Key::F3);
  return -1;
}

bool isRateKey(Key key) {
  return key == Key::Plus || key == Key::Minus || key == Key::Equals || key == Key::F1 || key == Key::F2;
}

}  // namespace

PlayScreen::PlayScreen(Frontend& owner)
    : ScreenUnit(owner), playField(kLevelWidth, kLevelHeight, 0), lowScreen(kLowWidth, kLowHeight, 0) {}

void PlayScreen::start() {
  scrollX = std::clamp(frontend.currentLevel.startX, 0, kMaxScroll);
  skill = 0;
  paused = false;
  fastForward = false;
  rateChange = 0;
  turbo = false;
  slowMotion = false;
  pointerSinceStart = false;
  followingReplay = true;
  followedScroll = scrollX;
  takenOver = false;
  hint.cancel();
  hintsUsed = false;
}

void PlayScreen::step() {
  Frontend& f = frontend;
  if (!f.game) return;
  Game& game = *f.game;
  if (edgeScrollAllowed()) {
    if (f.mouseX < 2) scrollX -= 8;
    if (f.mouseX >= kFrameWidth - 2) scrollX += 8;
  }
  scrollX = std::clamp(scrollX + 8 * scrollDir, 0, kMaxScroll);
  if (f.feed) {
    stepReplay();
    return;
  }
  stepHint();
  if (paused || hint.state() == Hint::State::Thinking) {
    game.setReleaseRateChange(rateFromKeys ? rateChange : 0);
    game.tickPaused();
    f.timeline->stepped(game, true);
    playSounds();
    return;
  }
  game.setReleaseRateChange(rateChange);
  runFrames(framesThisStep());
  playSounds();
  if (game.finished) f.finishLevel();
}

void PlayScreen::stepReplay() {
  Frontend& f = frontend;
  const int frames = paused ? 0 : framesThisStep();
  for (int i = 0; i < frames && !f.feed->done(*f.game); ++i) f.timeline->stepped(*f.game, f.feed->step(*f.game));
  playSounds();
  followReplayCursor();
  endWatchedReplayIfDone();
}

void PlayScreen::endWatchedReplayIfDone() {
  Frontend& f = frontend;
  if (!f.feed->done(*f.game)) return;
  // The tick that ends a recorded level is not in its recording (see
  // Game::playToEnd): without it a level lost on time would not say so.
  if (!f.game->finished) f.game->tick();
  f.finishLevel();
}

void PlayScreen::aimCursor() {
  const Frontend& f = frontend;
  f.game->setCursor(scrollX + f.mouseX / 2 - 3, f.mouseY / 2 + 2, f.preferWalkers);
}

void PlayScreen::playSounds() {
  for (int effect : frontend.game->takeSounds()) frontend.audio.sfx(effect);
}

// A level opens where it starts, whatever the last known pointer position:
// the edges scroll only once the pointer has shown itself inside the window.
bool PlayScreen::edgeScrollAllowed() const {
  const Frontend& f = frontend;
  return scrollDir == 0 && !f.touchInput && f.mouseY < kFieldBottom && f.pointerInWindow && pointerSinceStart;
}

int PlayScreen::framesThisStep() {
  if (slowMotion) {
    slowPhase = !slowPhase;
    return slowPhase ? 1 : 0;
  }
  if (!fastForward) return 1;
  return turbo ? kTurboFrames : kFastFrames;
}

void PlayScreen::runFrames(int frames) {
  Game& game = *frontend.game;
  for (int i = 0; i < frames && !game.finished; ++i) {
    if (hint.takeHold(frontend.timeline->frames())) {
      paused = true;
      followHint();
      break;
    }
    aimCursor();
    game.tick();
    frontend.timeline->stepped(game, false);
  }
}

void PlayScreen::keyDown(const InputEvent& key) {
  const Key k = key.key;
  // Going back a second repeats while its key is held.
  if (key.repeat && k != Key::Right && k != Key::Left && k != Key::Backspace) return;
  if (comfortKey(key)) return;
  if (const int s = skillForKey(k); s >= 0) {
    selectSkill(s + 2);
    return;
  }
  Audio& audio = frontend.audio;
  switch (k) {
    case Key::F1:
    case Key::Minus:
      rateChange = -1;
      rateFromKeys = true;
      break;
    case Key::F2:
    case Key::Plus:
    case Key::Equals:
      rateChange = +1;
      rateFromKeys = true;
      break;
    case Key::P:
    case Key::F11:
    case Key::Pause:
      paused = !paused;
      break;
    case Key::F:
      toggleFastForward((key.mods & kModShift) != 0);
      break;
    case Key::F12:
      pressNuke();
      break;
    case Key::H:
      askHint();
      break;
    case Key::M:
      if (audio.musicEnabled) audio.stop();
      audio.musicEnabled = !audio.musicEnabled;
      break;
    case Key::X:
      audio.sfxEnabled = !audio.sfxEnabled;
      break;
    case Key::Right:
      scrollDir = +1;
      break;
    case Key::Left:
      scrollDir = -1;
      break;
    case Key::Escape:
      frontend.finishLevel();
      break;
    default:
      break;
  }
}

bool PlayScreen::comfortKey(const InputEvent& key) {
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
    case Key::I:
      frontend.options.readouts = !frontend.options.readouts;
      return true;
    default:
      return false;
  }
}

// The shell passes pointer events only while the pointer is over the window
// (or held by a button), even where it lies beyond the frame's letterbox.
void PlayScreen::pointerMoved(const InputEvent&) {
  pointerSinceStart = true;
  if (!dragging) {
    if (frontend.game) aimCursor();
    return;
  }
  const int dx = frontend.mouseX - dragStartX;
  if (!dragScrolling && std::abs(dx) < kDragThreshold) return;
  dragScrolling = true;
  scrollX = std::clamp(dragStartScroll - dx / 2, 0, kMaxScroll);
}

void PlayScreen::buttonDown(const InputEvent& button) {
  pointerSinceStart = true;
  const Frontend& f = frontend;
  if (f.touchInput && button.y < static_cast<float>(kFieldBottom)) {
    startDrag();
    return;
  }
  playClick(f.mouseX / 2, f.mouseY / 2, button.button == MouseButton::Right);
}

// A touch on the play field only starts a gesture: a drag or a tap.
void PlayScreen::startDrag() {
  const Frontend& f = frontend;
  dragging = true;
  dragScrolling = f.touchCount >= 2;
  dragStartX = f.mouseX;
  dragStartY = f.mouseY;
  dragStartScroll = scrollX;
  dragStartStep = f.stepCount;
}

void PlayScreen::endDrag() {
  Frontend& f = frontend;
  if (dragging) {
    dragging = false;
    if (!dragScrolling && shown()) {
      f.mouseX = dragStartX;
      f.mouseY = dragStartY;
      f.preferWalkers = f.stepCount - dragStartStep >= kLongTouchSteps;
      playClick(dragStartX / 2, dragStartY / 2, false);
      f.preferWalkers = false;
    }
  }
  dragScrolling = false;
}

void PlayScreen::released(const InputEvent& event) {
  if (event.type == InputEvent::Type::ButtonUp) {
    rateChange = 0;
    endDrag();
    return;
  }
  if (isRateKey(event.key)) rateChange = 0;
  if (event.key == Key::Right && scrollDir > 0) scrollDir = 0;
  if (event.key == Key::Left && scrollDir < 0) scrollDir = 0;
}

// A second finger makes the gesture in progress no tap; a third ends the level.
void PlayScreen::fingerAdded(int fingers) {
  dragScrolling = true;
  if (fingers >= 3) frontend.finishLevel();
}

void PlayScreen::wheel(float turn) {
  // Away from the player is the skill to the left.
  if (turn > 0.0f) selectSkill(skill + 1);
  if (turn < 0.0f) selectSkill(skill + 3);
}

void PlayScreen::playClick(int x, int y, bool rightButton) {
  Frontend& f = frontend;
  if (y < kPanelTop) {
    if (!rightButton && (!paused || f.options.assignWhilePaused || hintDueNow()) && f.game && !f.feed) {
      aimCursor();
      f.game->assignSkill(static_cast<Skill>(skill));
    }
  } else if (x >= 208 && x <= 307 && y >= 178 && y <= 197) {
    scrollX = x < 218 ? 0 : std::min(16 * (x - 218), kMaxScroll);
  } else if (x >= 248 && y <= 175) {
    if (f.stepCount - lastTimeTap <= kTimeTapWindow) {
      toggleFastForward(false);
      lastTimeTap = -100;
    } else {
      lastTimeTap = f.stepCount;
    }
  } else if (y >= 176 && x >= kHintSignLeft && x <= kHintSignRight) {
    askHint();
  } else if (y >= 176 && x <= 191) {
    const int button = x / 16;
    if (button <= 1) {
      if (!paused && !f.feed) {
        rateChange = button == 0 ? -1 : +1;
        rateFromKeys = false;
      }
    } else if (button <= 9) {
      selectSkill(button);
    } else if (button == 10) {
      paused = !paused;
    } else {
      pressNuke();
    }
  }
}

void PlayScreen::selectSkill(int button) {
  if (button < 2 || button > 9) return;
  if (button - 2 != skill) frontend.audio.sfx(CueSkillSelect);
  skill = button - 2;
}

void PlayScreen::pressNuke() {
  Frontend& f = frontend;
  if (paused || f.feed) return;
  if (f.stepCount - lastNukePress <= kNukeWindow) {
    if (f.game) f.game->nuke();
    lastNukePress = -100;
  } else {
    lastNukePress = f.stepCount;
  }
}

void PlayScreen::restartLevel() { frontend.startPlaying(); }

void PlayScreen::takeOverReplay() {
  // The game has recorded the replay's input as it went, so from here on its
  // recording is the replay so far followed by the player's own.
  if (!frontend.feed) return;
  frontend.feed.reset();
  takenOver = true;
}

void PlayScreen::stepOneFrame() {
  Frontend& f = frontend;
  if (!f.game || f.game->finished) return;
  if (f.feed) {
    // The replay's own paused steps on the way are run too: they are not frames.
    while (!f.feed->done(*f.game)) {
      const bool pausedStep = f.feed->step(*f.game);
      f.timeline->stepped(*f.game, pausedStep);
      if (!pausedStep) break;
    }
    playSounds();
    followReplayCursor();
    endWatchedReplayIfDone();
    return;
  }
  f.game->setReleaseRateChange(rateFromKeys ? rateChange : 0);
  hint.takeHold(f.timeline->frames());  // a frame stepped past the hint's moment is the player's choice
  runFrames(1);
  playSounds();
  stepHint(true);
  if (f.game->finished) f.finishLevel();
}

void PlayScreen::goBack(int frames) {
  Frontend& f = frontend;
  if (!f.game || !f.timeline) return;
  hint.cancel();
  f.timeline->goBackTo(*f.game, f.timeline->frames() - frames);
  if (f.feed) {
    f.feed->seek(f.game->tickCount);
  } else {
    // The game stands where it was, its cursor too: who is under the
    // pointer now is asked again, as a move of the pointer would.
    aimCursor();
  }
}

// F toggles fast forward as it always did and Shift+F the turbo; either ends
// slow motion, and F from the turbo goes back to normal speed.
void PlayScreen::toggleFastForward(bool turboWanted) {
  const bool on = turboWanted ? !(fastForward && turbo) : !fastForward;
  fastForward = on;
  turbo = on && turboWanted;
  slowMotion = false;
}

void PlayScreen::toggleSlowMotion() {
  slowMotion = !slowMotion;
  slowPhase = false;
  if (slowMotion) {
    fastForward = false;
    turbo = false;
  }
}

// Any scroll by the player (keys, edges, minimap, drag) lets the view go its
// own way, until the replay's cursor passes through the middle half of it.
void PlayScreen::followReplayCursor() {
  const Frontend& f = frontend;
  if (!f.feed || !f.game) return;
  if (scrollX != followedScroll) followingReplay = false;
  if (f.game->cursorX != kUnsetCursor) {
    // A replay's cursor can be any number at all: worked out wide.
    const int64_t column = int64_t{f.game->cursorX} + 3 - scrollX;
    const int64_t scroll = scrollX;
    if (column >= kFollowLeft && column <= kFollowRight) followingReplay = true;
    if (followingReplay && column < kFollowLeft)
      scrollX = static_cast<int32_t>(std::max<int64_t>(0, scroll - (kFollowLeft - column)));
    if (followingReplay && column > kFollowRight)
      scrollX = static_cast<int32_t>(std::min<int64_t>(kMaxScroll, scroll + (column - kFollowRight)));
  }
  followedScroll = scrollX;
}

}  // namespace quib
