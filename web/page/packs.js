// The editor's packs in the page. A pack is a folder of the preference
// folder (packs/NAME), so it lives in IndexedDB with the rest of what the
// game keeps; here one is downloaded as a zip of its files, and a zip given
// to the page becomes a pack that the options screen offers.

import { PERSIST } from './storage.js';
import { unzip, zip } from './zip.js';

export const PACKS = `${PERSIST}/pref/packs`;
const DATA_FILE = /^(main|adlib|oddtable)\.dat$|^level\d{3}\.dat$|^ground\d+o\.dat$|^vgagr\d+\.dat$|^vgaspec\d+\.dat$/i;
const NAME_CHARS = /[^A-Za-z0-9 _-]/g;
const MAX_NAME = 32;

export class Packs {
  constructor({ module }) {
    this.fs = module.FS;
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
    const link = document.createElement('a');
    link.href = URL.createObjectURL(zip(files));
    link.download = `${name}.zip`;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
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
