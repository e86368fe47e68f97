#!/usr/bin/env bash
# Runs every libFuzzer target for the given number of seconds (default 60),
# on seed corpora made by the project's own writers and the free data set.
# Usage: scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
seconds=${1:-60}
shift || true
bash scripts/deps.sh >/dev/null
. scripts/env.sh
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIB_FUZZ=ON \
  -DQUIB_TESTS=OFF -DQUIB_BENCH=OFF -DQUIB_WERROR=OFF "${quib_cmake_prefix[@]}" >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(cd tests/fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')
fi
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target "${targets[@]}" quibrant-kit

# Seed corpora: the free data set, its sections, and a few texts.
seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds"/{data,sections,config,replay}
"$build/bin/quibrant-kit" make-data "$seeds/data" >/dev/null
i=0
for f in "$seeds"/data/*.dat; do
  "$build/bin/quibrant-kit" dat-unpack "$f" "$seeds/sections/$(basename "$f" .dat)" >/dev/null 2>&1 || true
done
printf 'data=/games/dos\nscale=3\nrating=1\nlevel=4\nmusic=1\nsfx=0\n' >"$seeds/config/plain"
printf 'quibrant replay 1\nlevel 0 0\n40 C 152 101 0\n41 A 0\n50 R -1\n51 P\n60 N\nend 900\n' >"$seeds/replay/plain"

corpus_for() {
  local target=$1 dir="$build/corpus/$1"
  mkdir -p "$dir"
  case $target in
    fuzz_dat) cp "$seeds"/data/*.dat "$dir"/ ;;
    fuzz_level|fuzz_game) cp "$seeds"/sections/level00*/*.bin "$dir"/ ;;
    fuzz_graphicset)
      for n in 0 1 2 3 4; do cat "$seeds/data/ground${n}o.dat" "$seeds/data/vgagr${n}.dat" >"$dir/set$n"; done ;;
    fuzz_special) cp "$seeds"/data/vgaspec*.dat "$dir"/; cp "$seeds"/sections/vgaspec0/*.bin "$dir"/ ;;
    fuzz_maindata) cp "$seeds/data/main.dat" "$dir"/ ;;
    fuzz_config) cp "$seeds"/config/* "$dir"/ ;;
    fuzz_replay) cp "$seeds"/replay/* "$dir"/ ;;
    fuzz_cpu) cp "$seeds"/sections/adlib/*.bin "$dir"/ ;;
  esac
  printf '%s' "$dir"
}

status=0
for target in "${targets[@]}"; do
  corpus=$(corpus_for "$target")
  echo "== $target for ${seconds}s"
  if ! "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$build/$target-" "$corpus" 2>"$build/$target.log"; then
    tail -40 "$build/$target.log"
    echo "fuzz: $target found a failure (input saved under $build/$target-*)"
    status=1
  else
    grep -E 'stat::number_of_executed_units|stat::average_exec_per_sec' "$build/$target.log" | tr '\n' ' '
    echo
  fi
done
exit $status
