#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The version a build prints, made by dist/version.cmake, for a table of
# source trees: no git at all, a clean commit, each kind of uncommitted
# change, which must say "-dirty" (an ignored file is no change), the
# release's tagged commit, and source tarballs of both (no git there).
# Usage: tests/dist/version_test.sh
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/help.sh"
if wants_help "$@"; then print_usage "$0"; exit 0; fi
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT

version_of() {
  cmake -DSOURCE_DIR="$1" -DBASE=2.5 -DOUTPUT="$t/quib_version.h" -DVERSION_FILE="$t/version.txt" \
    -P "$root/dist/version.cmake" && cat "$t/version.txt"
}

tree=$t/tree
mkdir -p "$tree/dist"
echo one >"$tree/a.txt"
echo "/ignored.txt" >"$tree/.gitignore"
cp "$root/.gitattributes" "$tree/"
cp "$root/dist/source-commit.txt" "$tree/dist/"
status=0
expect() {  # what, expected version
  local got
  got=$(version_of "$tree")
  if [ "$got" = "$2" ]; then echo "PASS $1: $got"; else echo "FAIL $1: $got, not $2"; status=1; fi
}
expect "a tree without git" 2.5

git -C "$tree" init -q
git -C "$tree" add .
git -C "$tree" -c user.name=t -c user.email=t@t commit -qm one
commit=$(git -C "$tree" rev-parse --short=12 HEAD)
expect "a clean commit" "2.5-g$commit"
grep -qxF "#define QUIB_VERSION \"2.5-g$commit\"" "$t/quib_version.h" || { echo "FAIL the header"; status=1; }
echo ignored >"$tree/ignored.txt"
expect "an ignored file" "2.5-g$commit"

# Each change is made, checked and undone.
changes=(
  "a changed file|echo two >a.txt|git checkout -q a.txt"
  "a staged change|echo two >a.txt && git add a.txt|git reset -q --hard"
  "a removed file|rm a.txt|git checkout -q a.txt"
  "an untracked file|echo new >b.txt|rm b.txt"
)
for change in "${changes[@]}"; do
  IFS='|' read -r what make undo <<<"$change"
  (cd "$tree" && eval "$make")
  expect "$what" "2.5-g$commit-dirty"
  (cd "$tree" && eval "$undo")
done
expect "the change undone" "2.5-g$commit"

# A source tarball made by git archive: no git, the commit in a file.
archived() {
  rm -rf "$t/archive"
  mkdir -p "$t/archive"
  git -C "$t/tree" archive HEAD | tar -x -C "$t/archive"
  version_of "$t/archive"
}
check_archive() {  # what, expected version
  local got
  got=$(archived)
  if [ "$got" = "$2" ]; then echo "PASS $1: $got"; else echo "FAIL $1: $got, not $2"; status=1; fi
}
check_archive "a source tarball of the commit" "2.5-g$commit"

git -C "$tree" tag v2.4
expect "another release's tag" "2.5-g$commit"
check_archive "a source tarball with another release's tag" "2.5-g$commit"
git -C "$tree" tag v2.5
expect "the release's commit" 2.5
check_archive "a source tarball of the release" 2.5
echo two >"$tree/a.txt"
expect "the release changed" 2.5-dirty
exit $status
