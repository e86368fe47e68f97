#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the source that the Windows zip and the browser site are built from:
# the committed files of HEAD (git archive, so the tarball names its commit)
# in quibrant-VERSION/, and the chip core's source as Debian ships it (the
# adplug source package, fetched once into the per-user cache) beside it.
# Usage: scripts/source.sh OUT.tar.xz VERSION
# Uncommitted changes are not in it: a build from such a tree says so in its
# version ("-dirty").
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/help.sh"
if wants_help "$@"; then print_usage "$0"; exit 0; fi
out=${1:?usage: scripts/source.sh OUT.tar.xz VERSION}
version=${2:?usage: scripts/source.sh OUT.tar.xz VERSION}
. "$root/scripts/debian.sh"
opl=$(fetch_debian_source adplug)
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
git -C "$root" archive --format=tar --prefix="quibrant-$version/" HEAD >"$t/source.tar"
# The same stamp as git archive's entries, so the same commit packs the same bytes.
tar --append -f "$t/source.tar" -C "$(dirname "$opl")" --sort=name --owner=0 --group=0 --numeric-owner \
  --mtime="@$(git -C "$root" log -1 --format=%ct HEAD)" "$(basename "$opl")"
xz -9 -T1 -c "$t/source.tar" >"$t/source.tar.xz"
mv "$t/source.tar.xz" "$out"
