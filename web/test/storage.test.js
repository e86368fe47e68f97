// SPDX-License-Identifier: GPL-3.0-or-later
// Two pages of the game open at once on one store: each keeps the other's
// progress and replays, whatever order their saves take.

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

// What the store holds under the preference folder: the text of each
// progress file and the index, and the names of the replays.
function kept(page) {
  return page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open('/persist');
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const store = open.result.transaction(['FILE_DATA']).objectStore('FILE_DATA');
          const all = store.openCursor();
          const found = { progress: [], index: '', replays: [], folders: new Set() };
          all.onsuccess = () => {
            const cursor = all.result;
            if (!cursor) return resolve({ ...found, folders: [...found.folders].sort() });
            const path = String(cursor.key);
            const text = () => new TextDecoder().decode(cursor.value.contents);
            if (path.split('/')[2]) found.folders.add(path.split('/')[2]);
            if (/\/pref\/progress-[^/]*\.txt$/.test(path)) found.progress.push(text());
            else if (path.endsWith('/pref/replays/index.txt')) found.index = text();
            else if (/\/pref\/replays\/[^/]*\.lrp$/.test(path)) found.replays.push(path.slice(path.lastIndexOf('/') + 1));
            cursor.continue();
          };
        };
      }),
  );
}

// The replay files in the page's own copy of the preference folder.
async function replaysOf(page) {
  return (await page.evaluate(() => window.quibrant.files('/persist/pref/replays'))).filter((name) => name.endsWith('.lrp'));
}

// Ends the level the page plays at once, as Escape does, and waits for its
// files to reach the store.
async function endLevel(page) {
  await screenIs(page, Screen.Playing);
  await page.keyboard.press('Escape');
  await screenIs(page, Screen.Result);
  await page.evaluate(() => window.quibrant.flush());
}

test('two pages at once keep both results and both replays', async () => {
  const context = await session.browser.createBrowserContext();
  try {
    const pages = [];
    // Both are open before either saves: a page that wrote back its whole
    // store would remove the other's files.
    for (const level of ['0:3', '0:7']) {
      const page = await context.newPage();
      await h.load(page, () => page.goto(session.url(`?level=${level}&play`)));
      pages.push(page);
    }
    await endLevel(pages[0]);
    await endLevel(pages[1]);
    // The first page again, on another level, after the second one's save.
    await pages[0].keyboard.press('Escape');
    await screenIs(pages[0], Screen.Menu);
    await pages[0].keyboard.press('Enter');
    await screenIs(pages[0], Screen.Preview);
    await pages[0].keyboard.press('Enter');
    await endLevel(pages[0]);

    const store = await kept(pages[1]);
    assert.equal(store.progress.length, 1, store.progress.join('\n---\n'));
    const levels = store.progress[0].split('\n').filter((line) => line.startsWith('level '));
    assert.equal(levels.length, 2, store.progress[0]);
    assert.equal(store.replays.length, 3, store.replays.join(' '));
    for (const name of store.replays) assert.ok(store.index.includes(name), `${name} is in the index:\n${store.index}`);
    // The first page wrote last: it holds the second page's replay too, so it can show what its index lists.
    assert.deepEqual(await replaysOf(pages[0]), store.replays.sort());

    // A page opened now lists every replay of both.
    const third = await context.newPage();
    await h.load(third, () => third.goto(session.url()));
    assert.deepEqual((await kept(third)).replays.sort(), store.replays.sort());
  } finally {
    await context.close();
  }
});

test('two pages finishing one level in the same second keep both replays', async () => {
  const context = await session.browser.createBrowserContext();
  try {
    const pages = [];
    for (let i = 0; i < 2; ++i) {
      const page = await context.newPage();
      // One second on both clocks: both replays get the same name on their page.
      await page.evaluateOnNewDocument(() => {
        Date.now = () => Date.UTC(2026, 4, 1, 12, 0, 7);
      });
      await h.load(page, () => page.goto(session.url('?level=0:3&play')));
      pages.push(page);
    }
    await endLevel(pages[0]);
    // The second replay runs longer, so the two differ.
    await screenIs(pages[1], Screen.Playing);
    await h.nextFrames(pages[1], 40);
    await endLevel(pages[1]);

    const store = await kept(pages[1]);
    assert.equal(store.replays.length, 2, store.replays.join(' '));
    assert.equal(store.index.split('\n').filter((line) => line.includes('.lrp ')).length, 2, store.index);
    for (const name of store.replays) assert.ok(store.index.includes(`${name} `), `${name} is in the index:\n${store.index}`);
    // The second page moved its own replay to the next copy name, on its side too.
    const moved = store.replays.filter((name) => name.endsWith('-2.lrp'));
    assert.equal(moved.length, 1, store.replays.join(' '));
    assert.ok((await replaysOf(pages[1])).includes(moved[0]), 'the second page holds its replay under the new name');
  } finally {
    await context.close();
  }
});

test('a replay deleted on one page stays deleted with another page open', async () => {
  const context = await session.browser.createBrowserContext();
  try {
    const pages = [];
    for (const level of ['0:3', '0:7']) {
      const page = await context.newPage();
      await h.load(page, () => page.goto(session.url(`?level=${level}&play`)));
      pages.push(page);
    }
    await endLevel(pages[0]);
    await endLevel(pages[1]);
    const [mine] = await replaysOf(pages[0]);
    // The first page deletes its replay: the store's index, which the second page wrote, still names it.
    await pages[0].keyboard.press('r');
    await screenIs(pages[0], Screen.Replays);
    await pages[0].keyboard.press('d');
    await pages[0].keyboard.press('y');
    await pages[0].evaluate(() => window.quibrant.flush());

    const store = await kept(pages[0]);
    assert.equal(store.replays.length, 1, store.replays.join(' '));
    assert.notEqual(store.replays[0], mine);
    assert.ok(!store.index.includes(mine), store.index);
    assert.ok(store.index.includes(store.replays[0]), store.index);
    assert.deepEqual(await replaysOf(pages[0]), store.replays, 'the page holds the other page\'s replay it lists');
  } finally {
    await context.close();
  }
});

test('a folder imported again plays from the same place and keeps its progress', async () => {
  const page = await h.openPage(session);
  const files = h.filesOf(h.dataFolder('imported'));
  await h.chooseFiles(page, files);
  await page.waitForFunction(() => window.quibrant.state().data === '/persist/data');
  await page.evaluate(() => window.quibrant.flush());
  await h.load(page, () => page.reload());
  assert.equal((await h.state(page)).data, '/persist/data', 'its files were kept where they moved to');
  await page.keyboard.press('Enter');
  await screenIs(page, Screen.Preview);
  await page.keyboard.press('Enter');
  await endLevel(page);
  await h.chooseFiles(page, files);
  await page.waitForFunction(() => window.quibrant.state().data === '/persist/data' && window.quibrant.state().screen === 0);
  await page.evaluate(() => window.quibrant.flush());
  const store = await kept(page);
  assert.deepEqual(store.folders, ['data', 'pref']);
  assert.equal(store.progress.length, 1);
  assert.equal(store.progress[0].split('\n').filter((line) => line.startsWith('level ')).length, 1);
  await h.load(page, () => page.reload());
  assert.equal((await h.state(page)).data, '/persist/data');
  assert.deepEqual(page.problems, []);
  await page.close();
});
