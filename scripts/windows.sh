#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows edition with Debian's mingw-w64 cross compilers into
# build-windows/ and packs build-windows/quibrant-VERSION-windows.zip: the
# game, the kit, the free data set, a README for Windows players, the licence
# texts of what the programs contain and the source they were built from.
# SDL 3 is cross-built once from Debian's source package into the per-user
# cache; the chip core is compiled from Debian's adplug source. The kit runs
# under wine at build time (free data, icon), on a display of its own and in
# the wine prefix of the per-user cache (made once).
# Usage: scripts/windows.sh
# QUIB_JOBS, when set, is the number of parallel compile jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
. scripts/help.sh
if wants_help "$@"; then print_usage "$0"; exit 0; fi
say() { printf 'windows: %s\n' "$*"; }
. scripts/debian.sh
. scripts/sdl.sh

build=build-windows
toolchain=$root/scripts/mingw-w64.cmake
packages=(mingw-w64 wine wine64 nasm cmake ninja-build zip unzip xz-utils xvfb git ca-certificates)

sdl_prefix() { sdl_cache_prefix sdl3-windows; }

# Static, so the game is one file. Debian's tarball lacks the precompiled
# shaders of the Direct3D and GPU renderers; the OpenGL renderer remains.
windows_sdl3() {
  local prefix
  prefix=$(sdl_prefix)
  if has_sdl3 "$prefix"; then
    say "SDL 3 for Windows found in $prefix"
    return 0
  fi
  say "cross-building SDL 3 from Debian's stable source package into $prefix (a minute or two)"
  build_sdl3 "$prefix" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DSDL_SHARED=OFF -DSDL_STATIC=ON \
    -DSDL_RENDER_D3D=OFF -DSDL_RENDER_D3D11=OFF -DSDL_RENDER_D3D12=OFF -DSDL_GPU=OFF -DSDL_RENDER_GPU=OFF || exit 1
  say "SDL 3 for Windows installed in $prefix"
}

# The licence texts of everything linked into the programs besides our own code.
copy_licences() {
  local dest=$1 opl=$2
  mkdir -p "$dest"
  cp "$(sdl_prefix)/share/licenses/SDL3/LICENSE.txt" "$dest/SDL3.txt"
  cp "$opl/../COPYING" "$dest/NukedOPL3-LGPL-2.1.txt"
  cp /usr/share/doc/mingw-w64-common/copyright "$dest/mingw-w64-runtime.txt"
  cp /usr/share/doc/gcc-mingw-w64-base/copyright "$dest/gcc-runtime.txt"
}

# Text files in Windows line endings, for the player's editor.
to_crlf() { sed -i 's/\r*$/\r/' "$@"; }

require_debian_packages "${packages[@]}"
windows_sdl3
opl=$(fetch_debian_source adplug)/src
[ -f "$opl/nukedopl.c" ] || { say "no nukedopl.c in Debian's adplug source ($opl)"; exit 1; }

. scripts/wine-env.sh
lock_wine_prefix
start_private_display
trap stop_private_display EXIT
# Set up before the build, so the two kit runs of the build do not both start it.
ensure_wine_prefix || { say "cannot set up the wine prefix $WINEPREFIX"; exit 1; }

cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DQUIB_WERROR=ON \
  -DQUIB_TESTS=OFF -DQUIB_BENCH=OFF -DQUIB_OPL_SOURCE="$opl" -DSDL3_DIR="$(sdl_prefix)/lib/cmake/SDL3" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/wine-run.sh"
cmake --build "$build" -j "${QUIB_JOBS:-$(nproc 2>/dev/null || echo 2)}"

version=$(cat "$build/generated/version.txt")
zip=quibrant-$version-windows.zip
stage=$build/stage
rm -rf "$stage" "$build"/quibrant-*windows.zip
cmake --install "$build" --prefix "$stage/quibrant" --strip >/dev/null
copy_licences "$stage/quibrant/licences" "$opl"
to_crlf "$stage"/quibrant/*.txt "$stage"/quibrant/licences/*.txt
mkdir -p "$stage/quibrant/source"
scripts/source.sh "$stage/quibrant/source/quibrant-$version-source.tar.xz" "$version"
(cd "$stage" && zip -q -r -X "../$zip" quibrant)
bytes=$(stat -c %s "$build/$zip")
source_bytes=$(unzip -Zl "$build/$zip" 'quibrant/source/*' | awk '$1 ~ /^-/ { sum += $6 } END { print sum + 0 }')
say "packed $build/$zip: $bytes bytes, $((bytes - source_bytes)) without the source"
