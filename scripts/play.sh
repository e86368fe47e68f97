#!/usr/bin/env bash
# Installs what is missing, builds Release and starts the game with the given options.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/deps.sh
. scripts/env.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUIB_SANITIZE=OFF "${quib_cmake_prefix[@]}"
cmake --build build -j "$(nproc 2>/dev/null || echo 2)"

# Without a data folder from the settings, the command line or QUIB_DATA,
# play on the free data set.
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
