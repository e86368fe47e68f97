// SPDX-License-Identifier: GPL-3.0-or-later
// The page's zip reader and writer on their own, in node: what Python's
// zipfile writes (deflated, with a comment after the directory, names in
// UTF-8) is read back byte for byte, and what the page writes is read by
// Python; a deflated entry that makes more than it says is stopped.

'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const h = require('./harness.js');

const zipModule = () => import('../page/zip.js');
const limits = { entries: 10 };

const files = [
  { name: 'main.dat', data: Uint8Array.from({ length: 5000 }, (_, i) => (i * 7) % 256) },
  { name: 'ünïcode/level000.dat', data: new TextEncoder().encode('a'.repeat(3000)) },
  { name: 'empty.txt', data: new Uint8Array(0) },
];

test('a zip of Python with a comment is read, and Python reads the page\'s', async () => {
  const { readEntry, zip, zipEntries } = await zipModule();
  const dir = h.scratch('ziptest');
  files.forEach((file, i) => fs.writeFileSync(path.join(dir, `f${i}`), file.data));
  const theirs = path.join(dir, 'theirs.zip');
  execFileSync('python3', ['-c', [
    'import sys, zipfile',
    'z = zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED)',
    'for i, name in enumerate(sys.argv[2:]): z.write(f"{sys.argv[1][:-10]}f{i}", name)',
    'z.comment = b"made for the test" * 100',
    'z.close()',
  ].join('\n'), theirs, ...files.map((file) => file.name)]);
  const bytes = new Uint8Array(fs.readFileSync(theirs));
  const entries = zipEntries(bytes, limits);
  assert.deepEqual(entries.map((entry) => entry.name), files.map((file) => file.name));
  for (const [i, entry] of entries.entries()) assert.deepEqual(await readEntry(bytes, entry), files[i].data, entry.name);

  const ours = path.join(dir, 'ours.zip');
  fs.writeFileSync(ours, Buffer.from(await zip(files).arrayBuffer()));
  const read = execFileSync('python3', ['-c', [
    'import json, sys, zipfile',
    'z = zipfile.ZipFile(sys.argv[1])',
    'assert z.testzip() is None',
    'print(json.dumps([[i.filename, i.compress_type, list(z.read(i))[:4], i.file_size] for i in z.infolist()]))',
  ].join('\n'), ours], { encoding: 'utf8' });
  assert.deepEqual(JSON.parse(read), files.map((file) => [file.name, 0, [...file.data.subarray(0, 4)], file.data.length]));
  const again = new Uint8Array(fs.readFileSync(ours));
  assert.equal(zipEntries(again, limits).length, files.length);
  assert.throws(() => zipEntries(again, { entries: 2 }), /more than 2 files/);
});

test('an entry that inflates past its size stops there', async () => {
  const { readEntry, zipEntries } = await zipModule();
  const dir = h.scratch('zipbomb');
  fs.writeFileSync(path.join(dir, 'zeros'), Buffer.alloc(4 << 20));
  const bomb = path.join(dir, 'bomb.zip');
  execFileSync('python3', ['-c', 'import sys, zipfile; zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED).write(sys.argv[2], "main.dat")', bomb, path.join(dir, 'zeros')]);
  const bytes = new Uint8Array(fs.readFileSync(bomb));
  const [entry] = zipEntries(bytes, limits);
  await assert.rejects(readEntry(bytes, { ...entry, size: 1000 }), /main\.dat: larger than the zip says/);
  await assert.rejects(readEntry(bytes, { ...entry, size: entry.size + 1 }), /main\.dat: smaller than the zip says/);
});
