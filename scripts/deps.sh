#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Quibrant needs to build and test, and makes SDL 3 available.
# Safe to run again: a second run only checks. Prints what it does.
# Usage: scripts/deps.sh
# Installs Debian packages with apt (as root, or through sudo); where the
# system has no SDL 3 package, builds SDL 3 once from Debian's source package
# into ~/.cache/quibrant/sdl3 (under a minute on two cores).
set -euo pipefail

here=$(dirname "$0")
. "$here/help.sh"
if wants_help "$@"; then print_usage "$0"; exit 0; fi
say() { printf 'deps: %s\n' "$*"; }
. "$here/debian.sh"
. "$here/sdl.sh"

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

system_sdl3() {
  pkg-config --exists 'sdl3 >= 3.2.0' 2>/dev/null && return 0
  if command -v apt-cache >/dev/null && apt-cache show libsdl3-dev >/dev/null 2>&1; then
    dpkg-query -W -f='${Status}' libsdl3-dev 2>/dev/null | grep -q 'install ok installed' && return 0
    say "installing the system SDL 3 package"
    install_debian_packages libsdl3-dev && return 0
  fi
  return 1
}

linux_sdl3() {
  local prefix
  prefix=$(sdl_cache_prefix sdl3)
  if has_sdl3 "$prefix"; then
    say "SDL 3 found in $prefix"
    return 0
  fi
  say "building SDL 3 from Debian's stable source package into $prefix (a minute or two)"
  build_sdl3 "$prefix" -DSDL_X11=ON -DSDL_WAYLAND=ON -DSDL_PIPEWIRE=ON -DSDL_PULSEAUDIO=ON -DSDL_ALSA=ON || exit 1
  say "SDL 3 installed in $prefix"
}

has_apt || say "SDL 3.2 or newer is needed too"
require_debian_packages "${packages[@]}"
if system_sdl3; then
  say "using the system SDL 3"
else
  linux_sdl3
fi
