#pragma once

// The frontend's own input: what a platform shell (SDL on the desktop, DOM
// events in the browser) turns its events into before handing them on.

#include <cstdint>

namespace quib {

// Keys by what they are, not by where they sit. Printable keys carry their
// unshifted character (letters in lower case); the rest lie above 0x100.
enum class Key : int32_t {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = ' ',
  Plus = '+',
  Comma = ',',
  Minus = '-',
  Period = '.',
  Num0 = '0',
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  Equals = '=',
  Grave = '`',
  A = 'a',
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Delete = 127,
  F1 = 0x101,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Left,
  Right,
  Up,
  Down,
  PageUp,
  PageDown,
  Home,
  End,
  Insert,
  Pause,
};

// Modifier keys held with a key or pointer event.
enum KeyMods : uint8_t {
  kModShift = 1,
  kModCtrl = 2,
  kModAlt = 4,
};

enum class MouseButton : uint8_t { Left = 1, Middle = 2, Right = 3 };

struct InputEvent {
  enum class Type : uint8_t {
    KeyDown,
    KeyUp,
    PointerMove,
    ButtonDown,
    ButtonUp,
    Wheel,         // `wheel`: positive away from the player
    PointerEnter,  // the pointer came over the window
    PointerLeave,  // the pointer left the window
    FingerDown,
    FingerUp,
    FingerCancel,
    Background,  // the application went to the background
    Foreground,  // and came back
  };

  Type type = Type::KeyDown;
  Key key = Key::None;
  uint8_t mods = 0;     // KeyMods
  bool repeat = false;  // an automatic repeat of a held key
  // Pointer position in the 640 by 400 frame; may lie outside it.
  float x = 0.0f;
  float y = 0.0f;
  MouseButton button = MouseButton::Left;
  bool touch = false;  // the pointer event was made from a touch
  float wheel = 0.0f;
};

inline InputEvent keyEvent(InputEvent::Type type, Key key, uint8_t mods = 0, bool repeat = false) {
  InputEvent e;
  e.type = type;
  e.key = key;
  e.mods = mods;
  e.repeat = repeat;
  return e;
}

inline InputEvent pointerEvent(InputEvent::Type type, float x, float y, MouseButton button = MouseButton::Left,
                               bool touch = false) {
  InputEvent e;
  e.type = type;
  e.x = x;
  e.y = y;
  e.button = button;
  e.touch = touch;
  return e;
}

inline InputEvent plainEvent(InputEvent::Type type) {
  InputEvent e;
  e.type = type;
  return e;
}

}  // namespace quib
