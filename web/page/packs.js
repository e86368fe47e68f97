// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's files in the page. A pack is a folder of the preference
// folder (packs/NAME), so it lives in IndexedDB with the rest of what the
// game keeps; here one is downloaded as a zip of its files, and a zip given
// to the page becomes a pack that the options screen offers. The level open
// in the editor goes out as its text file, and a text file comes in.

import { PERSIST } from './storage.js';
import { readEntry, zip, zipEntries } from './zip.js';

export const PACKS = `${PERSIST}/pref/packs`;
const DATA_FILE = /^(main|adlib|oddtable)\.dat$|^level\d{3}\.dat$|^ground\d+o\.dat$|^vgagr\d+\.dat$|^vgaspec\d+\.dat$/i;
const NAME_CHARS = /[^A-Za-z0-9 _-]/g;
const MAX_NAME = 32;
// A data folder is some 30 files of at most a few hundred kilobytes: these
// leave room for any, and refuse what would only fill the memory.
export const LIMITS = { zip: 64 << 20, entries: 1000, size: 8 << 20, total: 32 << 20, text: 1 << 20 };
// Each import unpacks into a folder of its own: zips dropped together overlap.
const STAGING = '/tmp/pack-import';

// An entry name that could reach outside the folder it is unpacked into
// (an absolute path, a drive, a "..", a backslash or a control character).
function unsafeName(name) {
  return /^[/\\]|^[A-Za-z]:|\\|[\u0000-\u001f]/.test(name) || name.split('/').includes('..');
}

// "Shared levels" from "Shared levels.zip": the characters a pack's name may
// hold, and a number after it when a pack has that name (in any case) already.
function packName(fileName, taken) {
  const base = fileName.replace(/\.zip$/i, '').replace(NAME_CHARS, '_').slice(0, MAX_NAME).trim() || 'PACK';
  const free = (name) => !taken.some((other) => other.toLowerCase() === name.toLowerCase());
  let name = base;
  for (let n = 2; !free(name); ++n) name = `${base.slice(0, MAX_NAME - 4).trim()} ${n}`;
  return name;
}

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
    this.imports = 0;
  }

  // The level open in the editor as its text file; false outside the editor.
  downloadLevelText() {
    const level = this.shell.levelText();
    if (level) save(new Blob([level.text], { type: 'text/plain' }), level.name);
    return level !== null;
  }

  // A level text file into the editor (the game says what it thinks of it).
  async takeLevelText(file) {
    if (file.size > LIMITS.text) throw new Error(`${file.name}: larger than a level text can be; nothing was taken.`);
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

  // A zip of a data folder's files (its folders' names ignored, other files
  // left out) as a new pack named after the zip: { name, left } with the
  // names of the files left out. Throws with the zip's name and the reason
  // when it is too large, is damaged, names a place outside the pack, holds
  // a file twice or is no data folder the game plays; nothing is kept then.
  async importZip(file) {
    const refuse = (why) => new Error(`${file.name}: ${why}; no pack was added.`);
    if (file.size > LIMITS.zip) throw refuse(`larger than ${LIMITS.zip >> 20} MB`);
    const bytes = new Uint8Array(await file.arrayBuffer());
    let entries;
    try {
      entries = zipEntries(bytes, LIMITS).filter((entry) => !entry.name.endsWith('/'));
    } catch (error) {
      throw refuse(error.message);
    }
    const unsafe = entries.find((entry) => unsafeName(entry.name));
    if (unsafe) throw refuse(`its entry "${unsafe.name}" names a place outside the pack`);
    const files = new Map();
    const left = [];
    for (const entry of entries) {
      const name = entry.name.slice(entry.name.lastIndexOf('/') + 1).toLowerCase();
      if (!DATA_FILE.test(name)) left.push(entry.name);
      else if (entry.size > LIMITS.size) throw refuse(`${entry.name}: larger than ${LIMITS.size >> 20} MB`);
      else if (files.has(name)) throw refuse(`it holds ${name} twice (${files.get(name).name}, ${entry.name})`);
      else files.set(name, entry);
    }
    if (!files.has('main.dat') || !files.has('level000.dat')) throw refuse('no data folder in it (main.dat, level000.dat, ...)');
    const total = [...files.values()].reduce((sum, entry) => sum + entry.size, 0);
    if (total > LIMITS.total) throw refuse(`its data files unpack to more than ${LIMITS.total >> 20} MB`);

    // Unpacked apart and played by the game's own loaders before it is a pack.
    const staging = `${STAGING}-${++this.imports}`;
    this.removeFolder(staging);
    this.fs.mkdirTree(staging);
    try {
      for (const [name, entry] of files) {
        let data;
        try {
          data = await readEntry(bytes, entry);
        } catch (error) {
          throw refuse(error.message);
        }
        this.fs.writeFile(`${staging}/${name}`, data);
      }
      const problem = this.shell.dataFolderProblem(staging);
      if (problem) throw refuse(`the game cannot play it: ${problem}`);
      const name = packName(file.name, this.exists(PACKS) ? this.fs.readdir(PACKS) : []);
      this.fs.mkdirTree(`${PACKS}/${name}`);
      for (const entry of files.keys()) this.fs.writeFile(`${PACKS}/${name}/${entry}`, this.fs.readFile(`${staging}/${entry}`));
      return { name, left };
    } finally {
      this.removeFolder(staging);
    }
  }

  removeFolder(folder) {
    if (!this.exists(folder)) return;
    for (const name of this.fs.readdir(folder)) {
      if (name !== '.' && name !== '..') this.fs.unlink(`${folder}/${name}`);
    }
    this.fs.rmdir(folder);
  }
}
