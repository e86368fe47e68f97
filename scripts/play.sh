#!/usr/bin/env bash
# Installs what is missing, builds Release and starts the game with the given options.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/deps.sh
. scripts/env.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUIB_SANITIZE=OFF "${quib_cmake_prefix[@]}"
cmake --build build -j "$(nproc 2>/dev/null || echo 2)"
if [ ! -x build/bin/quibrant ]; then
  echo "play: the game program is not built yet: only the data tool (build/bin/quibrant-kit) exists so far."
  exit 1
fi
exec build/bin/quibrant "$@"
