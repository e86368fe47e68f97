// SPDX-License-Identifier: GPL-3.0-or-later
// Events reach the screen shown; the pointer's position, its buttons and the
// fingers down are kept here for all of them.

#include "frontend/frontend.h"

namespace quib {

bool Frontend::handleEvent(const InputEvent& event) {
  using Type = InputEvent::Type;
  switch (event.type) {
    case Type::KeyDown:
      unit().keyDown(event);
      break;
    case Type::PointerMove:
      trackPointer(event);
      unit().pointerMoved(event);
      break;
    case Type::ButtonDown:
      if (event.button == MouseButton::Right) preferWalkers = true;
      trackPointer(event);
      unit().buttonDown(event);
      break;
    case Type::ButtonUp:
      if (event.button == MouseButton::Right) preferWalkers = false;
      [[fallthrough]];
    case Type::KeyUp:
      // A press on one screen may be let go on another.
      for (ScreenUnit* each : units.all()) each->released(event);
      break;
    case Type::Wheel:
      unit().wheel(event.wheel);
      break;
    case Type::PointerLeave:
      pointerInWindow = false;
      break;
    case Type::FingerDown:
      if (touchCount++ > 0) unit().fingerAdded(touchCount);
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

// The shell passes pointer events only while the pointer is over the window
// (or held by a button), even where it lies beyond the frame's letterbox.
void Frontend::trackPointer(const InputEvent& pointer) {
  touchInput = pointer.touch;
  // Saturate before converting: a NaN or huge coordinate must not overflow.
  const auto toPixel = [](float v, int limit) {
    if (!(v > 0.0f)) return 0;
    return v >= static_cast<float>(limit) ? limit : static_cast<int>(v);
  };
  mouseX = toPixel(pointer.x, kFrameWidth - 1);
  mouseY = toPixel(pointer.y, kFrameHeight - 1);
  pointerInWindow = true;
}

}  // namespace quib
