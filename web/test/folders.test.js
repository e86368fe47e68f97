// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own folder in the page, given through the multiple-file input:
// a good one plays and outlives a reload with the settings, and folders the
// desktop refuses get the desktop's message while the game goes on.

'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { after, before, test } = require('node:test');
const h = require('./harness.js');

const { Screen, screenIs } = h;

let session;
before(async () => {
  session = await h.openBrowser();
});
after(() => session.close());

// The desktop's batch mode on `folder`: the one line it reports.
function desktopMessage(folder, options = []) {
  const { stderr } = h.runDesktop(['--data', folder, ...options, '--shot', path.join(h.scratch('shot'), 'x.bmp')]);
  return stderr.split('\n').find((line) => /dat|folder|could not/.test(line));
}

test('the free data set given as files in capitals plays from the copy, and a reload keeps it and the settings', async () => {
  const folder = h.dataFolder('capitals', (folder) => {
    for (const name of fs.readdirSync(folder)) fs.renameSync(path.join(folder, name), path.join(folder, name.toUpperCase()));
  });
  const page = await h.openPage(session);
  await h.chooseFiles(page, h.filesOf(folder));
  await page.waitForFunction(() => window.quibrant.state().data.startsWith('/persist/'));
  assert.equal((await h.state(page)).screen, Screen.Menu);
  await page.keyboard.press('F3');  // music off
  await page.keyboard.press('ArrowUp');  // the next rating
  const before = await h.state(page);
  assert.deepEqual([before.music, before.sfx, before.rating], [false, true, 1]);
  await page.evaluate(() => window.quibrant.flush());
  await h.load(page, () => page.reload());
  const after = await h.state(page);
  assert.equal(after.data, before.data);
  assert.deepEqual([after.music, after.sfx, after.rating, after.screen], [false, true, 1, Screen.Menu]);
  assert.deepEqual(page.problems, []);
  await page.close();
});

// [what, the files of the folder]
const refused = [
  [
    'a folder without the files',
    () => {
      const file = path.join(h.scratch('empty'), 'readme.txt');
      fs.writeFileSync(file, 'not a data file\n');
      return [file];
    },
  ],
  [
    'a folder with a cut main.dat',
    () => {
      const folder = h.dataFolder('cut', (folder) => {
        const file = path.join(folder, 'main.dat');
        fs.truncateSync(file, fs.statSync(file).size / 2);
      });
      return h.filesOf(folder);
    },
  ],
];

for (const [what, make] of refused) {
  test(`${what} gets the desktop's message and the free data set plays on`, async () => {
    const files = make();
    const page = await h.openPage(session);
    await h.chooseFiles(page, files);
    const message = await h.nextMessage(page);
    const desktop = desktopMessage(path.dirname(files[0]));
    assert.ok(desktop.startsWith(message), `the page says "${message}", the desktop "${desktop}"`);
    await h.dismissMessage(page);
    const state = await h.state(page);
    assert.deepEqual([state.data, state.screen], ['/free', Screen.Menu]);
    await page.keyboard.press('Enter');
    await screenIs(page, Screen.Preview);
    assert.deepEqual(page.problems, []);
    await page.close();
  });
}

test('a damaged graphic file gives its message when a level needs it, and the menu stays usable', async () => {
  // The first Fun level on another ground set than Fun 1's.
  const groundOf = (number) => JSON.parse(h.kit('level', h.freeData, '0', String(number))).graphicSetNumber;
  let later = 1;
  while (groundOf(later) === groundOf(0)) ++later;
  const setFile = `vgagr${groundOf(later)}.dat`;
  const folder = h.dataFolder('damaged', (folder) => {
    const file = path.join(folder, setFile);
    const bytes = fs.readFileSync(file);
    bytes[100] ^= 0xff;
    fs.writeFileSync(file, bytes);
  });
  const page = await h.openPage(session);
  await h.chooseFiles(page, h.filesOf(folder));
  await page.waitForFunction(() => window.quibrant.state().data.startsWith('/persist/'));
  await page.keyboard.press('Enter');
  for (let n = 0; n < later; ++n) await page.keyboard.press('ArrowRight');
  const message = await h.nextMessage(page);
  assert.ok(message.startsWith(`${setFile}: `), message);
  const shown = later + 1;
  assert.equal(desktopMessage(folder, ['--level', `0:${shown}`]), `Level ${shown} of Fun could not be loaded: ${message}`);
  await h.dismissMessage(page);
  assert.equal((await h.state(page)).screen, Screen.Menu);
  await page.keyboard.press('Enter');
  await screenIs(page, Screen.Preview);
  assert.equal((await h.state(page)).level, 0);
  await page.close();
});

test('a driver that never returns from an effect cannot freeze the page', async () => {
  const folder = h.dataFolder('hostile', (folder) => {
    // cmp ah,4 / je +1 / iret / jmp $ (the effect request spins for ever)
    const image = path.join(path.dirname(folder), 'driver.bin');
    fs.writeFileSync(image, Buffer.from([0x80, 0xfc, 0x04, 0x74, 0x01, 0xcf, 0xeb, 0xfe]));
    h.kit('dat-pack', path.join(folder, 'adlib.dat'), image);
  });
  const page = await h.openPage(session);
  await h.chooseFiles(page, h.filesOf(folder));
  await page.waitForFunction(() => window.quibrant.state().data.startsWith('/persist/'));
  await page.keyboard.press('Enter');
  await page.keyboard.press('Enter');
  await screenIs(page, Screen.Playing);
  assert.equal((await h.state(page)).soundError, '');
  await page.keyboard.press('2');  // a new skill: the click effect
  await h.nextFrames(page, 30);
  assert.equal((await h.state(page)).soundError, 'sound driver: step limit reached');
  await page.keyboard.press('Escape');
  await screenIs(page, Screen.Result);
  assert.deepEqual(page.problems, []);
  await page.close();
});
