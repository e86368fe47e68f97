#!/usr/bin/env bash
# Installs what Quibrant needs to build and test, and makes SDL 3 available.
# Safe to run again: a second run only checks. Prints what it does.
set -euo pipefail

say() { printf 'deps: %s\n' "$*"; }
. "$(dirname "$0")/debian.sh"

packages=(
  build-essential cmake ninja-build pkg-config git xz-utils ca-certificates
  clang libclang-rt-14-dev
  libadplug-dev nasm libgtest-dev libgmock-dev libbenchmark-dev libpng-dev xvfb
  desktop-file-utils appstream groff-base
  # SDL 3's build dependencies: X11, Wayland, PipeWire, PulseAudio, ALSA, dialogs (D-Bus portal)
  libx11-dev libxext-dev libxrandr-dev libxcursor-dev libxfixes-dev libxi-dev
  libxss-dev libxtst-dev libxkbcommon-dev libwayland-dev wayland-protocols
  libegl-dev libgl-dev libgles-dev libdrm-dev libgbm-dev libdecor-0-dev
  libpipewire-0.3-dev libpulse-dev libasound2-dev libdbus-1-dev libudev-dev
)

sdl_prefix() { printf '%s/quibrant/sdl3' "${XDG_CACHE_HOME:-$HOME/.cache}"; }

install_packages() {
  if ! has_apt; then
    say "no apt on this machine; install these packages (or your system's equivalents) and SDL 3.2 or newer:"
    printf '  %s\n' "${packages[@]}"
    return 0
  fi
  install_debian_packages "${packages[@]}" || { say "cannot install the Debian packages (needs root or sudo)"; exit 1; }
}

system_sdl3() {
  pkg-config --exists 'sdl3 >= 3.2.0' 2>/dev/null && return 0
  if command -v apt-cache >/dev/null && apt-cache show libsdl3-dev >/dev/null 2>&1; then
    dpkg-query -W -f='${Status}' libsdl3-dev 2>/dev/null | grep -q 'install ok installed' && return 0
    say "installing the system SDL 3 package"
    install_debian_packages libsdl3-dev && return 0
  fi
  return 1
}

build_sdl3() {
  local prefix src t
  prefix=$(sdl_prefix)
  if [ -f "$prefix/lib/cmake/SDL3/SDL3Config.cmake" ] || [ -f "$prefix/lib64/cmake/SDL3/SDL3Config.cmake" ]; then
    say "SDL 3 found in $prefix"
    return 0
  fi
  say "building SDL 3 from Debian's stable source package into $prefix (a minute or two)"
  src=$(fetch_debian_source libsdl3) || exit 1
  t=$(mktemp -d)
  trap 'rm -rf "$t"' RETURN
  cmake -S "$src" -B "$t/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSDL_TESTS=OFF -DSDL_EXAMPLES=OFF -DSDL_INSTALL_DOCS=OFF \
    -DSDL_X11=ON -DSDL_WAYLAND=ON -DSDL_PIPEWIRE=ON -DSDL_PULSEAUDIO=ON -DSDL_ALSA=ON \
    -DCMAKE_INSTALL_PREFIX="$prefix" >"$t/configure.log" 2>&1 || { cat "$t/configure.log"; exit 1; }
  ninja -C "$t/build" install >"$t/build.log" 2>&1 || { tail -50 "$t/build.log"; exit 1; }
  say "SDL 3 installed in $prefix"
}

install_packages
if system_sdl3; then
  say "using the system SDL 3"
else
  build_sdl3
fi
