// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own data folder, however the browser hands it over: a folder
// picker, a folder input, a multiple-file input or a drop. Only the game's
// data files are copied, into the folder the shell names; no file leaves the
// browser.

import { PERSIST } from './storage.js';

const DATA_FILE = /^(main|adlib|oddtable)\.dat$|^level\d{3}\.dat$|^ground\d+o\.dat$|^vgagr\d+\.dat$|^vgaspec\d+\.dat$/i;
const MAX_FILE_BYTES = 64 * 1024 * 1024;  // as the game's own limit
const REPLAY = /\.lrp$/i;

// The game's messages name files by the page's own folders (the copy of the
// player's folder, the free data set, the preference folder): the player
// knows them by their names alone.
const INTERNAL_PATH = /(?:\/persist|\/free|\/tmp)\/(?:[^\s/:,()]+\/)*/g;

export function playerText(text) {
  return text.replace(INTERNAL_PATH, '');
}

export class Folders {
  constructor({ module, shell, report }) {
    this.fs = module.FS;
    this.shell = shell;
    this.report = report;
  }

  // Files given together (File objects); false when none was a data file.
  async importFiles(files) {
    const folder = this.shell.importFolder();
    for (const file of files) {
      if (!DATA_FILE.test(file.name)) continue;
      if (file.size > MAX_FILE_BYTES) {
        this.report(`${file.name}: file too large`);
        continue;
      }
      this.fs.writeFile(`${folder}/${file.name}`, new Uint8Array(await file.arrayBuffer()));
    }
    return this.shell.openFolder(folder);
  }

  // The browser's folder picker, where it has one.
  async pickFolder() {
    const folder = await window.showDirectoryPicker({ id: 'quibrant-data', mode: 'read' });
    const files = [];
    for await (const entry of folder.values()) {
      if (entry.kind === 'file') files.push(await entry.getFile());
    }
    return this.importFiles(files);
  }

  // A folder input's files: those directly inside the chosen folder.
  importFolderInput(fileList) {
    const files = [...fileList].filter((file) => (file.webkitRelativePath || file.name).split('/').length <= 2);
    return this.importFiles(files);
  }

  // A drop: a folder, the folder's files, or a replay to watch.
  async importDrop(dataTransfer) {
    const entries = [...dataTransfer.items].map((item) => item.webkitGetAsEntry?.()).filter(Boolean);
    const folder = entries.find((entry) => entry.isDirectory);
    const files = folder ? await filesOfFolder(folder) : [...dataTransfer.files];
    if (files.length && files.every((file) => REPLAY.test(file.name))) return this.watchReplay(files[0]);
    return this.importFiles(files);
  }

  // Looked at by its size before it is read: a huge file is refused whole.
  async watchReplay(file) {
    if (file.size > MAX_FILE_BYTES) {
      this.report(`${file.name}: file too large`);
      return;
    }
    // Under its own name, so that a message about it names the player's file.
    const name = /^[^/\0]+$/.test(file.name) && file.name !== '.' && file.name !== '..' ? file.name : 'replay.lrp';
    const path = '/tmp/' + name;
    this.fs.writeFile(path, new Uint8Array(await file.arrayBuffer()));
    this.shell.watchReplay(path);
    this.fs.unlink(path);
  }

  // Every replay the preference folder holds, last.lrp first.
  replays() {
    const found = [];
    const walk = (folder) => {
      for (const name of this.fs.readdir(folder)) {
        if (name === '.' || name === '..') continue;
        const path = `${folder}/${name}`;
        if (this.fs.isDir(this.fs.stat(path).mode)) walk(path);
        else if (REPLAY.test(name)) found.push(path);
      }
    };
    walk(`${PERSIST}/pref`);
    const last = `${PERSIST}/pref/last.lrp`;
    return found.sort((a, b) => (b === last) - (a === last) || a.localeCompare(b));
  }

  // A replay as a file for the browser to save.
  download(path) {
    const blob = new Blob([this.fs.readFile(path)], { type: 'text/plain' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = path.slice(path.lastIndexOf('/') + 1);
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }
}

function filesOfFolder(directory) {
  return new Promise((resolve, reject) => {
    const reader = directory.createReader();
    const entries = [];
    const readMore = () =>
      reader.readEntries((batch) => {
        if (!batch.length) {
          const files = entries.filter((entry) => entry.isFile);
          Promise.all(files.map((entry) => new Promise((ok, fail) => entry.file(ok, fail)))).then(resolve, reject);
          return;
        }
        entries.push(...batch);
        readMore();
      }, reject);
    readMore();
  });
}
