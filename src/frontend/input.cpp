#include <SDL3/SDL_keycode.h>
#include <SDL3/SDL_mouse.h>
#include <SDL3/SDL_touch.h>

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
// The menu icons in command order, in the 640 by 400 space.
constexpr std::array<IconArea, 6> kIcons{{
    {68, 187, 145, 205},
    {196, 315, 145, 205},
    {324, 443, 145, 205},
    {452, 571, 145, 205},
    {196, 315, 222, 282},
    {324, 443, 222, 282},
}};

int iconAt(int x, int y) {
  for (size_t i = 0; i < kIcons.size(); ++i) {
    const IconArea& a = kIcons[i];
    if (x >= a.left && x <= a.right && y >= a.top && y <= a.bottom) return static_cast<int>(i);
  }
  return -1;
}

// The skill keys: 1..8 and F3..F10, skill 0 to 7.
int skillForKey(SDL_Keycode key) {
  if (key >= SDLK_1 && key <= SDLK_8) return static_cast<int>(key - SDLK_1);
  if (key >= SDLK_F3 && key <= SDLK_F10) return static_cast<int>(key - SDLK_F3);
  return -1;
}

bool isRateKey(SDL_Keycode key) {
  return key == SDLK_PLUS || key == SDLK_MINUS || key == SDLK_EQUALS || key == SDLK_F1 || key == SDLK_F2;
}

}  // namespace

bool Frontend::handleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_EVENT_KEY_DOWN:
      keyDown(event.key);
      break;
    case SDL_EVENT_KEY_UP:
      keyUp(event.key);
      break;
    case SDL_EVENT_MOUSE_MOTION:
      pointerMoved(event.motion);
      break;
    case SDL_EVENT_MOUSE_BUTTON_DOWN:
      buttonDown(event.button);
      break;
    case SDL_EVENT_MOUSE_BUTTON_UP:
      buttonUp(event.button);
      break;
    case SDL_EVENT_FINGER_DOWN:
      fingerDown();
      break;
    case SDL_EVENT_FINGER_UP:
    case SDL_EVENT_FINGER_CANCELED:
      touchCount = touchCount >= 2 ? touchCount - 1 : 0;
      break;
    default:
      break;
  }
  return !quitRequested;
}

void Frontend::keyDown(const SDL_KeyboardEvent& key) {
  switch (screen) {
    case Screen::Menu:
      menuKey(key.key);
      break;
    case Screen::Code:
      codeKey(key.key);
      break;
    case Screen::Help:
      goToMenu();
      break;
    case Screen::Preview:
      previewKey(key.key);
      break;
    case Screen::Playing:
      playKey(key);
      break;
    case Screen::Result:
      if (key.key == SDLK_ESCAPE) goToMenu();
      break;
  }
}

void Frontend::changeRating(int delta) {
  const int target = rating + delta;
  if (target < 0 || target >= kRatings) return;
  rating = target;
  levelNumber = 0;
}

void Frontend::menuKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_SPACE:
    case SDLK_F1:
      menuSelect(0);
      break;
    case SDLK_F2:
      menuSelect(1);
      break;
    case SDLK_F3:
      cycleSound();
      break;
    case SDLK_F4:
      screen = Screen::Help;
      break;
    case SDLK_DOWN:
    case SDLK_MINUS:
      changeRating(-1);
      break;
    case SDLK_UP:
    case SDLK_GRAVE:
      changeRating(+1);
      break;
    case SDLK_ESCAPE:
      quitRequested = true;
      break;
    default:
      break;
  }
}

void Frontend::codeKey(SDL_Keycode key) {
  if (codeTimer > 0) {
    goToMenu();
  } else if (key == SDLK_BACKSPACE) {
    if (!typedCode.empty()) typedCode.pop_back();
  } else if (key == SDLK_ESCAPE) {
    goToMenu();
  } else if (key >= SDLK_A && key <= SDLK_Z) {
    if (typedCode.size() <= 9) typedCode += static_cast<char>('A' + (key - SDLK_A));
  } else if (key == SDLK_RETURN && typedCode.size() == 10) {
    checkCode();
  }
}

void Frontend::previewKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_SPACE:
      startPlaying();
      break;
    case SDLK_RIGHT:
    case SDLK_DOWN:
      if (levelNumber < kLevelsPerRating - 1) {
        loadLevel(rating, levelNumber + 1);
      } else {
        loadLevel((rating + 1) % kRatings, 0);
      }
      break;
    case SDLK_LEFT:
    case SDLK_UP:
      if (levelNumber > 0) {
        loadLevel(rating, levelNumber - 1);
      } else {
        loadLevel((rating + kRatings - 1) % kRatings, kLevelsPerRating - 1);
      }
      break;
    case SDLK_PAGEDOWN:
      loadLevel((rating + 1) % kRatings, 0);
      break;
    case SDLK_PAGEUP:
      loadLevel((rating + kRatings - 1) % kRatings, 0);
      break;
    case SDLK_ESCAPE:
      goToMenu();
      break;
    default:
      break;
  }
}

void Frontend::playKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode k = key.key;
  if (key.repeat && k != SDLK_RIGHT && k != SDLK_LEFT) return;
  if (const int s = skillForKey(k); s >= 0) {
    selectSkill(s + 2);
    return;
  }
  switch (k) {
    case SDLK_F1:
    case SDLK_MINUS:
      rateChange = -1;
      rateFromKeys = true;
      break;
    case SDLK_F2:
    case SDLK_PLUS:
    case SDLK_EQUALS:
      rateChange = +1;
      rateFromKeys = true;
      break;
    case SDLK_P:
    case SDLK_F11:
    case SDLK_PAUSE:
      paused = !paused;
      break;
    case SDLK_F:
      fastForward = !fastForward;
      break;
    case SDLK_F12:
      pressNuke();
      break;
    case SDLK_M:
      if (audio.musicEnabled) audio.stop();
      audio.musicEnabled = !audio.musicEnabled;
      break;
    case SDLK_X:
      audio.sfxEnabled = !audio.sfxEnabled;
      break;
    case SDLK_RIGHT:
      scrollDir = +1;
      break;
    case SDLK_LEFT:
      scrollDir = -1;
      break;
    case SDLK_ESCAPE:
      finishLevel();
      break;
    default:
      break;
  }
}

void Frontend::keyUp(const SDL_KeyboardEvent& key) {
  if (isRateKey(key.key)) rateChange = 0;
  if (key.key == SDLK_RIGHT && scrollDir > 0) scrollDir = 0;
  if (key.key == SDLK_LEFT && scrollDir < 0) scrollDir = 0;
}

void Frontend::trackPointer(SDL_MouseID which, float x, float y) {
  touchInput = which == SDL_TOUCH_MOUSEID;
  // Saturate before converting: a NaN or huge coordinate must not overflow.
  const auto toPixel = [](float v, int limit) {
    if (!(v > 0.0f)) return 0;
    return v >= static_cast<float>(limit) ? limit : static_cast<int>(v);
  };
  mouseX = toPixel(x, kFrameWidth - 1);
  mouseY = toPixel(y, kFrameHeight - 1);
}

void Frontend::pointerMoved(const SDL_MouseMotionEvent& motion) {
  trackPointer(motion.which, motion.x, motion.y);
  if (dragging && screen == Screen::Playing) {
    const int dx = mouseX - dragStartX;
    if (!dragScrolling && std::abs(dx) < kDragThreshold) return;
    dragScrolling = true;
    scrollX = std::clamp(dragStartScroll - dx / 2, 0, kMaxScroll);
  } else if (game) {
    aimCursor();
  }
}

void Frontend::buttonDown(const SDL_MouseButtonEvent& button) {
  const bool right = button.button == SDL_BUTTON_RIGHT;
  if (right) preferWalkers = true;
  trackPointer(button.which, button.x, button.y);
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
      goToMenu();
      break;
    case Screen::Preview:
      startPlaying();
      break;
    case Screen::Result:
      if (right) {
        goToMenu();
      } else {
        continueFromResult();
      }
      break;
    case Screen::Playing:
      playClick(mouseX / 2, mouseY / 2, right);
      break;
  }
}

void Frontend::buttonUp(const SDL_MouseButtonEvent& button) {
  if (button.button == SDL_BUTTON_RIGHT) preferWalkers = false;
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
  if (screen == Screen::Help || screen == Screen::Preview || screen == Screen::Result) {
    goToMenu();
  } else if (screen == Screen::Playing && before + 1 >= 3) {
    finishLevel();
  }
}

void Frontend::playClick(int x, int y, bool rightButton) {
  if (y <= 159) {
    if (!rightButton && !paused && game && !feed) {
      aimCursor();
      game->assignSkill(static_cast<Skill>(skill));
    }
  } else if (x >= 208 && x <= 307 && y >= 178 && y <= 197) {
    scrollX = x < 218 ? 0 : std::min(16 * (x - 218), kMaxScroll);
  } else if (x >= 248 && y <= 175) {
    if (stepCount - lastTimeTap <= kTimeTapWindow) {
      fastForward = !fastForward;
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
