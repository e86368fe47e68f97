# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the other scripts: where the build finds SDL 3.
sdl_prefix="${XDG_CACHE_HOME:-$HOME/.cache}/quibrant/sdl3"
quib_cmake_prefix=()
if [ -d "$sdl_prefix" ]; then
  quib_cmake_prefix=(-DCMAKE_PREFIX_PATH="$sdl_prefix")
fi
