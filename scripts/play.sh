#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game and the kit (Release, build/) and
# starts the game; the tests are built by scripts/test.sh, not here.
# Usage: scripts/play.sh [GAME OPTION...]
# The options go to the game (scripts/play.sh --help lists them once it is
# built). Without a data folder in the settings, on the command line or in
# QUIB_DATA, the game plays the free data set, made into build/free-data/.
# The first run installs Debian packages with apt (root or sudo) and may
# build SDL 3 once into ~/.cache/quibrant/sdl3.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
. scripts/help.sh
if wants_help "$@"; then
  print_usage "$0"
  if [ -x build/bin/quibrant ]; then printf '\nThe game'\''s options:\n' && build/bin/quibrant --help; fi
  exit 0
fi
bash scripts/deps.sh
. scripts/env.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUIB_SANITIZE=OFF "${quib_cmake_prefix[@]}"
cmake --build build -j "${QUIB_JOBS:-$(nproc 2>/dev/null || echo 2)}" --target quibrant quibrant-kit

# What the game is handed: without a data folder from the settings, the
# command line or QUIB_DATA, the free data set.
has_data_folder() {
  local settings="${XDG_DATA_HOME:-$HOME/.local/share}/quibrant/quibrant/config.txt"
  [ -n "${QUIB_DATA:-}" ] && return 0
  [ -f "$settings" ] && grep -q '^data=.' "$settings" && return 0
  local previous=""
  for argument in "$@"; do
    [ "$previous" = "--data" ] && return 0
    previous="$argument"
  done
  return 1
}
if ! has_data_folder "$@"; then
  build/bin/quibrant-kit make-data build/free-data --force
  exec build/bin/quibrant --free-data build/free-data "$@"
fi
exec build/bin/quibrant "$@"
