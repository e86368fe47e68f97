#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the search on free levels one after another and prints a table: level,
# result, seconds, states, and for a level not solved the most trudgels any
# try saved against the count needed, and whether every try was made.
# Usage: scripts/autosolve-sweep.sh [--seconds S] [--jobs N] [--data DIR] [--build DIR] [R-NN...]
# Levels are named as their files are (tools/kit/levels/R-NN.txt, zero-based);
# with none named, all 120. Defaults: 60 s, 8 jobs, the free data made afresh
# from build/ (or --build DIR). Machine load is printed at the start and end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/help.sh"
if wants_help "$@"; then print_usage "$0"; exit 0; fi
seconds=60
jobs=8
data=
build=$root/build
levels=()
while [ $# -gt 0 ]; do
  case $1 in
    --seconds) seconds=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --data) data=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    *) levels+=("$1"); shift ;;
  esac
done
kit="$build/bin/quibrant-kit"
[ -x "$kit" ] || { echo "no $kit: build quibrant-kit first" >&2; exit 2; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if [ -z "$data" ]; then
  data=$scratch/free
  "$kit" make-data "$data" > /dev/null
fi
if [ ${#levels[@]} -eq 0 ]; then
  for r in 0 1 2 3; do for n in $(seq -w 0 29); do levels+=("$r-$n"); done; done
fi
names=(Fun Tricky Taxing Mayhem)
echo "load: $(uptime | sed 's/.*load average: //'); $seconds s, $jobs jobs"
printf '%-10s %-5s %-9s %7s %10s  %s\n' level file result seconds states detail
solved=0
for level in "${levels[@]}"; do
  r=${level%-*}
  n=$((10#${level#*-}))
  name="${names[$r]} $((n + 1))"
  out=$scratch/out
  if "$kit" autosolve "$data" "$r" "$n" "$scratch/win.lrp" --seconds "$seconds" --jobs "$jobs" > "$out" 2> "$scratch/err"; then
    solved=$((solved + 1))
    # level R N saved S of T needed P% ticks K states N seconds X uses ...
    read -r _ _ _ _ saved _ total _ percent _ _ _ states _ secs _ uses < "$out"
    printf '%-10s %-5s %-9s %7s %10s  saved %s of %s (%s), uses %s\n' "$name" "$level" solved "$secs" "$states" \
      "$saved" "$total" "$percent" "$uses"
  else
    # the last line: searched N states, best saved K of M needed, X s[, every try made]
    summary=$(grep '^searched' "$scratch/err" | tail -1 || true)
    states=$(echo "$summary" | awk '{print $2}')
    secs=$(echo "$summary" | sed -n 's/.*, \([0-9.]*\) s.*/\1/p')
    detail=$(echo "$summary" | sed -n 's/^searched [0-9]* states, //; s/, [0-9.]* s//p')
    [ -n "$detail" ] || detail=$(tail -1 "$scratch/err")
    printf '%-10s %-5s %-9s %7s %10s  %s\n' "$name" "$level" unsolved "${secs:--}" "${states:--}" "$detail"
  fi
done
echo "solved $solved of ${#levels[@]} within $seconds s with $jobs jobs"
echo "load: $(uptime | sed 's/.*load average: //')"
