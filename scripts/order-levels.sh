#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the free levels in order, easy to hard inside each rating, as far as the
# fixed pairs of positions allow: `quibrant-kit level-order` measures every
# solution and finds the order; this moves each level that changes position
# with everything named after it (level text, solution replay and script,
# shortcut scripts), rewrites the level line inside the replays and scripts,
# and renumbers the precision gates' list of levels still below their gate.
# Run it again on a newer tree: it orders what it finds.
# Usage: scripts/order-levels.sh [BUILD_DIR] [MOVES]
# BUILD_DIR (build/ by default) holds the quibrant-kit that measures. MOVES, a
# file of "move R-NN R-NN" lines as level-order prints them, applies those
# moves instead of measuring. Afterwards: rebuild, refresh the golden digests
# (QUIB_UPDATE_GOLDEN=1 ctest -R EachFileHasItsGoldenDigest), run ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/help.sh"
if wants_help "$@"; then print_usage "$0"; exit 0; fi
build=${1:-$root/build}
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
if [ $# -ge 2 ]; then
  grep '^move ' "$2" >"$t/moves" || true
else
  kit="$build/bin/quibrant-kit"
  [ -x "$kit" ] || { echo "no $kit: build quibrant-kit first" >&2; exit 2; }
  "$kit" make-data "$t/free" >/dev/null
  "$kit" level-order "$t/free" "$root/tools/kit/solutions" | tee "$t/order" | grep -v '^move '
  grep '^move ' "$t/order" >"$t/moves" || true
fi
if [ ! -s "$t/moves" ]; then
  echo "every level is where it belongs"
  exit 0
fi
cd "$root"
valid='^move [0-3]-[0-2][0-9] [0-3]-[0-2][0-9]$'
if grep -vqE "$valid" "$t/moves"; then
  echo "not a move: $(grep -vE "$valid" "$t/moves" | head -1)" >&2
  exit 2
fi

# Every file named after a level: R-NN.txt, or R-NNb.txt for a second shortcut.
named_files() {
  local name=$1
  ls tools/kit/levels/"$name".txt tools/kit/solutions/"$name".lrp tools/kit/solutions/scripts/"$name".txt \
    tests/kit/shortcuts/"$name"*.txt tests/kit/shortcuts/open/"$name"*.txt 2>/dev/null || true
}

# In two steps, so that levels that trade places do not meet.
while read -r _ from to; do
  for file in $(named_files "$from"); do
    git mv "$file" "$(dirname "$file")/moving-$to${file##*/$from}"
  done
done <"$t/moves"
while read -r _ from to; do
  for file in $(ls -d tools/kit/levels/moving-"$to"* tools/kit/solutions/moving-"$to"* \
    tools/kit/solutions/scripts/moving-"$to"* tests/kit/shortcuts/moving-"$to"* \
    tests/kit/shortcuts/open/moving-"$to"* 2>/dev/null); do
    git mv "$file" "${file/moving-/}"
    # A rename keeps the old time, which would leave the built-in levels stale.
    touch "${file/moving-/}"
    # A replay's or script's level line names the level it plays.
    case "$file" in
      *.lrp | */scripts/* | */shortcuts/*)
        sed -i -E "s/^level [0-3] [0-9]+(\r?)$/level ${to%%-*} $((10#${to##*-}))\1/" "${file/moving-/}"
        ;;
    esac
  done
done <"$t/moves"

# The gates' list names levels as R * 30 + N; renumbered and put in order.
gates=tests/kit/level_gates_test.cpp
awk -v moves="$t/moves" '
  BEGIN {
    while ((getline line < moves) > 0) {
      split(line, f, " ")
      split(f[2], a, "-"); split(f[3], b, "-")
      to[a[1] * 30 + a[2]] = b[1] * 30 + b[2]
    }
  }
  /kStillBelowGate = \{/ { inside = 1; print; next }
  inside && /^\};/ {
    n = 0
    for (p in listed) order[n++] = p + 0
    for (i = 1; i < n; i++) for (j = i; j > 0 && order[j - 1] > order[j]; j--) {
      x = order[j]; order[j] = order[j - 1]; order[j - 1] = x
    }
    row = "   "
    for (i = 0; i < n; i++) row = row " " int(order[i] / 30) " * 30 + " order[i] % 30 ","
    print row
    inside = 0; print; next
  }
  inside {
    while (match($0, /[0-9]+ \* 30 \+ [0-9]+/)) {
      split(substr($0, RSTART, RLENGTH), e, " ")
      p = e[1] * 30 + e[5]
      listed[(p in to) ? to[p] : p] = 1
      $0 = substr($0, RSTART + RLENGTH)
    }
    next
  }
  { print }
' "$gates" >"$t/gates"
cp "$t/gates" "$gates"
clang-format-14 --style=file -i "$gates"
echo "moved $(wc -l <"$t/moves") levels"
