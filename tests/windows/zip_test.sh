#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows zip as a player and a packager get it: named after the build's
# version, the text files a player opens in Windows line endings, and a source
# tarball that holds exactly the committed files of the commit the version
# names and the chip core's source as Debian ships it.
# Usage: tests/windows/zip_test.sh WINDOWS_BUILD
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/help.sh"
if wants_help "$@"; then print_usage "$0"; exit 0; fi
. "$root/scripts/debian.sh"
build=$(cd "${1:?usage: tests/windows/zip_test.sh WINDOWS_BUILD}" && pwd)
version=$(cat "$build/generated/version.txt")
zip=$build/quibrant-$version-windows.zip
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT

. "$root/tests/windows/checks.sh"

check "the zip is named after the version $version" test -f "$zip"
unzip -q "$zip" -d "$t/unpacked" || exit 1
folder=$t/unpacked/quibrant

# Every line ends in CR LF: no line feed without its carriage return.
crlf_only() { ! grep -qn $'[^\r]$\|^$' "$1"; }
for text in $(cd "$folder" && ls ./*.txt licences/*.txt); do
  check "${text#./} has Windows line endings" crlf_only "$folder/$text"
done
check "README.txt says how to choose a data folder in the game" grep -q '"Data folder..."' "$folder/README.txt"
check "README.txt says how to remove what the game keeps" grep -q 'APPDATA%\\quibrant' "$folder/README.txt"

tarball=$folder/source/quibrant-$version-source.tar.xz
check "the source is in the zip" test -f "$tarball"
commit=$(xz -dc "$tarball" | git get-tar-commit-id)
check "the tarball names a commit of this clone" git -C "$root" cat-file -e "$commit^{commit}"
# The version names the commit, or is the release whose tag points at it.
names_commit() {
  local base=${version%-dirty} short
  case $base in
    *-g*) short=${base##*-g}; test "${commit:0:${#short}}" = "$short" ;;
    *) test "$(git -C "$root" rev-parse "v$base^{commit}")" = "$commit" ;;
  esac
}
check "the version names the tarball's commit" names_commit

# Regular files and links, folders left out, as git lists them.
xz -dc "$tarball" | tar -t | grep -v '/$' | sort >"$t/entries"
opl=$(fetch_debian_source adplug)
{
  git -C "$root" ls-tree -r --name-only "$commit" | sed "s|^|quibrant-$version/|"
  (cd "$(dirname "$opl")" && find "$(basename "$opl")" ! -type d)
} | sort >"$t/expected"
check "the tarball holds exactly the commit's files and the chip core's source" diff "$t/expected" "$t/entries"
mkdir -p "$t/source"
xz -dc "$tarball" | tar -x -C "$t/source"
check "the chip core's source is Debian's as the build compiled it" \
  diff -r "$opl" "$t/source/$(basename "$opl")"
check "the tarball's files are the commit's" \
  sh -c "git -C '$root' archive --prefix=x/ '$commit' | tar -x -C '$t' && diff -r '$t/x' '$t/source/quibrant-$version'"

report zip
