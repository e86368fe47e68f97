// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests share: the page served on a free local port, Debian's
// chromium with a fresh profile, the desktop game and kit of the native build
// to compare with, and data folders made from the free data set.

'use strict';

const { execFileSync, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');
const { serve } = require('../serve.js');

const root = path.resolve(__dirname, '../..');
const site = process.env.QUIB_SITE || path.join(root, 'build-web/site');
const freeData = process.env.QUIB_FREE_DATA || path.join(root, 'build-web/free-data');
const native = process.env.QUIB_NATIVE_BUILD || path.join(root, 'build');

function scratch(prefix) {
  return fs.mkdtempSync(path.join(os.tmpdir(), `quib-web-${prefix}-`));
}

// A browser on the served page; close() ends both and removes the profile.
async function openBrowser() {
  const server = await serve(site, 0);
  const profile = scratch('profile');
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args });
  return {
    browser,
    url: (query = '') => `http://127.0.0.1:${server.address().port}/${query}`,
    async close() {
      await browser.close();
      server.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A page of the game, loaded and running (or done with batch mode); its
// console errors and uncaught exceptions collect in page.problems, its
// console warnings in page.warnings.
// Each page has a browser context of its own, so nothing it keeps in
// IndexedDB reaches the next; closing the page ends its context.
async function openPage(session, query = '') {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  page.close = () => context.close();
  page.problems = [];
  page.warnings = [];
  page.on('console', (message) => message.type() === 'error' && page.problems.push(message.text()));
  page.on('console', (message) => ['warn', 'warning'].includes(message.type()) && page.warnings.push(message.text()));
  page.on('pageerror', (error) => page.problems.push(error.message));
  await page.setViewport({ width: 800, height: 600 });
  await load(page, () => page.goto(session.url(query)));
  return page;
}

// Runs `navigate` and waits for the game to show its first frame.
async function load(page, navigate) {
  await navigate();
  await page.waitForFunction(
    () => document.documentElement.dataset.batch || window.quibrant?.test.menuAt != null,
    { timeout: 30000 },
  );
}

// Waits until the page has drawn `count` more frames.
function nextFrames(page, count) {
  return page.evaluate(
    (count) =>
      new Promise((resolve) => {
        const until = window.quibrant.test.frames + count;
        const check = () => (window.quibrant.test.frames >= until ? resolve() : requestAnimationFrame(check));
        check();
      }),
    count,
  );
}

const state = (page) => page.evaluate(() => window.quibrant.state());

// The canvas's 640 by 400 RGBA pixels.
async function canvasPixels(page) {
  const encoded = await page.evaluate(() => {
    const pixels = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 400).data;
    let text = '';
    for (let i = 0; i < pixels.length; i += 0x8000) text += String.fromCharCode(...pixels.subarray(i, i + 0x8000));
    return btoa(text);
  });
  return Buffer.from(encoded, 'base64');
}

// A BMP file's pixels as 640 by 400 RGBA (24 or 32 bits, either row order).
function bmpPixels(file) {
  const bmp = fs.readFileSync(file);
  const offset = bmp.readUInt32LE(10);
  const width = bmp.readInt32LE(18);
  const rawHeight = bmp.readInt32LE(22);
  const height = Math.abs(rawHeight);
  const bytesPerPixel = bmp.readUInt16LE(28) / 8;
  const stride = Math.ceil((width * bytesPerPixel) / 4) * 4;
  const rgba = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; ++y) {
    const row = offset + (rawHeight > 0 ? height - 1 - y : y) * stride;
    for (let x = 0; x < width; ++x) {
      const at = row + x * bytesPerPixel;
      rgba.set([bmp[at + 2], bmp[at + 1], bmp[at], 255], (y * width + x) * 4);
    }
  }
  return { width, height, rgba };
}

// Runs the desktop game with a private home, as its own tests do.
function runDesktop(args) {
  const home = scratch('desktop');
  const result = spawnSync(path.join(native, 'bin/quibrant'), args, {
    cwd: home,
    env: {
      ...process.env, HOME: home, XDG_DATA_HOME: path.join(home, 'share'), SDL_VIDEO_DRIVER: 'offscreen',
      SDL_AUDIO_DRIVER: 'dummy', DISPLAY: '', WAYLAND_DISPLAY: '',
    },
    encoding: 'utf8',
    timeout: 60000,
  });
  return { home, status: result.status, stderr: result.stderr };
}

// The frame the desktop's batch mode writes for the same options.
function desktopShot(dataFolder, options) {
  const shot = path.join(scratch('shot'), 'shot.bmp');
  const { status, stderr } = runDesktop(['--data', dataFolder, ...options, '--shot', shot]);
  if (status !== 0) throw new Error(`the desktop game failed (${status}): ${stderr}`);
  return bmpPixels(shot);
}

// The first pixel where two frames differ, or null.
function firstDifference(a, b) {
  for (let i = 0; i < a.length; i += 4) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) {
      const pixel = i / 4;
      return { x: pixel % 640, y: Math.floor(pixel / 640), page: [...a.subarray(i, i + 3)], desktop: [...b.subarray(i, i + 3)] };
    }
  }
  return null;
}

function kit(...args) {
  return execFileSync(path.join(native, 'bin/quibrant-kit'), args, { encoding: 'utf8' });
}

// A copy of the free data set, changed by `change(folder)`.
function dataFolder(name, change = () => {}) {
  const folder = path.join(scratch(name), name);
  fs.cpSync(freeData, folder, { recursive: true });
  change(folder);
  return folder;
}

const filesOf = (folder) => fs.readdirSync(folder).map((name) => path.join(folder, name));

// Gives the page's multiple-file input these files, as a player choosing
// them together would.
async function chooseFiles(page, files) {
  const input = await page.$('#files-input');
  await input.uploadFile(...files);
}

// Waits for the page to show a message and returns its text.
async function nextMessage(page) {
  await page.waitForSelector('#messages:not([hidden])', { timeout: 20000 });
  return page.$eval('#message-text', (element) => element.textContent);
}

async function dismissMessage(page) {
  await page.click('#message-ok');
  await page.waitForSelector('#messages', { hidden: true });
}

// Where on the page a point of the 640 by 400 frame is.
async function pagePoint(page, x, y) {
  const box = await page.$eval('#screen', (canvas) => {
    const r = canvas.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  return { x: box.left + (x * box.width) / 640, y: box.top + (y * box.height) / 400 };
}

async function clickFrame(page, x, y, options = {}) {
  const point = await pagePoint(page, x, y);
  await page.mouse.click(point.x, point.y, options);
}

// The frontend's screens the tests wait for, by the numbers the page's state gives.
const Screen = { Menu: 0, Preview: 3, Playing: 4, Result: 5, Replays: 7 };

const screenIs = (page, screen) =>
  page.waitForFunction((screen) => window.quibrant.state().screen === screen, { timeout: 10000 }, screen);

module.exports = {
  root, freeData, native, site, scratch, openBrowser, openPage, load, nextFrames, state, canvasPixels, bmpPixels, runDesktop,
  desktopShot, firstDifference, kit, dataFolder, filesOf, chooseFiles, nextMessage, dismissMessage, pagePoint,
  clickFrame, Screen, screenIs,
};
