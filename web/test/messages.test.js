// SPDX-License-Identifier: GPL-3.0-or-later
// The page's messages name the player's files, never the page's own folders.

'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { after, before, test } = require('node:test');
const h = require('./harness.js');

let session;
before(async () => {
  session = await h.openBrowser();
});
after(() => session.close());

test('a folder whose ground files are missing is reported by their names alone', async () => {
  const folder = h.dataFolder('no-grounds', (folder) => {
    for (const name of fs.readdirSync(folder)) if (/^vgagr\d\.dat$/.test(name)) fs.rmSync(path.join(folder, name));
  });
  const page = await h.openPage(session);
  await h.chooseFiles(page, h.filesOf(folder));
  const message = await h.nextMessage(page);
  assert.match(message, /^vgagr\d\.dat: cannot open vgagr\d\.dat$/);
  await h.dismissMessage(page);
  await page.close();
});

test('a replay too large to watch is refused by its size', async () => {
  const file = path.join(h.scratch('huge'), 'huge.lrp');
  fs.writeFileSync(file, '');
  fs.truncateSync(file, 100 * 1024 * 1024);  // sparse: nothing is really written
  const page = await h.openPage(session);
  const input = await page.$('#replay-input');
  await input.uploadFile(file);
  assert.equal(await h.nextMessage(page), 'huge.lrp: file too large');
  await page.close();
});
