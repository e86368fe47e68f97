// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The frontend's own input: what a platform shell (SDL on the desktop, DOM
// events in the browser) turns its events into before handing them on.

#include <cstdint>

namespace quib {

// Keys by what they are, not by where they sit; the page's script mirrors
// these numbers (web/page/input.js), so each is written out. Printable keys carry their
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
  Num1 = '1',
  Num2 = '2',
  Num3 = '3',
  Num4 = '4',
  Num5 = '5',
  Num6 = '6',
  Num7 = '7',
  Num8 = '8',
  Num9 = '9',
  Equals = '=',
  Grave = '`',
  A = 'a',
  B = 'b',
  C = 'c',
  D = 'd',
  E = 'e',
  F = 'f',
  G = 'g',
  H = 'h',
  I = 'i',
  J = 'j',
  K = 'k',
  L = 'l',
  M = 'm',
  N = 'n',
  O = 'o',
  P = 'p',
  Q = 'q',
  R = 'r',
  S = 's',
  T = 't',
  U = 'u',
  V = 'v',
  W = 'w',
  X = 'x',
  Y = 'y',
  Z = 'z',
  Delete = 127,
  F1 = 0x101,
  F2 = 0x102,
  F3 = 0x103,
  F4 = 0x104,
  F5 = 0x105,
  F6 = 0x106,
  F7 = 0x107,
  F8 = 0x108,
  F9 = 0x109,
  F10 = 0x10a,
  F11 = 0x10b,
  F12 = 0x10c,
  Left = 0x10d,
  Right = 0x10e,
  Up = 0x10f,
  Down = 0x110,
  PageUp = 0x111,
  PageDown = 0x112,
  Home = 0x113,
  End = 0x114,
  Insert = 0x115,
  Pause = 0x116,
};

// Modifier keys held with a key or pointer event.
enum KeyMods : uint8_t {
  kModShift = 1,
  kModCtrl = 2,
  kModAlt = 4,
};

enum class MouseButton : uint8_t { Left = 1, Middle = 2, Right = 3 };

struct InputEvent {
  // Mirrored by the page's script (web/page/shell.js).
  enum class Type : uint8_t {
    KeyDown = 0,
    KeyUp = 1,
    PointerMove = 2,
    ButtonDown = 3,
    ButtonUp = 4,
    Wheel = 5,         // `wheel`: positive away from the player
    PointerEnter = 6,  // the pointer came over the window
    PointerLeave = 7,  // the pointer left the window
    FingerDown = 8,
    FingerUp = 9,
    FingerCancel = 10,
    Background = 11,  // the application went to the background
    Foreground = 12,  // and came back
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
