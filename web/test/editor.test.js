// SPDX-License-Identifier: GPL-3.0-or-later
// The level editor in the page: opened from the level screen, a piece placed,
// a test played and back, the level saved into a pack that lives in the
// page's storage, the pack downloaded as a zip of a whole data folder, and
// that zip given back to the page as another pack; the level out as its text
// file and a text of it taken back in.

'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { after, before, test } = require('node:test');
const h = require('./harness.js');

const { Screen, screenIs } = h;
const Levels = 6;
const Editor = 9;

let session;
before(async () => {
  session = await h.openBrowser();
});
after(() => session.close());

async function ctrl(page, key) {
  await page.keyboard.down('Control');
  await page.keyboard.press(key);
  await page.keyboard.up('Control');
}

// Unpacks a zip with Python's zipfile, which checks every entry's CRC-32;
// returns each entry's name and compression method.
function unzipInto(zipFile, folder) {
  const script = [
    'import json, sys, zipfile',
    'z = zipfile.ZipFile(sys.argv[1])',
    'assert z.testzip() is None',
    'z.extractall(sys.argv[2])',
    'print(json.dumps([[i.filename, i.compress_type] for i in z.infolist()]))',
  ].join('\n');
  return JSON.parse(execFileSync('python3', ['-c', script, zipFile, folder], { encoding: 'utf8' }));
}

test('a level edited and tested in the page is saved as a pack, downloaded as a zip and added back', async () => {
  const page = await h.openPage(session);
  await page.keyboard.press('l');
  await screenIs(page, Levels);
  await page.keyboard.press('e');
  await screenIs(page, Editor);

  await page.keyboard.press('Tab');  // the palette
  await h.clickFrame(page, 20, 12);  // its first piece
  await h.clickFrame(page, 300, 100);  // placed there
  await page.keyboard.press('t');
  await screenIs(page, Screen.Playing);
  await page.evaluate(() => window.quibrant.steps(30));
  await page.keyboard.press('Escape');
  await screenIs(page, Editor);

  await ctrl(page, 's');  // the first save asks for the pack's name
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.quibrant.packs().includes('MY LEVELS'));
  assert.equal((await h.state(page)).screen, Editor, 'Ctrl+S stays in the game');

  const downloads = h.scratch('packs');
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {
    behavior: 'allow',
    downloadPath: downloads,
    browserContextId: page.browserContext().id,
  });
  await page.click('#packs');
  await page.click('#pack-list button');
  const zipFile = path.join(downloads, 'MY LEVELS.zip');
  for (let i = 0; i < 100 && !fs.existsSync(zipFile); ++i) await new Promise((resolve) => setTimeout(resolve, 50));
  const folder = h.scratch('unzipped');
  const entries = unzipInto(zipFile, folder);

  // A whole data folder: every file of the free data set, only the edited level's file changed.
  const names = fs.readdirSync(h.freeData).sort();
  assert.deepEqual(entries, names.map((name) => [name, 0]), 'the files at the top, stored, in order');
  assert.deepEqual(fs.readdirSync(folder).sort(), names);
  const changed = names.filter((name) => !fs.readFileSync(path.join(folder, name)).equals(fs.readFileSync(path.join(h.freeData, name))));
  assert.equal(changed.length, 1);
  assert.match(changed[0], /^level00\d\.dat$/);
  // The edited level has the piece on top of the rest; the other levels play there as in the free data set.
  const level = (dir, rating, number) => JSON.parse(h.kit('level', dir, String(rating), String(number)));
  const edited = level(folder, 0, 0);
  const stored = level(h.freeData, 0, 0);
  assert.equal(edited.terrainPieces.length, stored.terrainPieces.length + 1);
  assert.deepEqual(edited.terrainPieces.slice(0, -1), stored.terrainPieces);
  assert.deepEqual(level(folder, 1, 4), level(h.freeData, 1, 4));
  const replay = path.join(h.root, 'tools/kit/solutions/1-04.lrp');
  assert.equal(h.kit('verify', folder, replay), h.kit('verify', h.freeData, replay));

  // The edited level as its text file, and a text of it taken back in.
  const menuItem = async (text) => {
    await page.click('#packs');
    const items = await page.$$('#pack-list button');
    for (const item of items) {
      if ((await item.evaluate((element) => element.textContent)) === text) return item.click();
    }
    throw new Error(`no ${text} in the packs menu`);
  };
  await menuItem('Download this level as 0-00.txt');
  const textFile = path.join(downloads, '0-00.txt');
  for (let i = 0; i < 100 && !fs.existsSync(textFile); ++i) await new Promise((resolve) => setTimeout(resolve, 50));
  const text = fs.readFileSync(textFile, 'utf8');
  const title = `title "${stored.title.trimEnd()}"`;
  assert.ok(text.split(/\r?\n/).includes(title), `${title} in ${text}`);
  const renamed = path.join(h.scratch('text'), 'renamed.txt');
  fs.writeFileSync(renamed, text.replace(title, 'title "Renamed in a text"'));
  await (await page.$('#text-input')).uploadFile(renamed);
  fs.rmSync(textFile);
  await h.nextFrames(page, 2);
  await menuItem('Download this level as 0-00.txt');
  for (let i = 0; i < 100 && !fs.existsSync(textFile); ++i) await new Promise((resolve) => setTimeout(resolve, 50));
  assert.match(fs.readFileSync(textFile, 'utf8'), /^title "Renamed in a text"$/m);

  const shared = path.join(h.scratch('shared'), 'Shared levels.zip');
  fs.copyFileSync(zipFile, shared);
  const input = await page.$('#pack-input');
  await input.uploadFile(shared);
  await page.waitForFunction(() => window.quibrant.packs().includes('Shared levels'));
  assert.match(await h.nextMessage(page), /Shared levels is added/);
  await h.dismissMessage(page);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('a zip without a data folder is refused and adds nothing', async () => {
  const page = await h.openPage(session);
  const dir = h.scratch('badzip');
  const notData = path.join(dir, 'readme.txt');
  fs.writeFileSync(notData, 'not a data file\n');
  const zipFile = path.join(dir, 'Nothing.zip');
  execFileSync('python3', ['-c', 'import sys, zipfile; zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED).write(sys.argv[2], "readme.txt")', zipFile, notData]);
  const input = await page.$('#pack-input');
  await input.uploadFile(zipFile);
  assert.match(await h.nextMessage(page), /no data folder in it/);
  await h.dismissMessage(page);
  assert.deepEqual(await page.evaluate(() => window.quibrant.packs()), []);
  await page.close();
});

test('a pack the browser does not keep is said, stays in the page and is kept once the browser takes it', async () => {
  const page = await h.openPage(session);
  await page.keyboard.press('l');
  await screenIs(page, Levels);
  await page.keyboard.press('e');
  await screenIs(page, Editor);
  await page.evaluate(() => {
    window.realPut = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = () => {
      throw new DOMException('the store is full', 'QuotaExceededError');
    };
  });
  await ctrl(page, 's');
  await page.keyboard.press('Enter');
  await page.evaluate(() => window.quibrant.flush());
  assert.match(await h.nextMessage(page), /did not keep the latest changes: the store is full/);
  await h.dismissMessage(page);
  assert.deepEqual(await page.evaluate(() => window.quibrant.packs()), ['MY LEVELS'], 'the page has it still');

  await page.evaluate(() => {
    IDBObjectStore.prototype.put = window.realPut;
    return window.quibrant.flush();
  });
  await h.load(page, () => page.reload());
  assert.deepEqual(await page.evaluate(() => window.quibrant.packs()), ['MY LEVELS']);
  assert.deepEqual(page.problems, []);
  await page.close();
});
