// The folder /persist of the module's file system lives in IndexedDB: the
// preference folder (settings, last.lrp and whatever else the game keeps
// there) and the copy of the player's data folder. It is read back before
// the game starts; every change to it is written back shortly after.

export const PERSIST = '/persist';
const WRITE_DELAY_MS = 250;

function sync(fs, populate) {
  return new Promise((resolve, reject) => fs.syncfs(populate, (error) => (error ? reject(error) : resolve())));
}

export async function mountPersist(module) {
  const fs = module.FS;
  fs.mkdir(PERSIST);
  fs.mount(fs.filesystems.IDBFS, {}, PERSIST);
  try {
    await sync(fs, true);
  } catch (error) {
    // Without IndexedDB (a private window of some browsers) the game still
    // runs; it only forgets.
    console.warn('Quibrant: the browser keeps nothing between visits:', error);
  }

  let timer = 0;
  let writes = Promise.resolve();
  // One write after another: each sees every change made before it began.
  const write = () => {
    timer = 0;
    writes = writes
      .then(() => sync(fs, false))
      .catch((error) => console.warn('Quibrant: could not keep the changes:', error));
    return writes;
  };
  const changed = (path) => {
    if (typeof path !== 'string' || !path.startsWith(PERSIST + '/') || timer) return;
    timer = setTimeout(write, WRITE_DELAY_MS);
  };
  // Every change the game's code makes goes through these calls of the file
  // system (stream writes, and the renames, removals and new folders).
  const writeStream = fs.write;
  fs.write = (stream, ...rest) => {
    changed(stream.path);
    return writeStream(stream, ...rest);
  };
  for (const name of ['rename', 'unlink', 'rmdir', 'mkdir']) {
    const call = fs[name];
    fs[name] = (path, ...rest) => {
      changed(path);
      return call(path, ...rest);
    };
  }

  // Everything changed so far, written now (before a reload, say).
  const flush = () => {
    clearTimeout(timer);
    return write();
  };
  return { flush };
}
