#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "frontend/frontend.h"

namespace quib {

namespace {

constexpr int kNukeWindow = 5;
constexpr int kTimeTapWindow = 7;
constexpr int kLongTouchSteps = 6;
constexpr int kDragThreshold = 13;

struct IconArea {
  int left, right, top, bottom;
};
// The menu icons in command order, in the 640 by 400 space; the last two
// are the signs of the level and options screens.
constexpr std::array<IconArea, 8> kIcons{{
    {68, 187, 145, 205},
    {196, 315, 145, 205},
    {324, 443, 145, 205},
    {452, 571, 145, 205},
    {196, 315, 222, 282},
    {324, 443, 222, 282},
    {68, 187, 222, 282},
    {452, 571, 222, 282},
}};

// The screens drawn at 640 by 350 lie 25 rows down the frame.
constexpr int kMenuBand = 25;

int iconAt(int x, int y) {
  for (size_t i = 0; i < kIcons.size(); ++i) {
    const IconArea& a = kIcons[i];
    if (x >= a.left && x <= a.right && y >= a.top && y <= a.bottom) return static_cast<int>(i);
  }
  return -1;
}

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

bool Frontend::handleEvent(const InputEvent& event) {
  using Type = InputEvent::Type;
  if (screen == Screen::Editor) {
    editorEvent(event);
    return !quitRequested;
  }
  switch (event.type) {
    case Type::KeyDown:
      keyDown(event);
      break;
    case Type::KeyUp:
      keyUp(event);
      break;
    case Type::PointerMove:
      pointerMoved(event);
      break;
    case Type::ButtonDown:
      buttonDown(event);
      break;
    case Type::ButtonUp:
      buttonUp(event);
      break;
    case Type::Wheel:
      if (screen == Screen::Replays) {
        replaysWheel(event.wheel);
      } else {
        wheelSkill(event.wheel);
      }
      break;
    case Type::PointerLeave:
      pointerInWindow = false;
      break;
    case Type::FingerDown:
      fingerDown();
      break;
    case Type::FingerUp:
    case Type::FingerCancel:
      touchCount = touchCount >= 2 ? touchCount - 1 : 0;
      break;
    case Type::Background:
      suspend();
      break;
    case Type::Foreground:
      resume();
      break;
    default:
      break;
  }
  return !quitRequested;
}

void Frontend::keyDown(const InputEvent& key) {
  switch (screen) {
    case Screen::Menu:
      menuKey(key.key);
      break;
    case Screen::Code:
      codeKey(key.key);
      break;
    case Screen::Help:
      turnHelpPage();
      break;
    case Screen::Preview:
      previewKey(key.key);
      break;
    case Screen::Playing:
      playKey(key);
      break;
    case Screen::Result:
      if (key.key == Key::Escape) goToMenu();
      if (key.key == Key::R) openReplays(Screen::Result);
      break;
    case Screen::Levels:
      levelsKey(key.key);
      break;
    case Screen::Replays:
      replaysKey(key.key);
      break;
    case Screen::Options:
      optionsKey(key.key);
      break;
    case Screen::Editor:
      break;  // handleEvent gives the editor its events
  }
}

void Frontend::changeRating(int delta) {
  const int target = rating + delta;
  if (target < 0 || target >= kRatings) return;
  rating = target;
  levelNumber = 0;
}

void Frontend::menuKey(Key key) {
  switch (key) {
    case Key::Return:
    case Key::Space:
    case Key::F1:
      menuSelect(0);
      break;
    case Key::F2:
      menuSelect(1);
      break;
    case Key::F3:
      cycleSound();
      break;
    case Key::F4:
      openHelp();
      break;
    case Key::L:
      openLevels();
      break;
    case Key::O:
      openOptions();
      break;
    case Key::Down:
    case Key::Minus:
      changeRating(-1);
      break;
    case Key::Up:
    case Key::Grave:
      changeRating(+1);
      break;
    case Key::Escape:
      quitRequested = true;
      break;
    default:
      break;
  }
}

void Frontend::codeKey(Key key) {
  if (codeTimer > 0) {
    goToMenu();
  } else if (key == Key::Backspace) {
    if (!typedCode.empty()) typedCode.pop_back();
  } else if (key == Key::Escape) {
    goToMenu();
  } else if (key >= Key::A && key <= Key::Z) {
    if (typedCode.size() <= 9) typedCode += static_cast<char>('A' + (static_cast<int>(key) - static_cast<int>(Key::A)));
  } else if (key == Key::Return && typedCode.size() == 10) {
    checkCode();
  }
}

void Frontend::previewKey(Key key) {
  switch (key) {
    case Key::Return:
    case Key::Space:
      startPlaying();
      break;
    case Key::Right:
    case Key::Down:
      if (levelNumber < kLevelsPerRating - 1) {
        loadLevel(rating, levelNumber + 1);
      } else {
        loadLevel((rating + 1) % kRatings, 0);
      }
      break;
    case Key::Left:
    case Key::Up:
      if (levelNumber > 0) {
        loadLevel(rating, levelNumber - 1);
      } else {
        loadLevel((rating + kRatings - 1) % kRatings, kLevelsPerRating - 1);
      }
      break;
    case Key::PageDown:
      loadLevel((rating + 1) % kRatings, 0);
      break;
    case Key::PageUp:
      loadLevel((rating + kRatings - 1) % kRatings, 0);
      break;
    case Key::L:
      openLevels();
      break;
    case Key::Escape:
      goToMenu();
      break;
    default:
      break;
  }
}

void Frontend::playKey(const InputEvent& key) {
  const Key k = key.key;
  // Going back a second repeats while its key is held.
  if (key.repeat && k != Key::Right && k != Key::Left && k != Key::Backspace) return;
  if (playComfortKey(key)) return;
  if (const int s = skillForKey(k); s >= 0) {
    selectSkill(s + 2);
    return;
  }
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
      finishLevel();
      break;
    default:
      break;
  }
}

void Frontend::keyUp(const InputEvent& key) {
  if (isRateKey(key.key)) rateChange = 0;
  if (key.key == Key::Right && scrollDir > 0) scrollDir = 0;
  if (key.key == Key::Left && scrollDir < 0) scrollDir = 0;
}

void Frontend::trackPointer(const InputEvent& pointer) {
  touchInput = pointer.touch;
  // Saturate before converting: a NaN or huge coordinate must not overflow.
  const auto toPixel = [](float v, int limit) {
    if (!(v > 0.0f)) return 0;
    return v >= static_cast<float>(limit) ? limit : static_cast<int>(v);
  };
  mouseX = toPixel(pointer.x, kFrameWidth - 1);
  mouseY = toPixel(pointer.y, kFrameHeight - 1);
  notePointer();
}

void Frontend::pointerMoved(const InputEvent& motion) {
  trackPointer(motion);
  if (dragging && screen == Screen::Playing) {
    const int dx = mouseX - dragStartX;
    if (!dragScrolling && std::abs(dx) < kDragThreshold) return;
    dragScrolling = true;
    scrollX = std::clamp(dragStartScroll - dx / 2, 0, kMaxScroll);
  } else {
    if (game) aimCursor();
    if (screen != Screen::Playing) menuScreenPointer(mouseX, mouseY - kMenuBand);
  }
}

void Frontend::menuScreenPointer(int x, int y) {
  if (screen == Screen::Levels) {
    levelsPointer(x, y);
  } else if (screen == Screen::Replays) {
    replaysPointer(x, y);
  } else if (screen == Screen::Options) {
    optionsPointer(x, y);
  }
}

// One screen's click, which may open another.
void Frontend::menuScreenClick(int x, int y) {
  if (screen == Screen::Levels) {
    levelsClick(x, y);
  } else if (screen == Screen::Replays) {
    replaysClick(x, y);
  } else if (screen == Screen::Options) {
    optionsClick(x, y);
  }
}

void Frontend::buttonDown(const InputEvent& button) {
  const bool right = button.button == MouseButton::Right;
  if (right) preferWalkers = true;
  trackPointer(button);
  if (touchInput && screen == Screen::Playing && button.y < 320.0f) {
    dragging = true;
    dragScrolling = touchCount >= 2;
    dragStartX = mouseX;
    dragStartY = mouseY;
    dragStartScroll = scrollX;
    dragStartStep = stepCount;
    return;
  }
  switch (screen) {
    case Screen::Menu: {
      // The icon test uses the event's own coordinates, truncated but not clamped.
      const float x = std::trunc(button.x);
      const float y = std::trunc(button.y);
      if (std::fabs(x) < 1e6f && std::fabs(y) < 1e6f) menuSelect(iconAt(static_cast<int>(x), static_cast<int>(y)));
      break;
    }
    case Screen::Code:
      if (codeTimer > 0) goToMenu();
      break;
    case Screen::Help:
      turnHelpPage();
      break;
    case Screen::Preview:
      startPlaying();
      break;
    case Screen::Result:
      if (right) {
        goToMenu();
      } else if (resultButtonAt(mouseX, mouseY - kMenuBand)) {
        openReplays(Screen::Result);
      } else {
        continueFromResult();
      }
      break;
    case Screen::Playing:
      playClick(mouseX / 2, mouseY / 2, right);
      break;
    case Screen::Levels:
    case Screen::Replays:
    case Screen::Options:
      menuScreenClick(mouseX, mouseY - kMenuBand);
      break;
    case Screen::Editor:
      break;  // handleEvent gives the editor its events
  }
}

void Frontend::buttonUp(const InputEvent& button) {
  if (button.button == MouseButton::Right) preferWalkers = false;
  rateChange = 0;
  if (dragging) {
    dragging = false;
    if (!dragScrolling && screen == Screen::Playing) {
      mouseX = dragStartX;
      mouseY = dragStartY;
      preferWalkers = stepCount - dragStartStep >= kLongTouchSteps;
      playClick(dragStartX / 2, dragStartY / 2, false);
      preferWalkers = false;
    }
  }
  dragScrolling = false;
}

void Frontend::fingerDown() {
  const int before = touchCount++;
  if (before == 0) return;
  dragScrolling = true;
  if (screen == Screen::Help || screen == Screen::Preview || screen == Screen::Result || screen == Screen::Levels ||
      screen == Screen::Replays || screen == Screen::Options) {
    goToMenu();
  } else if (screen == Screen::Playing && before + 1 >= 3) {
    finishLevel();
  }
}

void Frontend::playClick(int x, int y, bool rightButton) {
  if (y <= 159) {
    if (!rightButton && (!paused || options.assignWhilePaused) && game && !feed) {
      aimCursor();
      game->assignSkill(static_cast<Skill>(skill));
    }
  } else if (x >= 208 && x <= 307 && y >= 178 && y <= 197) {
    scrollX = x < 218 ? 0 : std::min(16 * (x - 218), kMaxScroll);
  } else if (x >= 248 && y <= 175) {
    if (stepCount - lastTimeTap <= kTimeTapWindow) {
      toggleFastForward(false);
      lastTimeTap = -100;
    } else {
      lastTimeTap = stepCount;
    }
  } else if (y >= 176 && x <= 191) {
    const int button = x / 16;
    if (button <= 1) {
      if (!paused && !feed) {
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

void Frontend::selectSkill(int button) {
  if (button < 2 || button > 9) return;
  if (button - 2 != skill) audio.sfx(CueSkillSelect);
  skill = button - 2;
}

void Frontend::pressNuke() {
  if (paused || feed) return;
  if (stepCount - lastNukePress <= kNukeWindow) {
    if (game) game->nuke();
    lastNukePress = -100;
  } else {
    lastNukePress = stepCount;
  }
}

}  // namespace quib
