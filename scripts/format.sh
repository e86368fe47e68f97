#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats every C++ file of the project with one pinned clang-format,
# installed from Debian when it is missing.
# Usage: scripts/format.sh          rewrite the files in place
#        scripts/format.sh --check  list the files that need formatting and fail if there are any
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
. scripts/help.sh
if wants_help "$@"; then print_usage "$0"; exit 0; fi
. scripts/debian.sh
version=14
tool=clang-format-$version
if ! command -v "$tool" >/dev/null && ! install_debian_packages "$tool"; then
  echo "format: $tool is needed (Debian package $tool)" >&2
  exit 1
fi
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')
if [ "${1:-}" = "--check" ]; then
  bad=()
  for f in "${files[@]}"; do
    [ -f "$f" ] || continue
    "$tool" --style=file "$f" | cmp -s - "$f" || bad+=("$f")
  done
  if [ ${#bad[@]} -gt 0 ]; then
    echo "format: these files need scripts/format.sh:" >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
  fi
  echo "format: ${#files[@]} files formatted"
else
  existing=()
  for f in "${files[@]}"; do [ -f "$f" ] && existing+=("$f"); done
  "$tool" --style=file -i "${existing[@]}"
fi
