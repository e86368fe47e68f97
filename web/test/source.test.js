// SPDX-License-Identifier: GPL-3.0-or-later
// The site carries the source it was built from: the page's "Source" link
// names a file of the site, and that file is the git archive of a commit of
// this clone with the chip core's source beside it.

'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');

const root = path.resolve(__dirname, '../..');
const site = process.env.QUIB_SITE || path.join(root, 'build-web/site');

test('the page links to the source tarball in the site', () => {
  const page = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  const link = page.match(/<a id="source" href="([^"]+)"/);
  assert.ok(link, 'no source link on the page');
  const tarball = path.join(site, link[1]);
  assert.ok(fs.statSync(tarball).isFile(), `${link[1]} is not in the site`);

  const tar = execFileSync('xz', ['-dc', tarball], { maxBuffer: 64 << 20 });
  // The archive's first header names its commit.
  const commit = execFileSync('git', ['get-tar-commit-id'], { input: tar.subarray(0, 1024) }).toString().trim();
  execFileSync('git', ['-C', root, 'cat-file', '-e', `${commit}^{commit}`]);
  const entries = execFileSync('tar', ['-t'], { input: tar, maxBuffer: 64 << 20 }).toString().split('\n');
  assert.ok(entries.some((entry) => /^quibrant-[^/]+\/CMakeLists\.txt$/.test(entry)), 'no source of ours');
  assert.ok(entries.some((entry) => /^adplug-[^/]+\/src\/nukedopl\.c$/.test(entry)), "no chip core's source");
});
