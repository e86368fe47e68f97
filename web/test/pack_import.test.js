// SPDX-License-Identifier: GPL-3.0-or-later
// What the page takes in: a pack zip and a level text, dropped on the page or
// chosen. A zip that is damaged, too large, reaches outside its folder, holds
// a file twice or is no data folder the game plays is refused with its name
// and the reason, and adds nothing; a level text the game refuses is named
// with its line and changes nothing.

'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { after, before, test } = require('node:test');
const h = require('./harness.js');

const Levels = 6;
const Editor = 9;

let session;
before(async () => {
  session = await h.openBrowser();
});
after(() => session.close());

// A zip of [name in the zip, file or bytes] made by Python's zipfile; `patch`
// then changes its bytes.
function makeZip(name, entries, { deflate = true, patch = () => {} } = {}) {
  const dir = h.scratch('zip');
  const list = entries.map(([entryName, source], i) => {
    const file = Buffer.isBuffer(source) ? path.join(dir, `part${i}`) : source;
    if (Buffer.isBuffer(source)) fs.writeFileSync(file, source);
    return [entryName, file];
  });
  const zipFile = path.join(dir, name);
  const script = [
    'import json, sys, zipfile',
    `z = zipfile.ZipFile(sys.argv[1], "w", zipfile.${deflate ? 'ZIP_DEFLATED' : 'ZIP_STORED'})`,
    // ZipInfo keeps a name as it is given (write() would tidy "/main.dat").
    `method = zipfile.${deflate ? 'ZIP_DEFLATED' : 'ZIP_STORED'}`,
    'for name, file in json.loads(sys.argv[2]): z.writestr(zipfile.ZipInfo(name), open(file, "rb").read(), method)',
    'z.close()',
  ].join('\n');
  execFileSync('python3', ['-c', script, zipFile, JSON.stringify(list)]);
  const bytes = fs.readFileSync(zipFile);
  patch(bytes);
  fs.writeFileSync(zipFile, bytes);
  return zipFile;
}

const freeFiles = (prefix = '', skip = []) =>
  fs.readdirSync(h.freeData).filter((name) => !skip.includes(name)).map((name) => [prefix + name, path.join(h.freeData, name)]);

// Drops files on the page (the game's frame, or `on` another part of it) as
// a player drags them from elsewhere.
async function drop(page, files, on = '#stage') {
  const payload = files.map((file) => ({ name: path.basename(file), data: fs.readFileSync(file).toString('base64') }));
  const taken = await page.evaluate((payload, on) => {
    const transfer = new DataTransfer();
    for (const { name, data } of payload) {
      transfer.items.add(new File([Uint8Array.from(atob(data), (c) => c.charCodeAt(0))], name));
    }
    return !document.querySelector(on).dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, payload, on);
  assert.ok(taken, 'the page takes the drop, not the browser');
}

// The central directory entry of `name` in a zip's bytes.
function centralEntry(bytes, name) {
  const signature = Buffer.from([0x50, 0x4b, 1, 2]);
  for (let i = bytes.indexOf(signature); i >= 0; i = bytes.indexOf(signature, i + 4)) {
    const length = bytes.readUInt16LE(i + 28);
    if (bytes.toString('utf8', i + 46, i + 46 + length) === name) return i;
  }
  throw new Error(`no ${name} in the zip`);
}

const files = (page, folder) => page.evaluate((folder) => window.quibrant.files(folder), folder);

test('a dropped zip of a data folder in a folder becomes a pack, other files left out and said', async () => {
  const page = await h.openPage(session);
  const readme = Buffer.from('levels made in the editor\n');
  const zipFile = makeZip('Made here.zip', [...freeFiles('Made here/'), ['Made here/readme.txt', readme]]);
  await drop(page, [zipFile]);
  const message = await h.nextMessage(page);
  assert.match(message, /The pack Made here is added/);
  assert.match(message, /1 other file of the zip left out: Made here\/readme\.txt/);
  await h.dismissMessage(page);
  await drop(page, [zipFile]);
  assert.match(await h.nextMessage(page), /The pack Made here 2 is added/);
  await h.dismissMessage(page);
  // Two dropped together are taken each on its own, each saying how it went.
  const other = makeZip('Other.zip', freeFiles());
  const broken = makeZip('Broken.zip', [...freeFiles('', ['main.dat']), ['main.dat', Buffer.from('no main data')]]);
  await drop(page, [broken, other]);
  const first = await h.nextMessage(page);
  await page.click('#message-ok');
  await page.waitForFunction((text) => document.getElementById('message-text').textContent !== text, {}, first);
  const said = [first, await h.nextMessage(page)].sort();
  await h.dismissMessage(page);
  assert.match(said[0], /^Broken\.zip: the game cannot play it: main\.dat/);
  assert.match(said[1], /The pack Other is added/);
  assert.deepEqual(await page.evaluate(() => window.quibrant.packs()), ['Made here', 'Made here 2', 'Other']);
  assert.deepEqual(await files(page, '/persist/pref/packs/Made here'), fs.readdirSync(h.freeData).sort());
  assert.deepEqual(await files(page, '/persist/pref/packs/Other'), fs.readdirSync(h.freeData).sort());

  // Kept in the browser's storage: the page loaded again has them, and the options screen plays one.
  await page.evaluate(() => window.quibrant.flush());
  await h.load(page, () => page.reload());
  assert.deepEqual(await page.evaluate(() => window.quibrant.packs()), ['Made here', 'Made here 2', 'Other']);
  await page.keyboard.press('o');
  for (let row = 0; row < 8; ++row) await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.quibrant.state().data === '/persist/pref/packs/Made here');
  assert.deepEqual(await files(page, '/persist/pref/packs/Made here'), fs.readdirSync(h.freeData).sort());

  // A level of the pack in play, edited, is saved into that pack at once.
  await h.screenIs(page, h.Screen.Menu);
  await page.keyboard.press('l');
  await h.screenIs(page, Levels);
  await page.keyboard.press('e');
  await h.screenIs(page, Editor);
  assert.equal((await h.state(page)).editor.pack, 'Made here');
  await page.keyboard.press('Enter');
  await page.keyboard.type('X');
  await page.keyboard.press('Enter');
  await page.keyboard.down('Control');
  await page.keyboard.press('s');
  await page.keyboard.up('Control');
  assert.match((await h.state(page)).editor.message, /SAVED IN PACK Made here/);
  const title = await page.evaluate(() => window.quibrant.levelText().match(/^title .*$/m)[0]);
  assert.match(title, /X"$/);
  await page.keyboard.press('Escape');
  await h.screenIs(page, Levels);
  await page.keyboard.press('e');
  assert.equal(await page.evaluate(() => window.quibrant.levelText().match(/^title .*$/m)[0]), title, 'read back from the pack');
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('a bad zip is refused with its name and reason and adds nothing', async () => {
  const page = await h.openPage(session);
  const mainDat = path.join(h.freeData, 'main.dat');
  const cutMain = fs.readFileSync(mainDat).subarray(0, 50);
  const cases = [
    ['not a zip', makeZip('a.zip', freeFiles(), { patch: (b) => b.fill(7) }), /a\.zip: not a zip file; no pack was added/],
    ['too large to read', (() => {
      const big = path.join(h.scratch('big'), 'big.zip');
      fs.writeFileSync(big, '');
      fs.truncateSync(big, 65 << 20);  // sparse: nothing of it is read
      return big;
    })(), /big\.zip: larger than 64 MB/],
    ['a name up and out', makeZip('b.zip', [...freeFiles('', ['main.dat']), ['../main.dat', mainDat]]), /entry "\.\.\/main\.dat" names a place outside the pack/],
    ['an absolute name', makeZip('c.zip', [...freeFiles('', ['main.dat']), ['/main.dat', mainDat]]),
      /names a place outside the pack/],
    ['a file twice', makeZip('d.zip', [...freeFiles('one/'), ['two/MAIN.DAT', mainDat]]), /holds main\.dat twice/],
    ['no data folder', makeZip('e.zip', [['readme.txt', Buffer.from('hello\n')]]), /no data folder in it/],
    ['a damaged main.dat', makeZip('f.zip', [...freeFiles('', ['main.dat']), ['main.dat', cutMain]]), /f\.zip: the game cannot play it: main\.dat/],
    ['a size past the limit, before inflating', makeZip('g.zip', freeFiles(), {
      patch: (b) => b.writeUInt32LE(64 << 20, centralEntry(b, 'main.dat') + 24),
    }), /main\.dat: larger than 8 MB/],
    ['more inflated than it says', makeZip('h.zip', freeFiles(), {
      patch: (b) => b.writeUInt32LE(1000, centralEntry(b, 'main.dat') + 24),
    }), /main\.dat: larger than the zip says/],
    ['a wrong checksum', makeZip('i.zip', freeFiles(), {
      deflate: false,
      patch: (b) => b.writeUInt32LE(12345, centralEntry(b, 'level000.dat') + 16),
    }), /level000\.dat: checksum mismatch/],
  ];
  for (const [what, zipFile, reason] of cases) {
    await (await page.$('#pack-input')).uploadFile(zipFile);
    assert.match(await h.nextMessage(page), reason, what);
    await h.dismissMessage(page);
  }
  assert.deepEqual(await page.evaluate(() => window.quibrant.packs()), []);
  assert.deepEqual(await files(page, '/persist/pref/packs'), []);
  assert.deepEqual((await files(page, '/tmp')).filter((name) => name.startsWith('pack-import')), [], 'nothing left unpacked');
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('a dropped level text goes into the edited level; one the game refuses names its line and changes nothing', async () => {
  const page = await h.openPage(session);
  const dir = h.scratch('texts');
  const text = (name, contents) => {
    fs.writeFileSync(path.join(dir, name), contents);
    return path.join(dir, name);
  };
  await page.keyboard.press('l');
  await h.screenIs(page, Levels);
  await page.keyboard.press('e');
  await h.screenIs(page, Editor);
  const stored = await page.evaluate(() => window.quibrant.levelText());
  await page.keyboard.press('Escape');
  await h.screenIs(page, Levels);

  // On the level screen, a text opens the editor on the selected level with it.
  await drop(page, [text('renamed.txt', stored.replace(/^title ".*"$/m, 'title "Dropped in"'))], '#bar');  // on the bar, not the frame
  await h.screenIs(page, Editor);
  assert.match(await page.evaluate(() => window.quibrant.levelText()), /^title "Dropped in"$/m);
  const taken = await page.evaluate(() => window.quibrant.levelText());

  const after = stored.split('\n').length;  // the line a text's added last line has
  const refused = [
    ['an unknown word', 'word.txt', `${stored}shimmer 1\n`, after],
    ['a value out of range', 'range.txt', stored.replace(/^release-rate \d+$/m, 'release-rate 300'), stored.split('\n').findIndex((l) => l.startsWith('release-rate')) + 1],
    ['a piece the set does not have', 'piece.txt', `${stored}piece 250 10 10\n`, after],
  ];
  for (const [what, name, contents, line] of refused) {
    await drop(page, [text(name, contents)]);
    const message = await h.nextMessage(page);
    assert.ok(message.includes(`${name}:${line}`), `${what}: ${message}`);
    await h.dismissMessage(page);
    assert.equal(await page.evaluate(() => window.quibrant.levelText()), taken, `${what} changes nothing`);
  }
  await drop(page, [text('huge.txt', `${stored}${'# padding\n'.repeat(200000)}`)]);
  assert.match(await h.nextMessage(page), /huge\.txt: larger than a level text can be; nothing was taken/);
  await h.dismissMessage(page);
  assert.equal(await page.evaluate(() => window.quibrant.levelText()), taken);
  assert.deepEqual(page.problems, []);
  await page.close();
});
