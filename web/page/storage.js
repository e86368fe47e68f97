// SPDX-License-Identifier: GPL-3.0-or-later
// The folder /persist of the module's file system lives in IndexedDB: the
// preference folder (settings, last.lrp, the progress, the replays) and the
// copy of the player's data folder. It is read back before the game starts;
// every change to it is written back shortly after.
//
// Several pages of the game may be open at once on the same store. A page
// writes only what it changed itself, all of it in one transaction: files it
// wrote are put, files it removed are deleted, and nothing another page
// wrote is touched. The progress files and the replay index are merged in
// that transaction with what the store holds, so that no page's results or
// replays are lost to another's. A replay's name is claimed in that same
// transaction: where another page kept a different replay under it first,
// this page's replay moves to the next free copy name, here and in the index.

export const PERSIST = '/persist';
const WRITE_DELAY_MS = 250;
const STORE = 'FILE_DATA';

// Which kept files are merged, and how (the game's merge kinds).
const MERGED = [
  [/^\/persist\/pref\/progress-[^/]*\.txt$/, 0],
  [/^\/persist\/pref\/replays\/index\.txt$/, 1],
];

const REPLAYS = `${PERSIST}/pref/replays/`;
const REPLAY = /^\/persist\/pref\/replays\/(\d-\d\d-\d{8}-\d{6})(?:-\d+)?\.lrp$/;
const INDEX = `${REPLAYS}index.txt`;

function sameBytes(a, b) {
  if (!a || !b || a.length !== b.length) return false;
  for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
  return true;
}

function mergeKind(path) {
  const found = MERGED.find(([pattern]) => pattern.test(path));
  return found ? found[1] : -1;
}

function populate(fs) {
  return new Promise((resolve, reject) => fs.syncfs(true, (error) => (error ? reject(error) : resolve())));
}

function database(fs) {
  return new Promise((resolve, reject) =>
    fs.filesystems.IDBFS.getDB(PERSIST, (error, db) => (error ? reject(error) : resolve(db))),
  );
}

export async function mountPersist(module) {
  const fs = module.FS;
  fs.mkdir(PERSIST);
  fs.mount(fs.filesystems.IDBFS, {}, PERSIST);
  try {
    await populate(fs);
  } catch (error) {
    // Without IndexedDB (a private window of some browsers) the game still
    // runs; it only forgets.
    console.warn('Quibrant: the browser keeps nothing between visits:', error);
  }

  let merge = null;
  let report = null;
  let failing = false;  // said once until a write succeeds again
  let quiet = false;
  let timer = 0;
  let changed = new Set();
  const decoder = new TextDecoder();
  const encoder = new TextEncoder();

  // A merged text written back into this page's own copy, so that it shows
  // what the other pages kept too; not a change of its own to write again.
  const keepLocally = (path, contents) => {
    quiet = true;
    try {
      fs.writeFile(path, contents);
    } finally {
      quiet = false;
    }
  };

  const exists = (path) => {
    try {
      fs.stat(path);
      return true;
    } catch {
      return false;
    }
  };

  // Every path changed since the last write, in one transaction.
  const writeChanges = async (paths) => {
    const db = await database(fs);
    await new Promise((resolve, reject) => {
      const transaction = db.transaction([STORE], 'readwrite');
      const store = transaction.objectStore(STORE);
      transaction.oncomplete = () => resolve();
      transaction.onerror = () => reject(transaction.error);
      transaction.onabort = () => reject(transaction.error);
      // A put refused at once (the store full, say) aborts all of them.
      const guarded = (step) => () => {
        try {
          step();
        } catch (error) {
          transaction.abort();
          reject(error);
        }
      };
      guarded(() => claimReplayNames(store, paths, guarded, () => putAll(store, paths)))();
    });
  };

  // This page's new replays whose names the store already holds for another
  // replay (another page finished the same level in the same second) are
  // moved to free names before anything is put; then `next` runs.
  const claimReplayNames = (store, paths, guarded, next) => {
    const ours = [...paths].filter((path) => REPLAY.test(path) && exists(path));
    if (!ours.length) return next();
    const listing = store.getAllKeys(IDBKeyRange.bound(REPLAYS, `${REPLAYS}\uffff`));
    listing.onsuccess = guarded(() => {
      const taken = new Set(listing.result.map(String));
      const clashes = ours.filter((path) => taken.has(path));
      let waiting = clashes.length;
      if (!waiting) return next();
      for (const path of clashes) {
        const stored = store.get(path);
        stored.onsuccess = guarded(() => {
          if (!sameBytes(stored.result?.contents, fs.readFile(path))) moveReplay(path, taken, paths);
          if (--waiting === 0) next();
        });
      }
    });
  };
  const moveReplay = (from, taken, paths) => {
    const stem = REPLAY.exec(from)[1];
    let to = from;
    for (let copy = 2; taken.has(to) || exists(to); ++copy) to = `${REPLAYS}${stem}-${copy}.lrp`;
    quiet = true;
    try {
      rename(from, to);
      // The index names the replay by its file: the line's first field.
      if (exists(INDEX)) {
        const fromName = from.slice(REPLAYS.length);
        const toName = to.slice(REPLAYS.length);
        const lines = decoder.decode(fs.readFile(INDEX)).split('\n');
        const index = lines.map((line) => (line.startsWith(`${fromName} `) ? toName + line.slice(fromName.length) : line));
        fs.writeFile(INDEX, index.join('\n'));
        paths.add(INDEX);
      }
    } finally {
      quiet = false;
    }
    taken.add(to);
    // The name stays the other page's: nothing is put or deleted under it.
    paths.delete(from);
    paths.add(to);
  };
  // The replay an index line names ('' for the header).
  const replayOfLine = (line) => {
    const name = line.slice(0, Math.max(0, line.indexOf(' ')));
    return REPLAY.test(REPLAYS + name) ? name : '';
  };
  // The merged index less the replays this write deletes (the stored text
  // still names them); the replays it names that only other pages kept are
  // fetched, so that this page lists only replays it can show.
  const settleIndex = (store, text, removed) => {
    const lines = text.split('\n').filter((line) => !removed.has(replayOfLine(line)));
    for (const name of lines.map(replayOfLine)) {
      if (!name || exists(REPLAYS + name)) continue;
      const request = store.get(REPLAYS + name);
      request.onsuccess = () => {
        const contents = request.result?.contents;
        if (contents) keepLocally(REPLAYS + name, contents);
      };
    }
    return lines.join('\n');
  };

  // Folders before the files in them.
  const putAll = (store, paths) => {
    const removed = new Set();
    for (const path of paths) if (REPLAY.test(path) && !exists(path)) removed.add(path.slice(REPLAYS.length));
    for (const path of [...paths].sort()) {
      let stat = null;
      try {
        stat = fs.stat(path);
      } catch {
        // Removed by this page (or a temporary file already renamed).
      }
      if (!stat) {
        store.delete(path);
      } else if (fs.isDir(stat.mode)) {
        store.put({ timestamp: stat.mtime, mode: stat.mode }, path);
      } else {
        const ours = fs.readFile(path);
        const kind = mergeKind(path);
        if (kind < 0 || !merge) {
          store.put({ timestamp: stat.mtime, mode: stat.mode, contents: ours }, path);
          continue;
        }
        const request = store.get(path);
        request.onsuccess = () => {
          const stored = request.result?.contents;
          let contents = ours;
          if (stored) {
            const merged = merge(kind, decoder.decode(stored), decoder.decode(ours));
            contents = encoder.encode(path === INDEX ? settleIndex(store, merged, removed) : merged);
            keepLocally(path, contents);
          }
          store.put({ timestamp: new Date(), mode: stat.mode, contents }, path);
        };
      }
    }
  };

  let writes = Promise.resolve();
  // One write after another: each sees every change made before it began.
  const write = () => {
    timer = 0;
    const paths = changed;
    changed = new Set();
    writes = writes
      .then(() => (paths.size ? writeChanges(paths) : undefined))
      .catch((error) => {
        // Tried again with the next write; the page holds them meanwhile.
        for (const path of paths) changed.add(path);
        console.warn('Quibrant: could not keep the changes:', error);
        if (!failing) report?.(`The browser did not keep the latest changes: ${error?.message || error}. They stay while this page is open and are tried again.`);
        failing = true;
      })
      .then(() => {
        if (!changed.size) failing = false;
      });
    return writes;
  };
  const note = (path) => {
    if (quiet || typeof path !== 'string' || !path.startsWith(PERSIST + '/')) return;
    changed.add(path);
    if (!timer) timer = setTimeout(write, WRITE_DELAY_MS);
  };
  // Every change the game's code makes goes through these calls of the file
  // system (stream writes, and the renames, removals and new folders).
  const writeStream = fs.write;
  fs.write = (stream, ...rest) => {
    note(stream.path);
    return writeStream(stream, ...rest);
  };
  // A folder renamed moves everything in it: each of those paths changes.
  const tree = (path) => {
    const paths = [path];
    try {
      if (!fs.isDir(fs.stat(path).mode)) return paths;
      for (const name of fs.readdir(path)) if (name !== '.' && name !== '..') paths.push(...tree(`${path}/${name}`));
    } catch {
      // Not there: the rename itself fails.
    }
    return paths;
  };
  // Noted once the call succeeded: a removal that fails (of a file this page
  // does not have) must not delete what another page kept under that name.
  const rename = fs.rename;
  fs.rename = (from, to) => {
    const moved = tree(from);
    const result = rename(from, to);
    for (const path of moved) {
      note(path);
      note(to + path.slice(from.length));
    }
    return result;
  };
  for (const name of ['unlink', 'rmdir', 'mkdir']) {
    const call = fs[name];
    fs[name] = (path, ...rest) => {
      const result = call(path, ...rest);
      note(path);
      return result;
    };
  }

  // Everything changed so far, written now (before a reload, say).
  const flush = () => {
    clearTimeout(timer);
    return write();
  };
  // The game's merge of two texts of a kept file, once the game is there.
  const mergeWith = (mergeTexts) => {
    merge = mergeTexts;
  };
  // Where the player is told that the store refused a write.
  const reportWith = (say) => {
    report = say;
  };
  return { flush, mergeWith, reportWith };
}
