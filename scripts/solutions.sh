#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the solution replays (tools/kit/solutions/R-NN.lrp) from their
# scripts by playing each level on a fresh free data set. Names the scripts
# whose play does not pass and exits 1 if there are any.
# Usage: scripts/solutions.sh [BUILD_DIR] [SCRIPT...]
# BUILD_DIR (build/ by default) holds the quibrant-kit that plays them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/help.sh"
if wants_help "$@"; then print_usage "$0"; exit 0; fi
build=${1:-$root/build}
shift || true
kit="$build/bin/quibrant-kit"
[ -x "$kit" ] || { echo "no $kit: build quibrant-kit first" >&2; exit 2; }
solutions="$root/tools/kit/solutions"
if [ $# -eq 0 ]; then set -- "$solutions"/scripts/*.txt; fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$kit" make-data "$data/free"
export kit data solutions
printf '%s\n' "$@" | xargs -P "$(nproc 2>/dev/null || echo 2)" -I{} sh -c \
  'name=$(basename "{}" .txt); "$kit" solve "$data/free" "{}" "$solutions/$name.lrp" > "$data/$name.out" 2>&1 || touch "$data/$name.failed"'
cat "$data"/*.out
failed=$(cd "$data" && ls ./*.failed 2>/dev/null | sed 's/^..//; s/\.failed$//' || true)
if [ -n "$failed" ]; then
  echo "not passed: $failed" >&2
  exit 1
fi
