#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every libFuzzer target for the given number of seconds (default 60),
# on seed corpora made by the project's own writers and the free data set.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
# QUIB_FUZZ_JOBS=N runs up to N targets at once (default 1).
# Fails when any target finds a crash, a leak, a hang or a sanitizer report.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
. scripts/help.sh
if wants_help "$@"; then print_usage "$0"; exit 0; fi
seconds=${1:-60}
shift || true
jobs=${QUIB_FUZZ_JOBS:-1}
bash scripts/deps.sh >/dev/null
. scripts/env.sh
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIB_FUZZ=ON \
  -DQUIB_TESTS=OFF -DQUIB_BENCH=OFF -DQUIB_WERROR=OFF "${quib_cmake_prefix[@]}" >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(cd tests/fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')
fi
cmake --build "$build" -j "${QUIB_JOBS:-$(nproc 2>/dev/null || echo 2)}" --target "${targets[@]}" quibrant-kit >"$build/fuzz-build.log" ||
  { tail -40 "$build/fuzz-build.log"; exit 1; }

# Seed corpora: the free data set, its sections (named after their file), and a few texts.
seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds"/{data,sections,config,replay}
"$build/bin/quibrant-kit" make-data "$seeds/data" >/dev/null
for f in "$seeds"/data/*.dat; do
  name=$(basename "$f" .dat)
  "$build/bin/quibrant-kit" dat-unpack "$f" "$seeds/unpacked" >/dev/null 2>&1 || true
  for s in "$seeds"/unpacked/*.bin; do
    [ -e "$s" ] && mv "$s" "$seeds/sections/$name-$(basename "$s")"
  done
  rm -rf "$seeds/unpacked"
done
printf 'data=/games/dos\nscale=3\nrating=1\nlevel=4\nmusic=1\nsfx=0\n' >"$seeds/config/plain"
printf 'data = C:\\games\\dos \r\nscale=9\nrating=-1\n# note\nlevel=x\nmusic=0\n' >"$seeds/config/odd"
printf 'quibrant replay 1\nlevel 0 0\n40 C 152 101 0\n41 A 0\n50 R -1\n51 P\n60 N\nend 900\n' >"$seeds/replay/plain"
printf 'quibrant replay 1\nlevel 0 0\n10 R 2147483647\n20 R -2147483648\n30 C 2147483647 -2147483648 1\nend 99\n' \
  >"$seeds/replay/extremes"
mkdir -p "$seeds/progress" "$seeds/index"
printf 'quibrant progress 1\nkey levels 0123456789abcdef\nlevel 0 0 1 100 245\nlevel 3 29 0 12 -1\n' \
  >"$seeds/progress/plain"
printf 'quibrant progress 1\ndata /games/dos\nlevel 1 3 1 90\nlevel 4 0 0 10 -1\nlevel 1 2 1 90 30\n' \
  >"$seeds/progress/damaged"
printf 'quibrant replay index 2\n1-05-20240501-120007.lrp 80 50 1 levels 0123456789abcdef\n0-01-20240501-120007-2.lrp 0 10 0 pack My levels\n' \
  >"$seeds/index/plain"
printf 'quibrant replay index 1\n1-05-20240501-120007.lrp 80 50 1 /games/dos\n0-04-20240501-1200.lrp 60 50 2 /d\n' \
  >"$seeds/index/old"
printf 'quibrant replay 1\nlevel 0 3\n0 C 1277 2 0\nend 30\n# result 0 75 0\n# key levels 285932411406778c\n' \
  >"$seeds/index/replay"
mkdir -p "$seeds/script"
cp tools/kit/solutions/scripts/*.txt "$seeds/script/"
printf 'level 0 0\nrate 1\ntries 9\nbuilder x=-2147483648..2147483647 tick=0..2147483647 y=-9..9\n' \
  >"$seeds/script/extremes"

corpus_for() {
  local target=$1 dir="$build/corpus/$1"
  mkdir -p "$dir"
  case $target in
    fuzz_dat) cp "$seeds"/data/*.dat "$dir"/ ;;
    fuzz_level | fuzz_game) cp "$seeds"/sections/level00*.bin "$dir"/ ;;
    fuzz_graphicset)
      for n in 0 1 2 3 4; do cat "$seeds/data/ground${n}o.dat" "$seeds/data/vgagr${n}.dat" >"$dir/set$n"; done ;;
    fuzz_whole_ground) cp "$seeds"/data/vgaspec*.dat "$seeds"/sections/vgaspec*.bin "$dir"/ ;;
    fuzz_maindata) cp "$seeds/data/main.dat" "$dir"/ ;;
    fuzz_config) cp "$seeds"/config/* "$dir"/ ;;
    fuzz_replay | fuzz_watch) cp "$seeds"/replay/* "$dir"/ ;;
    fuzz_progress) cp "$seeds"/progress/* "$dir"/ ;;
    fuzz_replay_index) cp "$seeds"/index/* "$dir"/ ;;
    fuzz_solve_script) cp "$seeds"/script/* "$dir"/ ;;
    fuzz_level_text) cp tools/kit/levels/*.txt "$dir"/ ;;
    fuzz_cpu) cp "$seeds"/sections/adlib-*.bin "$dir"/ ;;
  esac
  printf '%s' "$dir"
}

# One target; its summary goes to $build/$target.report, its exit status says whether it found something.
run_target() {
  local target=$1 corpus
  corpus=$(corpus_for "$target")
  if "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$build/$target-" "$corpus" 2>"$build/$target.log"; then
    printf '== %s for %ss: %s\n' "$target" "$seconds" \
      "$(grep -E 'stat::number_of_executed_units|stat::average_exec_per_sec' "$build/$target.log" | tr -s ' \n' ' ')" \
      >"$build/$target.report"
  else
    {
      printf '== %s for %ss\n' "$target" "$seconds"
      tail -40 "$build/$target.log"
      echo "fuzz: $target found a failure (input saved under $build/$target-*)"
    } >"$build/$target.report"
    return 1
  fi
}

status=0
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
  run_target "$target" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
for target in "${targets[@]}"; do cat "$build/$target.report"; done
exit $status
