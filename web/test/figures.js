// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's figures, measured and printed, never judged: page
// load to the menu with a warm cache, the page's files, a play step in the
// browser against the desktop's (both measured in this one run), and the
// sound's underruns while a level plays at the display's rate.

'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const h = require('./harness.js');

const LOADS = 7;
const CROWD = 100;
const STEPS = 100;
const STEP_RUNS = 5;  // the page's clock is coarse, and the first run may still be compiling
const LISTEN_SECONDS = 20;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function loadTimes(session) {
  const page = await h.openPage(session);  // the cold load fills the cache
  const times = [];
  for (let i = 0; i < LOADS; ++i) {
    await h.load(page, () => page.reload());
    times.push(await page.evaluate(() => window.quibrant.test.menuAt));
  }
  await page.close();
  return times;
}

function pageFiles() {
  return fs.readdirSync(h.site).map((name) => {
    const bytes = fs.readFileSync(path.join(h.site, name));
    return { name, bytes: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
  });
}

async function browserSteps(session) {
  const page = await h.openPage(session);
  const runs = [];
  for (let i = 0; i < STEP_RUNS; ++i) {
    runs.push(await page.evaluate((crowd, steps) => window.quibrant.timePlaySteps(crowd, steps), CROWD, STEPS));
  }
  await page.close();
  return runs;
}

function desktopStep() {
  const output = execFileSync(
    path.join(h.native, 'bin/quibrant-bench'),
    ['--benchmark_filter=^BM_PlayStep/', '--benchmark_format=json', '--benchmark_repetitions=3'],
    { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] },
  );
  const runs = JSON.parse(output).benchmarks.filter((run) => run.run_type === 'iteration');
  return median(runs.map((run) => run.real_time));
}

// Plays level 1 with its music and counts the worklet's short quanta.
async function underruns(session) {
  const page = await h.openPage(session);
  await page.keyboard.press('Enter');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.quibrant.state().screen === 4);
  const framesBefore = await page.evaluate(() => window.quibrant.test.frames);
  const before = await page.evaluate(() => window.quibrant.audio());
  await new Promise((resolve) => setTimeout(resolve, LISTEN_SECONDS * 1000));
  const after = await page.evaluate(() => window.quibrant.audio());
  const frames = (await page.evaluate(() => window.quibrant.test.frames)) - framesBefore;
  await page.close();
  return { ...after, underruns: after.underruns - before.underruns, quanta: after.quanta - before.quanta, frames };
}

async function main() {
  const session = await h.openBrowser();
  try {
    const loads = await loadTimes(session);
    console.log(`load to menu, warm cache: median ${median(loads).toFixed(0)} ms of ${LOADS} (${loads.map((t) => t.toFixed(0)).join(', ')})`);

    const files = pageFiles();
    const total = files.reduce((sum, file) => sum + file.bytes, 0);
    const gzip = files.reduce((sum, file) => sum + file.gzip, 0);
    console.log(`page files: ${total} bytes (${gzip} gzipped)`);
    for (const file of files) console.log(`  ${file.name.padEnd(18)} ${String(file.bytes).padStart(8)} ${String(file.gzip).padStart(8)}`);

    const browserRuns = await browserSteps(session);
    const browser = median(browserRuns);
    const desktop = desktopStep();
    console.log(
      `play step, ${CROWD} trudgels: browser ${browser.toFixed(1)} us (median of ${STEP_RUNS}: ` +
        `${browserRuns.map((t) => t.toFixed(1)).join(', ')}), desktop ${desktop.toFixed(1)} us (${(browser / desktop).toFixed(2)}x)`,
    );

    const sound = await underruns(session);
    const seconds = (sound.quanta * 128) / sound.rate;
    console.log(
      `sound over ${seconds.toFixed(1)} s of play at ${(sound.frames / LISTEN_SECONDS).toFixed(1)} frames/s: ` +
        `${sound.underruns} underruns in ${sound.quanta} quanta, ${sound.loud} loud samples so far`,
    );
  } finally {
    await session.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
