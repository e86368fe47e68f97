# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by deps.sh and windows.sh (after debian.sh): SDL 3 built from
# Debian's stable source package into a prefix of the per-user cache.
#   sdl_cache_prefix NAME               prints the cache prefix NAME
#                                       (sdl3 for Linux, sdl3-windows)
#   build_sdl3 PREFIX [CMAKE_OPTION...] builds and installs SDL once into
#                                       PREFIX with these options; a prefix
#                                       that holds SDL already is kept

sdl_cache_prefix() { printf '%s/quibrant/%s' "${XDG_CACHE_HOME:-$HOME/.cache}" "$1"; }

has_sdl3() { [ -f "$1/lib/cmake/SDL3/SDL3Config.cmake" ] || [ -f "$1/lib64/cmake/SDL3/SDL3Config.cmake" ]; }

build_sdl3() {
  local prefix=$1 src t
  shift
  has_sdl3 "$prefix" && return 0
  src=$(fetch_debian_source libsdl3) || return 1
  t=$(mktemp -d)
  # Installed beside the prefix and moved into place whole, so that an
  # interrupted build leaves no half prefix that would pass for SDL.
  if ! cmake -S "$src" -B "$t/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSDL_TESTS=OFF -DSDL_EXAMPLES=OFF \
         -DSDL_INSTALL_DOCS=OFF "$@" -DCMAKE_INSTALL_PREFIX="$prefix.partial" >"$t/configure.log" 2>&1; then
    cat "$t/configure.log" >&2
    rm -rf "$t"
    return 1
  fi
  if ! ninja -C "$t/build" install >"$t/build.log" 2>&1; then
    tail -50 "$t/build.log" >&2
    rm -rf "$t" "$prefix.partial"
    return 1
  fi
  rm -rf "$prefix" "$t"
  mv "$prefix.partial" "$prefix"
}
