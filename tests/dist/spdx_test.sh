#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence's SPDX line: scripts/spdx.sh puts it where each kind of source
# file wants it (a table of kinds, on a scratch clone), leaves other files and
# files with the line alone, changes nothing when run again; and every source
# file of this clone carries it.
# Usage: tests/dist/spdx_test.sh
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/help.sh"
if wants_help "$@"; then print_usage "$0"; exit 0; fi
spdx=$root/scripts/spdx.sh
id='SPDX-License-Identifier: GPL-3.0-or-later'
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
status=0
pass() { echo "PASS $1"; }
fail() { echo "FAIL $1"; status=1; }

# file | its text before | its text after (\n between lines)
kinds=(
  "src/a.cpp|int a;|// $id\nint a;"
  "src/a.h|#pragma once|// $id\n#pragma once"
  "tests/windows/r.c|int r;|// $id\nint r;"
  "web/page/main.js|let a;|// $id\nlet a;"
  "web/page/style.css|p {}|/* $id */\np {}"
  "web/page/index.html|<!doctype html>\n<html>|<!doctype html>\n<!-- $id -->\n<html>"
  "CMakeLists.txt|project(x)|# $id\nproject(x)"
  "src/web/CMakeLists.txt|add_executable(x)|# $id\nadd_executable(x)"
  "dist/version.cmake|set(a 1)|# $id\nset(a 1)"
  "scripts/run.sh|#!/usr/bin/env bash\n# Runs.|#!/usr/bin/env bash\n# $id\n# Runs."
  "scripts/lib.sh|# Sourced.|# $id\n# Sourced."
  "tools/driver/driver.asm|org 0|; $id\norg 0"
  "tools/driver/notes.inc|db 1|; $id\ndb 1"
  "dist/quibrant.6.in|.TH Q 6|.\\\\\" $id\n.TH Q 6"
  "dist/app.metainfo.xml.in|<?xml version=\"1.0\"?>\n<c/>|<?xml version=\"1.0\"?>\n<!-- $id -->\n<c/>"
  "dist/program.rc.in|1 ICON \"x\"|// $id\n1 ICON \"x\""
  "scripts/only-shebang.sh|#!/bin/sh|#!/bin/sh\n# $id"
  "src/has.cpp|// $id\nint b;|// $id\nint b;"
  "README.md|# Title|# Title"
  "tools/kit/levels/0-00.txt|title x|title x"
)
clone=$t/clone
mkdir -p "$clone"
git -C "$clone" init -q
for kind in "${kinds[@]}"; do
  IFS='|' read -r file before _ <<<"$kind"
  mkdir -p "$clone/$(dirname "$file")"
  printf '%b\n' "$before" >"$clone/$file"
done
chmod +x "$clone/scripts/run.sh"
git -C "$clone" add .
echo "int untracked;" >"$clone/src/untracked.cpp"

if bash "$spdx" --check "$clone" >/dev/null 2>&1; then fail "--check fails while files lack the line"; else
  pass "--check fails while files lack the line"; fi
bash "$spdx" "$clone" >/dev/null || fail "the script ran"
for kind in "${kinds[@]}"; do
  IFS='|' read -r file _ after <<<"$kind"
  if diff <(printf '%b\n' "$after") "$clone/$file" >"$t/diff"; then pass "$file"; else
    fail "$file:"
    sed 's/^/    /' "$t/diff"
  fi
done
[ -x "$clone/scripts/run.sh" ] && pass "a script stays executable" || fail "a script stays executable"
grep -q SPDX "$clone/src/untracked.cpp" && fail "an untracked file is left alone" || pass "an untracked file is left alone"
tar -C "$clone" -cf "$t/first.tar" --exclude=.git .
bash "$spdx" "$clone" >/dev/null
tar -C "$clone" -cf "$t/second.tar" --exclude=.git .
cmp -s "$t/first.tar" "$t/second.tar" && pass "a second run changes nothing" || fail "a second run changes nothing"
bash "$spdx" --check "$clone" >/dev/null 2>&1 && pass "--check passes afterwards" || fail "--check passes afterwards"

if bash "$spdx" --check "$root" >"$t/tree" 2>&1; then pass "every source file of this clone has the line"; else
  fail "every source file of this clone has the line (scripts/spdx.sh adds it):"
  sed 's/^/    /' "$t/tree"
fi
exit $status
