// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sdl_input.h"

#include <SDL3/SDL_keycode.h>
#include <SDL3/SDL_mouse.h>
#include <SDL3/SDL_touch.h>

namespace quib {

namespace {

// Translates SDL events into the frontend's own, holding no state between calls. inputFromSdl
// picks a case by event type, sends key codes through keyFromSdl and mouse events through pointer,
// and passes the rest on as a bare type or drops them. Key codes take one of two routes: printable
// ones are cast straight across, the others are looked up in a table.
struct NamedKey {
  SDL_Keycode sdl;
  Key key;
};

// clang-format off
constexpr NamedKey kNamedKeys[] = {
    {SDLK_F1, Key::F1},         {SDLK_F2, Key::F2},           {SDLK_F3, Key::F3},     {SDLK_F4, Key::F4},
    {SDLK_F5, Key::F5},         {SDLK_F6, Key::F6},           {SDLK_F7, Key::F7},     {SDLK_F8, Key::F8},
    {SDLK_F9, Key::F9},         {SDLK_F10, Key::F10},         {SDLK_F11, Key::F11},   {SDLK_F12, Key::F12},
    {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},     {SDLK_UP, Key::Up},     {SDLK_DOWN, Key::Down},
    {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_HOME, Key::Home}, {SDLK_END, Key::End},
    {SDLK_INSERT, Key::Insert}, {SDLK_PAUSE, Key::Pause},
};
// clang-format on

bool printable(SDL_Keycode key) {
  // Capital letters are left out because SDL reports a letter key by its lower-case code: the A
  // key arrives as 97, never 65.
  return key == SDLK_BACKSPACE || key == SDLK_TAB || key == SDLK_RETURN || key == SDLK_ESCAPE || key == SDLK_DELETE ||
         (key >= SDLK_SPACE && key <= SDLK_TILDE && !(key >= 'A' && key <= 'Z'));
}

// SDL's masks cover the left and right keys together, so either one sets the bit; lock keys and
// the rest are dropped.
uint8_t modsFromSdl(SDL_Keymod mod) {
  uint8_t mods = 0;
  if (mod & SDL_KMOD_SHIFT) mods |= kModShift;
  if (mod & SDL_KMOD_CTRL) mods |= kModCtrl;
  if (mod & SDL_KMOD_ALT) mods |= kModAlt;
  return mods;
}

// Extra side buttons fall to the default and count as left.
MouseButton buttonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      return MouseButton::Left;
  }
}

// SDL marks mouse events it makes from touches with a special mouse id, which becomes the last
// argument. Moves and the wheel have no button, so they carry the default.
InputEvent pointer(InputEvent::Type type, SDL_MouseID which, float x, float y, Uint8 button = SDL_BUTTON_LEFT) {
  return pointerEvent(type, x, y, buttonFromSdl(button), which == SDL_TOUCH_MOUSEID);
}

}  // namespace

Key keyFromSdl(SDL_Keycode key) {
  // SDL's codes of printable keys are their unshifted characters, as ours are.
  if (printable(key)) return static_cast<Key>(key);
  for (const NamedKey& k : kNamedKeys)
    if (k.sdl == key) return k.key;
  return Key::None;
}

std::optional<InputEvent> inputFromSdl(const SDL_Event& event) {
  using Type = InputEvent::Type;
  switch (event.type) {
    case SDL_EVENT_KEY_DOWN:
    case SDL_EVENT_KEY_UP:
      return keyEvent(event.type == SDL_EVENT_KEY_DOWN ? Type::KeyDown : Type::KeyUp, keyFromSdl(event.key.key),
                      modsFromSdl(event.key.mod), event.key.repeat);
    case SDL_EVENT_MOUSE_MOTION:
      return pointer(Type::PointerMove, event.motion.which, event.motion.x, event.motion.y);
    case SDL_EVENT_MOUSE_BUTTON_DOWN:
    case SDL_EVENT_MOUSE_BUTTON_UP:
      return pointer(event.type == SDL_EVENT_MOUSE_BUTTON_DOWN ? Type::ButtonDown : Type::ButtonUp, event.button.which,
                     event.button.x, event.button.y, event.button.button);
    case SDL_EVENT_MOUSE_WHEEL: {
      // A wheel event keeps the pointer position in its own fields, apart from the scroll amounts.
      InputEvent e = pointer(Type::Wheel, event.wheel.which, event.wheel.mouse_x, event.wheel.mouse_y);
      // A flipped wheel reports opposite signs, so a y of -1 becomes 1 here; sideways scrolling is
      // not passed on.
      e.wheel = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      return e;
    }
    case SDL_EVENT_WINDOW_MOUSE_ENTER:
      return plainEvent(Type::PointerEnter);
    case SDL_EVENT_WINDOW_MOUSE_LEAVE:
      return plainEvent(Type::PointerLeave);
    // Finger events pass on no position or finger id.
    case SDL_EVENT_FINGER_DOWN:
      return plainEvent(Type::FingerDown);
    case SDL_EVENT_FINGER_UP:
      return plainEvent(Type::FingerUp);
    case SDL_EVENT_FINGER_CANCELED:
      return plainEvent(Type::FingerCancel);
    // Both stages map to the same event, so one switch away can deliver Background twice.
    case SDL_EVENT_WILL_ENTER_BACKGROUND:
    case SDL_EVENT_DID_ENTER_BACKGROUND:
      return plainEvent(Type::Background);
    case SDL_EVENT_DID_ENTER_FOREGROUND:
      return plainEvent(Type::Foreground);
    default:
      return std::nullopt;
  }
}

std::optional<std::string> droppedPath(const SDL_Event& event) {
  // The text is copied into a string, so the result does not depend on the event's memory.
  if (event.type != SDL_EVENT_DROP_FILE || !event.drop.data) return std::nullopt;
  return std::string(event.drop.data);
}

}  // namespace quib
