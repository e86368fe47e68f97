#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test twice: in a normal
# build and in an AddressSanitizer + UndefinedBehaviorSanitizer build; runs
# the browser edition's tests in a real browser; builds the Windows edition
# and runs it under wine against the Linux programs; then runs each fuzz
# target briefly, so that a crash on a seed or a quick find fails the script.
# Usage: scripts/test.sh
# About 30 minutes on two cores once everything is installed; the first run
# installs about 2.9 GB of Debian packages with apt (root or sudo): the build
# tools, emscripten, chromium, wine and mingw-w64. QUIB_JOBS caps the build
# and test jobs (all cores by default).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
. scripts/help.sh
if wants_help "$@"; then print_usage "$0"; exit 0; fi
bash scripts/deps.sh
. scripts/env.sh
jobs=${QUIB_JOBS:-$(nproc 2>/dev/null || echo 2)}

# run_suite DIR [cmake options] [-- ctest options]
run_suite() {
  local dir=$1
  shift
  local configure=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    configure+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  cmake -S . -B "$dir" -G Ninja "${quib_cmake_prefix[@]}" "${configure[@]}"
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600 "$@")
}

# The sweeps over the whole free pack (every level's precision gate, the
# searches for shortcuts and spoilers) play thousands of games: they run in
# the Release suite; under the sanitizers their small hand-made counterparts
# cover the same code, at a twentieth of the time.
whole_pack_sweeps='PrecisionGates\.|Shortcuts\.NoneWinsItsLevel|LevelReport\.SearchesEachLevelAndFindsTheSpoilers'


# Each stage with the seconds the script has run, so a slow stage shows.
stage() { printf '== %s (at %ds)\n' "$*" "$SECONDS"; }

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions="$root/scripts/lsan.supp":print_suppressions=0

stage "formatting"
bash scripts/format.sh --check
stage "tests"
run_suite build -DCMAKE_BUILD_TYPE=Release -DQUIB_SANITIZE=OFF
stage "the browser edition in Debian's chromium, against the desktop build above"
rm -rf build-web/site
QUIB_JOBS=$jobs QUIB_NATIVE_BUILD="$root/build" QUIB_WEB_KIT="$root/build/bin/quibrant-kit" bash scripts/web.sh --test
# The browser build compiles every room but the desktop shell with no SDL
# anywhere; where it could not run, a native build without SDL proves it.
if [ ! -d build-web/site ]; then
  stage "the SDL-free rooms and the kit, built with no SDL to be found"
  cmake -S . -B build-nosdl -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUIB_DESKTOP=OFF -DQUIB_TESTS=OFF -DQUIB_BENCH=OFF
  cmake --build build-nosdl -j "$jobs"
fi
stage "the Windows edition, cross-built and compared with the Linux programs under wine"
bash scripts/windows.sh
bash tests/windows/zip_test.sh build-windows
bash tests/windows/wine_test.sh build build-windows
stage "tests with sanitizers"
run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUIB_SANITIZE=ON -DQUIB_BENCH=OFF -- -E "$whole_pack_sweeps"
stage "fuzz targets, 10 s each"
QUIB_JOBS=$jobs QUIB_FUZZ_JOBS=$jobs bash scripts/fuzz.sh 10
stage "done"
