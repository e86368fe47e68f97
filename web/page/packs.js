// The editor's files in the page. A pack is a folder of the preference
// folder (packs/NAME), so it lives in IndexedDB with the rest of what the
// game keeps; here one is downloaded as a zip of its files, and a zip given
// to the page becomes a pack that the options screen offers. The level open
// in the editor goes out as its text file, and a text file comes in.

import { PERSIST } from './storage.js';
import { unzip, zip } from './zip.js';

export const PACKS = `${PERSIST}/pref/packs`;
const DATA_FILE = /^(main|adlib|oddtable)\.dat$|^level\d{3}\.dat$|^ground\d+o\.dat$|^vgagr\d+\.dat$|^vgaspec\d+\.dat$/i;
const NAME_CHARS = /[^A-Za-z0-9 _-]/g;
const MAX_NAME = 32;

function save(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

export class Packs {
  constructor({ module, shell }) {
    this.fs = module.FS;
    this.shell = shell;
  }

  // The level open in the editor as its text file; false outside the editor.
  downloadLevelText() {
    const level = this.shell.levelText();
    if (level) save(new Blob([level.text], { type: 'text/plain' }), level.name);
    return level !== null;
  }

  // A level text file into the editor (the game says what it thinks of it).
  async takeLevelText(file) {
    const path = '/tmp/' + file.name.replace(/[^A-Za-z0-9._-]/g, '_');
    this.fs.writeFile(path, new Uint8Array(await file.arrayBuffer()));
    this.shell.takeLevelText(path, file.name);
    this.fs.unlink(path);
  }

  exists(path) {
    return this.fs.analyzePath(path).exists;
  }

  // The packs that hold a data folder, by name.
  list() {
    if (!this.exists(PACKS)) return [];
    return this.fs
      .readdir(PACKS)
      .filter((name) => name !== '.' && name !== '..' && this.exists(`${PACKS}/${name}/main.dat`))
      .sort();
  }

  // The pack as a zip file for the browser to save.
  download(name) {
    const folder = `${PACKS}/${name}`;
    const files = this.fs
      .readdir(folder)
      .filter((file) => DATA_FILE.test(file))
      .sort()
      .map((file) => ({ name: file, data: this.fs.readFile(`${folder}/${file}`) }));
    save(zip(files), `${name}.zip`);
  }

  // A zip of a data folder's files (its folders' names ignored) as a new
  // pack named after the file; returns the name. Nothing is written unless
  // the zip holds a data folder.
  async importZip(file) {
    const entries = await unzip(new Uint8Array(await file.arrayBuffer()));
    const files = entries
      .map((entry) => ({ name: entry.name.slice(entry.name.lastIndexOf('/') + 1), data: entry.data }))
      .filter((entry) => DATA_FILE.test(entry.name));
    const has = (pattern) => files.some((entry) => pattern.test(entry.name));
    if (!has(/^main\.dat$/i) || !has(/^level000\.dat$/i)) throw new Error(`${file.name}: no data folder in it`);
    const base = file.name.replace(/\.zip$/i, '').replace(NAME_CHARS, '_').slice(0, MAX_NAME).trim() || 'PACK';
    let name = base;
    for (let n = 2; this.exists(`${PACKS}/${name}`); ++n) name = `${base.slice(0, MAX_NAME - 3)} ${n}`;
    for (const folder of [`${PERSIST}/pref`, PACKS, `${PACKS}/${name}`]) {
      if (!this.exists(folder)) this.fs.mkdir(folder);
    }
    for (const entry of files) this.fs.writeFile(`${PACKS}/${name}/${entry.name.toLowerCase()}`, entry.data);
    return name;
  }
}
