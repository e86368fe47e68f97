// SPDX-License-Identifier: GPL-3.0-or-later
// Every key of the editor in the page, and the mouse's click, drag and
// wheel: each reaches the editor and does its work there, and no key is left
// to the browser (Ctrl+S would save the page, Ctrl+E and Ctrl+I would go to
// its own bars, Tab would leave the page and F1 open its help).

'use strict';

const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const h = require('./harness.js');

const Levels = 6;
const Editor = 9;
const Mode = { Edit: 0, Palette: 1, Zoomed: 2, Title: 3, PackName: 4, ConfirmLeave: 5, Keys: 6 };

let session;
before(async () => {
  session = await h.openBrowser();
});
after(() => session.close());

// 'Control+Shift+KeyZ' and the like, as a player presses them.
async function press(page, combo) {
  const keys = combo.split('+');
  for (const key of keys.slice(0, -1)) await page.keyboard.down(key);
  await page.keyboard.press(keys[keys.length - 1]);
  for (const key of keys.slice(0, -1).reverse()) await page.keyboard.up(key);
}

const look = (page) => page.evaluate(() => ({ ...window.quibrant.state(), text: window.quibrant.levelText() }));

// The lines of `after` that `before` does not have, and the other way round.
function changed(beforeText, afterText) {
  const a = beforeText.split('\n');
  const b = afterText.split('\n');
  return { added: b.filter((line) => !a.includes(line)), removed: a.filter((line) => !b.includes(line)) };
}

// The numbers of the one line a key changed, old and new, told apart.
function moved(beforeText, afterText) {
  const { added, removed } = changed(beforeText, afterText);
  assert.equal(added.length, 1, afterText);
  assert.equal(removed.length, 1, afterText);
  const numbers = (line) => line.match(/-?\d+/g).map(Number);
  const [was, now] = [numbers(removed[0]), numbers(added[0])];
  return now.map((n, i) => n - was[i]).filter((d) => d !== 0);
}

const lines = (text, word) => text.split('\n').filter((line) => line.startsWith(word));

test('every editor key and the mouse work in the page, and the browser takes none of the keys', async () => {
  const page = await h.openPage(session);
  await page.evaluate(() => {
    window.keysLeft = [];
    // After the page's own listener: what it left to the browser (a modifier alone does nothing there).
    const modifiers = ['Shift', 'Control', 'Alt', 'Meta'];
    window.addEventListener('keydown', (event) => {
      if (!event.defaultPrevented && !modifiers.includes(event.key)) window.keysLeft.push(event.key);
    });
  });
  await page.keyboard.press('l');
  await h.screenIs(page, Levels);
  await page.keyboard.press('e');
  await h.screenIs(page, Editor);
  const start = await look(page);
  assert.equal(start.editor.mode, Mode.Edit);

  // Modes that any key or their own key close.
  const modes = [
    ['F1', Mode.Keys], ['KeyX', Mode.Edit], ['Tab', Mode.Palette], ['Tab', Mode.Edit],
    ['KeyZ', Mode.Zoomed], ['KeyZ', Mode.Edit], ['Tab', Mode.Palette], ['Escape', Mode.Edit],
  ];
  for (const [key, mode] of modes) {
    await press(page, key);
    assert.equal((await look(page)).editor.mode, mode, key);
  }

  // A piece placed from the palette is selected; the keys then work on it.
  await press(page, 'Tab');
  await h.clickFrame(page, 20, 12);
  await h.clickFrame(page, 300, 100);
  let now = await look(page);
  assert.ok(now.editor.selected);
  const placed = now.text;
  const pieces = lines(placed, 'piece').length;
  const steps = [
    ['ArrowRight', [1]], ['ArrowLeft', [-1]], ['ArrowDown', [1]], ['ArrowUp', [-1]],
    ['Shift+ArrowRight', [8]], ['Shift+ArrowDown', [8]], ['Shift+ArrowLeft', [-8]], ['Shift+ArrowUp', [-8]],
  ];
  for (const [combo, difference] of steps) {
    const was = now.text;
    await press(page, combo);
    now = await look(page);
    assert.deepEqual(moved(was, now.text), difference, combo);
  }
  assert.ok(now.text === placed, 'moved there and back');

  // Dragged with the mouse: the view shows the level at twice its size.
  const drag = async (from, to) => {
    const [a, b] = [await h.pagePoint(page, ...from), await h.pagePoint(page, ...to)];
    await page.mouse.move(a.x, a.y);
    await page.mouse.down();
    await page.mouse.move(b.x, b.y, { steps: 4 });
    await page.mouse.up();
  };
  await drag([300, 100], [340, 120]);
  now = await look(page);
  assert.deepEqual(moved(placed, now.text), [20, 10], 'dragged');
  await drag([340, 120], [300, 100]);
  now = await look(page);
  assert.ok(now.text === placed, 'dragged back');

  // Flags, shapes and the drawing order change the piece; pressed again, or
  // their other key, they give it back.
  for (const [key, back] of [['KeyU', 'KeyU'], ['KeyE', 'KeyE'], ['KeyN', 'KeyN'], ['Period', 'Comma'], ['PageDown', 'PageUp']]) {
    await press(page, key);
    assert.ok((await look(page)).text !== placed, `${key} changes the level`);
    await press(page, back);
    assert.ok((await look(page)).text === placed, `${back} gives it back`);
  }
  await press(page, 'KeyO');
  assert.match((await look(page)).editor.message, /NOT ONE OF THIS KIND/, 'O is for objects');

  await press(page, 'Control+ArrowRight');
  assert.match((await look(page)).editor.message, /SIZE STEEL/, 'Ctrl and the arrows reach the editor');

  await press(page, 'KeyD');
  now = await look(page);
  assert.equal(lines(now.text, 'piece').length, pieces + 1, 'D duplicates');
  await press(page, 'Delete');
  await press(page, 'Control+KeyZ');
  now = await look(page);
  assert.equal(lines(now.text, 'piece').length, pieces + 1, 'Ctrl+Z undoes the delete');
  await press(page, 'Control+KeyZ');
  assert.ok((await look(page)).text === placed, 'and the duplicate');
  await press(page, 'Control+KeyY');
  assert.equal(lines((await look(page)).text, 'piece').length, pieces + 1, 'Ctrl+Y redoes');
  await press(page, 'Control+KeyZ');
  await press(page, 'Control+Shift+KeyZ');
  assert.equal(lines((await look(page)).text, 'piece').length, pieces + 1, 'Ctrl+Shift+Z redoes');
  await h.clickFrame(page, 300, 100);
  await press(page, 'Backspace');
  assert.equal(lines((await look(page)).text, 'piece').length, pieces, 'Backspace deletes');

  await press(page, 'KeyG');
  assert.equal((await look(page)).editor.grid, true);
  await press(page, 'KeyG');
  assert.equal((await look(page)).editor.grid, false);

  // A field chosen by a click takes +, -, digits and Backspace.
  const rate = (text) => lines(text, 'release-rate')[0];
  await h.clickFrame(page, 12, 342);
  assert.equal((await look(page)).editor.field, 0);
  for (const [combo, value] of [['Equal', 51], ['Minus', 50], ['Shift+Equal', 60], ['Digit9', 9], ['Digit7', 97], ['Backspace', 9]]) {
    await press(page, combo);
    assert.equal(rate((await look(page)).text), `release-rate ${value}`, combo);
  }
  // The wheel over the page turns the field too.
  const point = await h.pagePoint(page, 12, 342);
  await page.mouse.move(point.x, point.y);
  await page.mouse.wheel({ deltaY: -100 });
  assert.equal(rate((await look(page)).text), 'release-rate 10', 'the wheel');
  await press(page, 'Escape');

  // The title typed.
  await press(page, 'Enter');
  assert.equal((await look(page)).editor.mode, Mode.Title);
  for (let i = 0; i < 40; ++i) await press(page, 'Backspace');
  await page.keyboard.type('Keys');
  await press(page, 'Enter');
  now = await look(page);
  assert.equal(now.editor.mode, Mode.Edit);
  assert.match(now.text, /^title "KEYS"$/im);

  // Out as text and back in.
  await press(page, 'Control+KeyE');
  assert.match((await look(page)).editor.message, /THE LEVEL TEXT IS .*0-00\.txt/);
  await press(page, 'Control+KeyI');
  assert.match((await look(page)).editor.message, /TAKEN/);

  // Saving: the first Ctrl+S asks for the pack's name, later ones save there; Ctrl+Shift+S names another.
  await press(page, 'Control+KeyS');
  assert.equal((await look(page)).editor.mode, Mode.PackName);
  await press(page, 'Enter');
  now = await look(page);
  assert.equal(now.editor.pack, 'MY LEVELS');
  assert.match(now.editor.message, /SAVED IN PACK MY LEVELS/);
  await press(page, 'Control+Shift+KeyS');
  assert.equal((await look(page)).editor.mode, Mode.PackName);
  for (let i = 0; i < 40; ++i) await press(page, 'Backspace');
  await page.keyboard.type('Second');
  await press(page, 'Enter');
  assert.equal((await look(page)).editor.pack, 'SECOND');
  await page.waitForFunction(() => window.quibrant.packs().length === 2);

  // Test play and back, the test watched, and Escape out of the editor.
  await press(page, 'KeyT');
  await h.screenIs(page, h.Screen.Playing);
  await page.evaluate(() => window.quibrant.steps(20));
  await press(page, 'Escape');
  await h.screenIs(page, Editor);
  assert.equal((await look(page)).editor.tested, true);
  await press(page, 'KeyW');
  await page.waitForFunction((editor) => window.quibrant.state().screen !== editor, {}, Editor);
  await press(page, 'Escape');
  await h.screenIs(page, Editor);
  // The arrows scroll when nothing is selected, and V starts the level at that view (a change not saved).
  await page.keyboard.down('ArrowRight');
  await h.nextFrames(page, 10);
  await page.keyboard.up('ArrowRight');
  await press(page, 'KeyV');
  now = await look(page);
  assert.match(now.editor.message, /STARTS WITH THIS VIEW/);
  assert.notEqual(lines(now.text, 'start-x')[0], 'start-x 0');
  await press(page, 'Escape');
  assert.equal((await look(page)).editor.mode, Mode.ConfirmLeave);
  await press(page, 'KeyN');
  assert.equal((await look(page)).editor.mode, Mode.Edit);
  await press(page, 'Escape');
  await press(page, 'KeyY');
  await h.screenIs(page, Levels);

  assert.deepEqual(await page.evaluate(() => window.keysLeft), []);
  assert.deepEqual(page.problems, []);
  await page.close();
});
