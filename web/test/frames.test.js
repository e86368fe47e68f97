// SPDX-License-Identifier: GPL-3.0-or-later
// The page against the desktop: batch mode's frame equals the desktop's
// --shot frame pixel for pixel, and the page fits its frame to the window.

'use strict';

const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const h = require('./harness.js');

let session;
before(async () => {
  session = await h.openBrowser();
});
after(() => session.close());

test('the page loads with no console error and fits the frame in whole device pixels', async () => {
  const page = await h.openPage(session);
  assert.equal((await h.state(page)).screen, 0, 'the menu');
  // [window width, height, device pixels per CSS pixel] -> the canvas's CSS size
  const cases = [
    [800, 600, 1, 640, 400],
    [1300, 900, 1, 1280, 800],
    [1300, 900, 2, 1280, 800],
    [1000, 700, 2, 960, 600],
    [500, 400, 1, 500, 312.5],
  ];
  for (const [width, height, ratio, cssWidth, cssHeight] of cases) {
    await page.setViewport({ width, height, deviceScaleFactor: ratio });
    await h.nextFrames(page, 2);
    const size = await page.$eval('#screen', (canvas) => {
      const box = canvas.getBoundingClientRect();
      return [canvas.width, canvas.height, box.width, box.height];
    });
    assert.deepEqual(size, [640, 400, cssWidth, cssHeight], `window ${width}x${height} at ${ratio}`);
  }
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('the address is read as the command line, with a console warning for what it ignores or reads otherwise', async () => {
  const page = await h.openPage(session, '?levle=1&level=9:9&frames=2');
  assert.deepEqual(page.warnings, ['ignoring unknown parameter levle', '--level 9:9 starts at 3:9']);
  const state = await h.state(page);
  assert.deepEqual([state.rating, state.level, state.steps], [3, 8, 2]);
  assert.deepEqual(page.problems, []);
  await page.close();
});

const shots = [
  { what: 'the menu after 100 steps', query: 'frames=100', options: ['--frames', '100'] },
  { what: 'the menu after one step', query: 'frames=0', options: ['--frames', '0'] },
  {
    what: 'play of level 2 of Fun after 150 steps',
    query: 'level=0:2&play&frames=150',
    options: ['--level', '0:2', '--play', '--frames', '150'],
  },
  {
    what: 'play of the special level 17 of Mayhem after 400 steps',
    query: 'level=3:17&play&frames=400',
    options: ['--level', '3:17', '--play', '--frames', '400'],
  },
];

for (const shot of shots) {
  test(`batch mode: ${shot.what} is the desktop's frame`, async () => {
    const page = await h.openPage(session, `?data=free&${shot.query}`);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.batch), 'done');
    const pixels = await h.canvasPixels(page);
    const desktop = h.desktopShot(h.freeData, shot.options);
    assert.deepEqual([desktop.width, desktop.height], [640, 400]);
    assert.equal(h.firstDifference(pixels, desktop.rgba), null);
    assert.deepEqual(page.problems, []);
    await page.close();
  });
}
