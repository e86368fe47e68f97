// SPDX-License-Identifier: GPL-3.0-or-later
// Playing in the page: keys and clicks through the screens, full screen,
// quitting, a solution replay to its result, sound after a key, and the
// replay of the last level as a download.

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

test('keys and clicks lead from the menu to preview, play, result and back', async () => {
  const page = await h.openPage(session);
  await page.keyboard.press('Enter');
  await screenIs(page, Screen.Preview);
  await page.keyboard.press('Escape');
  await screenIs(page, Screen.Menu);
  await h.clickFrame(page, 128, 175);  // the play sign
  await screenIs(page, Screen.Preview);
  await h.clickFrame(page, 320, 200);
  await screenIs(page, Screen.Playing);
  await page.keyboard.press('Escape');
  await screenIs(page, Screen.Result);
  await h.clickFrame(page, 320, 200, { button: 'right' });
  await screenIs(page, Screen.Menu);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('Alt+Enter toggles full screen and never reaches the game', async () => {
  const page = await h.openPage(session);
  await page.keyboard.down('Alt');
  await page.keyboard.press('Enter');
  await page.keyboard.up('Alt');
  await page.waitForFunction(() => document.fullscreenElement?.id === 'stage');
  await h.nextFrames(page, 2);
  assert.equal((await h.state(page)).screen, Screen.Menu, 'Return alone would have opened the preview');
  await page.keyboard.down('Alt');
  await page.keyboard.press('Enter');
  await page.keyboard.up('Alt');
  await page.waitForFunction(() => !document.fullscreenElement);
  await page.close();
});

test('quitting from the menu ends the game; a key starts it again', async () => {
  const page = await h.openPage(session);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !window.quibrant.state().running);
  assert.match(await page.$eval('#prompt', (prompt) => (prompt.hidden ? '' : prompt.textContent)), /has ended/);
  await page.keyboard.press('Space');
  await page.waitForFunction(() => window.quibrant.state().running);
  assert.equal((await h.state(page)).screen, Screen.Menu);
  assert.equal(await page.$eval('#prompt', (prompt) => prompt.hidden), true);
  await page.close();
});

test('a solution replay watched in the page ends with the result the kit verifies', async () => {
  const replay = path.join(h.root, 'tools/kit/solutions/3-13.lrp');
  const verified = h.kit('verify', h.freeData, replay).match(/total (\d+) saved (\d+) needed (\d+) percent (\d+) passed (\d)/);
  const page = await h.openPage(session);
  const input = await page.$('#replay-input');
  await input.uploadFile(replay);
  await screenIs(page, Screen.Playing);
  const start = await h.state(page);
  assert.deepEqual([start.rating, start.level], [3, 13]);
  // Played to its last frame, whichever level the order puts there.
  const frames = Number(fs.readFileSync(replay, 'utf8').match(/^end (\d+)$/m)[1]);
  await page.evaluate((n) => window.quibrant.steps(n), frames + 100);
  const end = await h.state(page);
  assert.equal(end.screen, Screen.Result);
  const { total, saved, needed, percent, passed } = end.result;
  assert.deepEqual([total, saved, needed, percent, passed].map(String), verified.slice(1));
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('sound starts with the first key and plays the level music', async () => {
  const page = await h.openPage(session);
  await h.nextFrames(page, 10);
  assert.equal((await page.evaluate(() => window.quibrant.audio())).started, false, 'no sound before a key');
  await page.keyboard.press('Enter');
  await page.keyboard.press('Enter');
  await screenIs(page, Screen.Playing);
  // Samples that are not silence, made and played by the worklet.
  await page.waitForFunction(
    async () => {
      const audio = await window.quibrant.audio();
      return audio.loud > 0 && audio.quanta > 0;
    },
    { timeout: 10000 },
  );
  await page.close();
});

test('the last level\'s replay can be downloaded and is a replay of that level', async () => {
  const page = await h.openPage(session);
  await page.keyboard.press('Enter');
  await page.keyboard.press('Enter');
  await screenIs(page, Screen.Playing);
  await page.evaluate(() => window.quibrant.steps(40));
  await page.keyboard.press('Escape');
  await screenIs(page, Screen.Result);
  const downloads = h.scratch('downloads');
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {
    behavior: 'allow',
    downloadPath: downloads,
    browserContextId: page.browserContext().id,
  });
  await page.click('#replays');
  await page.click('#replay-list button');
  const file = path.join(downloads, 'last.lrp');
  for (let i = 0; i < 100 && !fs.existsSync(file); ++i) await new Promise((resolve) => setTimeout(resolve, 50));
  assert.match(fs.readFileSync(file, 'utf8'), /^quibrant replay 1\nlevel 0 0\n/);
  assert.match(h.kit('verify', h.freeData, file), /^total \d+ saved/);
  await page.close();
});

test('a tap works as a click and three fingers on the play field end the level', async () => {
  const page = await h.openPage(session);
  const sign = await h.pagePoint(page, 128, 175);
  await page.touchscreen.tap(sign.x, sign.y);
  await screenIs(page, Screen.Preview);
  await page.touchscreen.tap(sign.x, sign.y);
  await screenIs(page, Screen.Playing);
  const fingers = [];
  for (const x of [200, 300, 400]) {
    const point = await h.pagePoint(page, x, 150);
    fingers.push(await page.touchscreen.touchStart(point.x, point.y));
  }
  await screenIs(page, Screen.Result);
  for (const finger of fingers.reverse()) await finger.end();
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('one notch of the wheel, or a touchpad\'s 100 pixels, is one skill to the side', async () => {
  const page = await h.openPage(session);
  await page.keyboard.press('Enter');
  await page.keyboard.press('Enter');
  await screenIs(page, Screen.Playing);
  await page.keyboard.press('4');
  const middle = await h.pagePoint(page, 320, 150);
  await page.mouse.move(middle.x, middle.y);
  const skillAfter = async (deltas) => {
    for (const deltaY of deltas) await page.mouse.wheel({ deltaY });
    await h.nextFrames(page, 1);
    return (await h.state(page)).skill;
  };
  // [wheel movements, the skill after them], from skill 3; away from the
  // player is the skill to the left
  const cases = [
    [[-120], 2],
    [[120], 3],
    [[53], 4],
    [[-53], 3],
    [[-10, -10, -10, -10, -10, -10, -10, -10, -10], 3],
    [[-10], 2],
  ];
  for (const [deltas, skill] of cases) assert.equal(await skillAfter(deltas), skill, `after ${deltas}`);
  await page.close();
});
