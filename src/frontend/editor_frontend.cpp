// The Frontend's side of the level editor: opening it, and handing it the
// events while it is shown.

#include "frontend/frontend.h"

namespace quib {

void Frontend::openEditor() {
  loadLevel(rating, levelNumber);
  editor.open();
}

void Frontend::reloadPack() {
  pack = LevelPack(dataDir);
  titleKnown_.fill(false);
}

void Frontend::editorEvent(const InputEvent& event) {
  using Type = InputEvent::Type;
  switch (event.type) {
    case Type::KeyDown:
      editor.keyDown(event);
      break;
    case Type::KeyUp:
      editor.released(event);
      break;
    case Type::PointerMove:
      trackPointer(event);
      editor.pointerMoved(event);
      break;
    case Type::ButtonDown:
      trackPointer(event);
      editor.buttonDown(event);
      break;
    case Type::ButtonUp:
      trackPointer(event);
      editor.released(event);
      break;
    case Type::Wheel:
      editor.wheel(event.wheel);
      break;
    case Type::PointerLeave:
      pointerInWindow = false;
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
}

}  // namespace quib
