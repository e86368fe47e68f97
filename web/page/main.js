// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's page: starts the game on the module, runs its clock
// on animation frames, draws its frame on the canvas and wires up the page's
// buttons. `?frames=N` (with `level=R:L`, `play`, `data=free`) is batch mode:
// N steps at once, the frame drawn, and nothing more.

import { Folders, playerText } from './folders.js';
import { Packs } from './packs.js';
import { attachInput } from './input.js';
import { BatchState, EventType, FRAME_HEIGHT, FRAME_WIDTH, PageCommand, Shell } from './shell.js';
import { Sound } from './sound.js';
import { mountPersist } from './storage.js';

const $ = (id) => document.getElementById(id);
const stage = $('stage');
const canvas = $('screen');
const context = canvas.getContext('2d', { alpha: false });

// The largest whole number of device pixels per frame pixel that fits, or a
// plain fit in a window smaller than the frame. Checked every frame: the
// window, full screen, the zoom and the bar's wrapping all change it.
function fitCanvas() {
  const ratio = window.devicePixelRatio || 1;
  const width = stage.clientWidth;
  const height = stage.clientHeight;
  const whole = Math.floor(Math.min((width * ratio) / FRAME_WIDTH, (height * ratio) / FRAME_HEIGHT));
  const scale = whole >= 1 ? whole / ratio : Math.min(width / FRAME_WIDTH, height / FRAME_HEIGHT);
  const cssWidth = `${FRAME_WIDTH * scale}px`;
  if (canvas.style.width === cssWidth) return;
  canvas.style.width = cssWidth;
  canvas.style.height = `${FRAME_HEIGHT * scale}px`;
}

function toggleFullscreen() {
  if (document.fullscreenElement) document.exitFullscreen();
  else stage.requestFullscreen?.().catch(() => {});
}

// Problems for the player, shown one box at a time, as the desktop's error box.
class MessageBox {
  constructor() {
    this.box = $('messages');
    this.text = $('message-text');
    this.queue = [];
    $('message-ok').addEventListener('click', () => this.close());
  }

  get open() {
    return !this.box.hidden;
  }

  show(message) {
    this.queue.push(message);
    if (!this.open) this.next();
  }

  next() {
    const message = this.queue.shift();
    this.box.hidden = message === undefined;
    if (message !== undefined) {
      this.text.textContent = message;
      $('message-ok').focus();
    }
  }

  close() {
    this.next();
    if (!this.open) $('message-ok').blur();
  }
}

async function main() {
  const module = await createQuibrant();
  const persist = await mountPersist(module);
  const shell = new Shell(module);
  persist.mergeWith((kind, stored, ours) => shell.mergeKept(kind, stored, ours));
  const messages = new MessageBox();
  persist.reportWith((text) => messages.show(text));
  const sound = new Sound(shell);
  const folders = new Folders({ module, shell, report: (text) => messages.show(text) });
  const packs = new Packs({ module, shell });
  const image = () => new ImageData(shell.pixels(), FRAME_WIDTH, FRAME_HEIGHT);
  const test = { frames: 0, menuAt: null };

  const showMessages = () => {
    for (let text = shell.nextMessage(); text !== null; text = shell.nextMessage()) messages.show(playerText(text));
    const prompt = shell.prompt();
    if ($('prompt').textContent === prompt) return;
    $('prompt').hidden = !prompt;
    $('prompt').textContent = prompt;
  };
  const blit = () => {
    context.putImageData(image(), 0, 0);
    ++test.frames;
  };

  fitCanvas();
  shell.start(location.search);
  for (let text = shell.nextWarning(); text !== null; text = shell.nextWarning()) console.warn(text);

  window.quibrant = {
    state: () => shell.state(),
    steps: (count) => shell.runSteps(count),
    flush: () => persist.flush(),
    audio: async () => ({ ...(await sound.stats()), loud: shell.loudSamples() }),
    timePlaySteps: (crowd, steps) => shell.timePlaySteps(crowd, steps),
    packs: () => packs.list(),
    levelText: () => shell.levelText()?.text ?? null,
    files: (folder) => (packs.exists(folder) ? module.FS.readdir(folder).filter((name) => !/^\.\.?$/.test(name)).sort() : []),
    test,
  };

  if (shell.batchState() !== BatchState.Off) {
    shell.runBatch();
    blit();
    showMessages();
    document.documentElement.dataset.batch = shell.batchState() === BatchState.Done ? 'done' : 'failed';
    return;
  }

  const openFolder = () => {
    const pick = window.showDirectoryPicker ? folders.pickFolder() : Promise.resolve($('folder-input').click());
    pick.catch((error) => error.name !== 'AbortError' && messages.show(String(error.message || error)));
  };
  const send = (type, event) => {
    if ([EventType.KeyDown, EventType.ButtonDown, EventType.ButtonUp].includes(type)) sound.wake();
    const command = shell.event(type, event);
    if (command === PageCommand.OpenFolder) openFolder();
    if (command === PageCommand.ToggleFullscreen) toggleFullscreen();
    if (command === PageCommand.FullscreenOn && !document.fullscreenElement) toggleFullscreen();
    if (command === PageCommand.FullscreenOff && document.fullscreenElement) toggleFullscreen();
    showMessages();
  };
  attachInput({
    stage,
    canvas,
    send,
    blocked: (event) => messages.open || event.target.closest?.('#bar'),
  });
  window.addEventListener(
    'keydown',
    (event) => {
      if (!messages.open || !['Enter', 'Escape', ' '].includes(event.key)) return;
      event.preventDefault();
      event.stopImmediatePropagation();
      messages.close();
    },
    { capture: true },
  );

  document.addEventListener('visibilitychange', () => {
    if (document.hidden) {
      shell.event(EventType.Background);
      sound.suspend();
      persist.flush();
    } else {
      shell.event(EventType.Foreground);
      sound.resume();
    }
  });
  window.addEventListener('pagehide', () => persist.flush());

  const barButton = (id, action) =>
    $(id).addEventListener('click', (event) => {
      event.currentTarget.blur();
      sound.wake();
      action();
    });
  const afterImport = (work) =>
    work.catch((error) => messages.show(String(error.message || error))).finally(showMessages);
  barButton('open-folder', openFolder);
  barButton('choose-files', () => $('files-input').click());
  barButton('free-data', () => {
    shell.useFreeData();
    showMessages();
  });
  barButton('watch-replay', () => $('replay-input').click());
  barButton('fullscreen', toggleFullscreen);
  barButton('replays', () => {
    const list = $('replay-list');
    list.replaceChildren(
      ...folders.replays().map((path) => {
        const button = document.createElement('button');
        button.textContent = path.slice(path.lastIndexOf('/') + 1);
        button.addEventListener('click', () => {
          button.blur();
          folders.download(path);
          list.hidden = true;
        });
        return button;
      }),
    );
    if (!list.children.length) list.textContent = 'No replay yet: play a level first.';
    list.hidden = !list.hidden;
  });
  // The packs menu: each pack to download, a zip to add as a pack, and the
  // level being edited out as its text file or a text file in.
  barButton('packs', () => {
    const list = $('pack-list');
    const command = (text, action) => {
      const button = document.createElement('button');
      button.textContent = text;
      button.addEventListener('click', () => {
        button.blur();
        list.hidden = true;
        action();
      });
      return button;
    };
    const level = shell.levelText();
    const names = packs.list();
    list.replaceChildren(
      ...names.map((name) => command(`Download ${name}.zip`, () => packs.download(name))),
      ...(names.length ? [] : ['No pack yet: Ctrl+S in the editor makes one.']),
      command('Add a pack from a zip', () => $('pack-input').click()),
      ...(level ? [command(`Download this level as ${level.name}`, () => packs.downloadLevelText())] : []),
      command('Open a level text in the editor', () => $('text-input').click()),
    );
    list.hidden = !list.hidden;
  });
  // A pack added is one more for the options screen to offer.
  const importPack = (file) =>
    packs.importZip(file).then(({ name, left }) => {
      persist.flush();
      const others = left.length ? ` (${left.length} other file${left.length > 1 ? 's' : ''} of the zip left out: ${left.slice(0, 5).join(', ')}${left.length > 5 ? ', ...' : ''})` : '';
      messages.show(`The pack ${name} is added: the options screen plays it${others}.`);
    });
  document.addEventListener('pointerdown', (event) => {
    if (!event.target.closest('.menu')) {
      $('replay-list').hidden = true;
      $('pack-list').hidden = true;
    }
  });
  const onFiles = (id, take) =>
    $(id).addEventListener('change', (event) => {
      const input = event.currentTarget;
      if (input.files.length) afterImport(take(input.files));
      input.value = '';
    });
  onFiles('folder-input', (files) => folders.importFolderInput(files));
  onFiles('files-input', (files) => folders.importFiles([...files]));
  onFiles('replay-input', (files) => folders.watchReplay(files[0]));
  onFiles('pack-input', (files) => importPack(files[0]));
  onFiles('text-input', (files) => packs.takeLevelText(files[0]));
  // A drop anywhere on the page is for the game: the browser would leave the
  // page to show the file.
  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    stage.classList.add('dropping');
  });
  // The frame is lit while a drag is anywhere over the page.
  document.addEventListener('dragleave', (event) => {
    if (!event.relatedTarget) stage.classList.remove('dropping');
  });
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    stage.classList.remove('dropping');
    const dropped = [...event.dataTransfer.files];
    const zipped = dropped.filter((file) => /\.zip$/i.test(file.name));
    const texts = dropped.filter((file) => /\.txt$/i.test(file.name));
    if (zipped.length) zipped.forEach((file) => afterImport(importPack(file)));  // each says how it went
    else if (texts.length) afterImport(packs.takeLevelText(texts[0]));
    else afterImport(folders.importDrop(event.dataTransfer));
  });

  const frame = (time) => {
    fitCanvas();
    shell.frame(time);
    blit();
    sound.pump();
    showMessages();
    if (test.menuAt === null && shell.state().running) test.menuAt = performance.now();
    requestAnimationFrame(frame);
  };
  showMessages();
  requestAnimationFrame(frame);
}

main().catch((error) => {
  console.error('Quibrant could not start:', error);
  $('prompt').hidden = false;
  $('prompt').textContent = 'Quibrant could not start in this browser.';
});
