#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition: installs Debian's emscripten, builds the page into
# build-web/site/ with the source it was built from (quibrant-source.tar.xz,
# linked from the page) and serves it on http://127.0.0.1:8580/.
# Usage: scripts/web.sh [--port N]   build, then serve on port N (8580)
#        scripts/web.sh --build      build only
#        scripts/web.sh --test       build, then run the browser tests in Debian's chromium
#                                    (they compare with the desktop build in build/)
#        scripts/web.sh --figures    build, then measure load time, sizes, step time and sound
# QUIB_WEB_KIT=PATH makes the free data set with that quibrant-kit (built for
# this machine) rather than building the kit for the browser too; QUIB_JOBS
# caps the build's jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
. scripts/help.sh
if wants_help "$@"; then print_usage "$0"; exit 0; fi
. scripts/debian.sh

say() { printf 'web: %s\n' "$*"; }
port=8580
mode=serve
while [ $# -gt 0 ]; do
  case $1 in
    --port) port=${2:?--port needs a number}; shift ;;
    --build) mode=build ;;
    --test) mode=test ;;
    --figures) mode=figures ;;
    *) say "unknown option $1"; exit 2 ;;
  esac
  shift
done
jobs=${QUIB_JOBS:-$(nproc 2>/dev/null || echo 2)}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quibrant
# Debian's emscripten finds the acorn module of node-acorn only through
# NODE_PATH when the machine's node is not Debian's own.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The chip core from Debian's adplug source, compiled by emcc once per
# emscripten version into the per-user cache.
chip_core() {
  local prefix src t
  prefix=$cache/web-opl/$(emcc -dumpversion)
  if [ ! -f "$prefix/lib/libnukedopl.a" ]; then
    src=$(fetch_debian_source adplug)/src || return 1
    say "compiling the chip core from Debian's adplug source into $prefix" >&2
    t=$(mktemp -d)
    emcc -O3 -c "$src/nukedopl.c" -o "$t/nukedopl.o"
    mkdir -p "$t/prefix/lib" "$t/prefix/include/adplug"
    emar rcs "$t/prefix/lib/libnukedopl.a" "$t/nukedopl.o"
    cp "$src/nukedopl.h" "$t/prefix/include/adplug/"
    mkdir -p "$(dirname "$prefix")"
    rm -rf "$prefix"
    mv "$t/prefix" "$prefix"
    rm -rf "$t"
  fi
  printf '%s' "$prefix"
}

# Debian's emscripten; false when it cannot be installed here.
have_emscripten() {
  install_debian_packages emscripten node-acorn nasm cmake ninja-build && command -v emcc >/dev/null && return 0
  say "cannot install Debian's emscripten on this machine"
  return 1
}

build() {
  local opl
  opl=$(chip_core)
  # QUIB_WEB_KIT: a kit already built for this machine makes the free data
  # set, and the kit is not built for the browser as well. Built for size:
  # the wasm is a fifth of the page's download and -Os makes it 30 % smaller,
  # while play and sound keep ample headroom in a frame.
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DQUIB_DESKTOP=OFF -DQUIB_TESTS=OFF \
    -DQUIB_BENCH=OFF -DQUIB_OPL_PREFIX="$opl" -DQUIB_WEB_KIT="${QUIB_WEB_KIT:-}" >/dev/null
  cmake --build build-web -j "$jobs" --target quibrant-web
  local source=build-web/site/quibrant-source.tar.xz
  scripts/source.sh "$source" "$(cat build-web/generated/version.txt)"
  say "built: build-web/site/ ($(du -sb build-web/site | cut -f1) bytes, $(stat -c %s "$source") of them the source)"
}

# Debian's chromium for the browser tests; false when it cannot be installed here.
browser_tools() {
  install_debian_packages chromium && command -v chromium >/dev/null && return 0
  say "cannot install Debian's chromium on this machine"
  return 1
}

case $mode in
  build | serve)
    have_emscripten || exit 1
    build
    if [ "$mode" = serve ]; then
      say "serving on http://127.0.0.1:$port/ (Ctrl+C ends)"
      exec node web/serve.js build-web/site "$port"
    fi ;;
  test | figures)
    if ! have_emscripten || ! browser_tools; then
      say "SKIPPED: the browser tests need Debian's emscripten and chromium"
      exit 0
    fi
    build
    (cd web/test && npm ci --no-audit --no-fund --prefer-offline --loglevel=error >/dev/null)
    native=${QUIB_NATIVE_BUILD:-$root/build}
    if [ ! -x "$native/bin/quibrant" ]; then
      say "the browser tests compare with the desktop game: build it into $native first (scripts/test.sh does)"
      exit 1
    fi
    export QUIB_SITE=$root/build-web/site QUIB_FREE_DATA=$root/build-web/free-data QUIB_NATIVE_BUILD=$native
    if [ "$mode" = test ]; then
      node --test --test-reporter=spec --test-concurrency="$jobs" web/test/*.test.js
    else
      node web/test/figures.js
    fi ;;
esac
