// SPDX-License-Identifier: GPL-3.0-or-later
// A hint asked for in the page: the search runs in slices between frames,
// the page keeps drawing, and the ring appears around the trudgel to choose.

'use strict';

const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const h = require('./harness.js');

const { Screen, screenIs } = h;

let session;
before(async () => {
  session = await h.openBrowser();
});
after(() => session.close());

// The frame's colour at (x, y) as one number.
const colourAt = (pixels, x, y) => pixels.readUInt32BE((y * 640 + x) * 4);

test('H thinks between frames, then rings the trudgel to choose', async () => {
  const page = await h.openPage(session);
  await page.keyboard.press('Enter');
  await page.keyboard.press('Enter');
  await screenIs(page, Screen.Playing);
  await page.evaluate(() => window.quibrant.steps(80));
  await page.keyboard.press('p');
  await h.nextFrames(page, 2);
  const before = await h.canvasPixels(page);
  await page.keyboard.press('h');
  // Each step thinks for a slice; the page goes on drawing meanwhile.
  await page.evaluate(() => window.quibrant.steps(400));
  await h.nextFrames(page, 2);
  const after = await h.canvasPixels(page);
  // The ring is drawn in the cursor's colour, as is the frame of the selected skill's button.
  const ring = colourAt(after, 64, 352);
  let ringPixels = 0;
  for (let y = 48; y < 320; ++y) {
    for (let x = 0; x < 640; ++x) {
      if (colourAt(after, x, y) === ring && colourAt(before, x, y) !== ring) ++ringPixels;
    }
  }
  assert.ok(ringPixels > 30, `only ${ringPixels} new pixels of the ring's colour in the view`);
  assert.equal((await h.state(page)).screen, Screen.Playing);
  assert.deepEqual(page.problems, []);
  await page.close();
});
