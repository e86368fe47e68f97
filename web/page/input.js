// SPDX-License-Identifier: GPL-3.0-or-later
// DOM events turned into the game's own input events, as the desktop turns
// SDL's: keys by what they are, the pointer in the 640 by 400 frame, touches
// as fingers plus the first finger's pointer.

import { EventType, FRAME_HEIGHT, FRAME_WIDTH } from './shell.js';

const NAMED_KEYS = {
  Backspace: 8, Tab: 9, Enter: 13, Escape: 27, Delete: 127,
  F1: 0x101, F2: 0x102, F3: 0x103, F4: 0x104, F5: 0x105, F6: 0x106,
  F7: 0x107, F8: 0x108, F9: 0x109, F10: 0x10a, F11: 0x10b, F12: 0x10c,
  ArrowLeft: 0x10d, ArrowRight: 0x10e, ArrowUp: 0x10f, ArrowDown: 0x110,
  PageUp: 0x111, PageDown: 0x112, Home: 0x113, End: 0x114, Insert: 0x115, Pause: 0x116,
};

// The unshifted character of the keys whose character Shift changes, by
// where they sit, as the desktop gets them; the keypad's keys are keys of
// their own there, which the game does not use.
const UNSHIFTED = {
  Minus: '-', Equal: '=', BracketLeft: '[', BracketRight: ']', Backslash: '\\', Semicolon: ';',
  Quote: "'", Backquote: '`', Comma: ',', Period: '.', Slash: '/', Space: ' ',
};

export function keyCode(event) {
  if (event.code.startsWith('Numpad')) return 0;
  if (event.key in NAMED_KEYS) return NAMED_KEYS[event.key];
  if (/^Digit[0-9]$/.test(event.code)) return event.code.charCodeAt(5);
  if (event.key.length === 1) {
    const lower = event.key.toLowerCase();
    if (lower >= 'a' && lower <= 'z') return lower.charCodeAt(0);
  }
  // A letter key of a layout without Latin letters.
  if (/^Key[A-Z]$/.test(event.code)) return event.code.toLowerCase().charCodeAt(3);
  if (event.code in UNSHIFTED) return UNSHIFTED[event.code].charCodeAt(0);
  if (event.key.length === 1 && event.key >= ' ' && event.key <= '~') return event.key.charCodeAt(0);
  return 0;
}

function mods(event) {
  return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0);
}

// Keys the browser would act on itself (scrolling, going back, reloading, its
// own help) go to the game alone; the browser keeps its Ctrl and Meta keys
// but Ctrl+R, which restarts a level, and the editor's: Ctrl+S (and with
// Shift), Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z, Ctrl+E, Ctrl+I and Ctrl with the arrows.
const GAME_CTRL_KEYS = [...[...'rszyei'].map((c) => c.charCodeAt(0)), 0x10d, 0x10e, 0x10f, 0x110];
function gameOnly(event, key) {
  if (event.metaKey) return false;
  if (event.ctrlKey) return GAME_CTRL_KEYS.includes(key);
  return key !== 0;
}

const BUTTONS = [1, 2, 3];  // DOM's main, middle and secondary buttons as the game's

// A mouse gives one wheel event per notch, of 3 lines, or of 50 to 120
// pixels depending on the system; a touchpad gives many small ones, which
// make a step per 100 pixels.
const NOTCH_PIXELS = 40;
const TOUCHPAD_STEP_PIXELS = 100;

export function attachInput({ stage, canvas, send, blocked }) {
  const framePoint = (event) => {
    const box = canvas.getBoundingClientRect();
    return {
      x: ((event.clientX - box.left) * FRAME_WIDTH) / box.width,
      y: ((event.clientY - box.top) * FRAME_HEIGHT) / box.height,
    };
  };

  window.addEventListener('keydown', (event) => {
    if (blocked(event)) return;
    const key = keyCode(event);
    if (gameOnly(event, key)) event.preventDefault();
    send(EventType.KeyDown, { key, mods: mods(event), repeat: event.repeat });
  });
  window.addEventListener('keyup', (event) => {
    if (blocked(event)) return;
    const key = keyCode(event);
    if (gameOnly(event, key)) event.preventDefault();
    send(EventType.KeyUp, { key, mods: mods(event) });
  });

  const pointer = (type, event, extra = {}) => {
    if (blocked(event)) return;
    const touch = event.pointerType === 'touch';
    send(type, { ...framePoint(event), mods: mods(event), touch, ...extra });
  };
  stage.addEventListener('pointerdown', (event) => {
    if (blocked(event)) return;
    stage.setPointerCapture(event.pointerId);
    event.preventDefault();
    if (event.pointerType === 'touch') send(EventType.FingerDown);
    if (event.pointerType !== 'touch' || event.isPrimary) {
      pointer(EventType.ButtonDown, event, { button: BUTTONS[event.button] ?? 1 });
    }
  });
  stage.addEventListener('pointermove', (event) => {
    if (event.pointerType !== 'touch' || event.isPrimary) pointer(EventType.PointerMove, event);
  });
  const release = (event, fingerType) => {
    if (blocked(event)) return;
    if (event.pointerType !== 'touch' || event.isPrimary) {
      pointer(EventType.ButtonUp, event, { button: BUTTONS[event.button] ?? 1 });
    }
    if (event.pointerType === 'touch') send(fingerType);
  };
  stage.addEventListener('pointerup', (event) => release(event, EventType.FingerUp));
  stage.addEventListener('pointercancel', (event) => release(event, EventType.FingerCancel));
  stage.addEventListener('pointerenter', (event) => pointer(EventType.PointerEnter, event));
  stage.addEventListener('pointerleave', (event) => pointer(EventType.PointerLeave, event));
  stage.addEventListener('contextmenu', (event) => event.preventDefault());

  let wheel = 0;
  stage.addEventListener(
    'wheel',
    (event) => {
      event.preventDefault();
      if (blocked(event) || !event.deltaY) return;
      if (event.deltaMode !== 0 || Math.abs(event.deltaY) >= NOTCH_PIXELS) {
        wheel = 0;
        pointer(EventType.Wheel, event, { wheel: -Math.sign(event.deltaY) });
        return;
      }
      wheel -= event.deltaY;
      if (Math.abs(wheel) < TOUCHPAD_STEP_PIXELS) return;
      pointer(EventType.Wheel, event, { wheel: Math.sign(wheel) });
      wheel = 0;
    },
    { passive: false },
  );
}
