// SPDX-License-Identifier: GPL-3.0-or-later
// The game's shell inside the wasm module, as the page calls it.

export const EventType = Object.freeze({
  KeyDown: 0,
  KeyUp: 1,
  PointerMove: 2,
  ButtonDown: 3,
  ButtonUp: 4,
  Wheel: 5,
  PointerEnter: 6,
  PointerLeave: 7,
  FingerDown: 8,
  FingerUp: 9,
  FingerCancel: 10,
  Background: 11,
  Foreground: 12,
});

export const PageCommand = Object.freeze({ None: 0, OpenFolder: 1, ToggleFullscreen: 2, FullscreenOn: 3, FullscreenOff: 4 });
export const BatchState = Object.freeze({ Off: 0, Pending: 1, Done: 2, Failed: 3 });

export const FRAME_WIDTH = 640;
export const FRAME_HEIGHT = 400;

export class Shell {
  constructor(module) {
    this.module = module;
    this.page = module._quib_create();
    this.call = (name, returns, types, ...args) => module.ccall(name, returns, ['number', ...types], [this.page, ...args]);
  }

  // `query`: the page's address from its question mark on (level, play, frames, data).
  start(query) {
    this.call('quib_start', null, ['string'], query);
  }

  frame(nowMillis) {
    this.module._quib_frame(this.page, nowMillis * 1000);
  }

  runBatch() {
    this.module._quib_run_batch(this.page);
  }

  runSteps(count) {
    this.module._quib_run_steps(this.page, count);
  }

  event(type, { key = 0, mods = 0, repeat = false, x = 0, y = 0, button = 1, touch = false, wheel = 0 } = {}) {
    return this.module._quib_event(this.page, type, key, mods, repeat ? 1 : 0, x, y, button, touch ? 1 : 0, wheel);
  }

  importFolder() {
    return this.call('quib_import_folder', 'string', []);
  }

  openFolder(folder) {
    return this.call('quib_open_folder', 'number', ['string'], folder) !== 0;
  }

  useFreeData() {
    this.module._quib_use_free_data(this.page);
  }

  watchReplay(path) {
    this.call('quib_watch_replay', null, ['string'], path);
  }

  // Two texts of a kept file (0 a progress file, 1 the replay index) merged.
  mergeKept(kind, stored, ours) {
    return this.call('quib_merge_kept', 'string', ['number', 'string', 'string'], kind, stored, ours);
  }

  // { text, name } of the level open in the editor, or null.
  levelText() {
    const text = this.call('quib_level_text', 'string', ['number'], 0);
    return text ? { text, name: this.call('quib_level_text', 'string', ['number'], 1) } : null;
  }

  // Why the game could not play the data folder at `path`, or '' when it can.
  dataFolderProblem(path) {
    return this.call('quib_data_folder_problem', 'string', ['string'], path);
  }

  takeLevelText(path, name) {
    this.call('quib_take_level_text', null, ['string', 'string'], path, name);
  }

  nextMessage() {
    const text = this.module._quib_next_message(this.page);
    return text ? this.module.UTF8ToString(text) : null;
  }

  nextWarning() {
    const text = this.module._quib_next_warning(this.page);
    return text ? this.module.UTF8ToString(text) : null;
  }

  prompt() {
    return this.call('quib_prompt', 'string', []);
  }

  batchState() {
    return this.module._quib_batch_state(this.page);
  }

  state() {
    return JSON.parse(this.call('quib_state', 'string', []));
  }

  // The frame as RGBA pixels, a view into the module's memory.
  pixels() {
    const heap = this.module.HEAPU8;
    if (this.view?.buffer !== heap.buffer) {
      const address = this.module._quib_pixels(this.page);
      this.view = new Uint8ClampedArray(heap.buffer, address, FRAME_WIDTH * FRAME_HEIGHT * 4);
    }
    return this.view;
  }

  sampleRate() {
    return this.module._quib_sample_rate(this.page);
  }

  // A copy of `count` samples of the sound driver's output, or null.
  audio(count) {
    const address = this.module._quib_audio(this.page, count);
    if (!address) return null;
    return this.module.HEAPF32.slice(address / 4, address / 4 + count);
  }

  loudSamples() {
    return this.module._quib_loud_samples(this.page);
  }

  timePlaySteps(crowd, steps) {
    return this.module._quib_time_play_steps(this.page, crowd, steps);
  }
}
