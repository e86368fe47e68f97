#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every script one runs (a *.sh file with a #! line) answers --help
# at once with its usage and status 0, before it installs, builds or
# touches anything.
# Usage: tests/dist/scripts_help_test.sh
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/help.sh"
if wants_help "$@"; then print_usage "$0"; exit 0; fi
cd "$root"
# The source tarball has no git: there the files are what is there.
if git rev-parse --git-dir >/dev/null 2>&1; then
  scripts() { git ls-files -- '*.sh'; }
  tree() { git status --porcelain --ignored; }
else
  scripts() { find . -name '*.sh' ! -path './build*' | sed 's|^\./||' | sort; }
  tree() { find . -path './build*' -prune -o -print | sort; }
fi
status=0
count=0
while IFS= read -r script; do
  head -n 1 "$script" | grep -q '^#!' || continue
  count=$((count + 1))
  before=$(tree)
  # A script that ignores --help would start its work: the timeout ends it.
  output=$(timeout 20 bash "$script" --help 2>&1)
  code=$?
  if [ $code -ne 0 ] || ! grep -q "^Usage: .*$(basename "$script")" <<<"$output"; then
    echo "FAIL $script --help (status $code):"
    head -n 5 <<<"$output" | sed 's/^/    /'
    status=1
  elif [ "$(tree)" != "$before" ]; then
    echo "FAIL $script --help changed the tree"
    status=1
  else
    echo "PASS $script"
  fi
done < <(scripts)
[ $count -gt 0 ] || { echo "FAIL no scripts found"; status=1; }
exit $status
