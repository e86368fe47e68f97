#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence's one-line SPDX identifier near the top of each source
# file of ours that lacks it, in that kind of file's comment, after a first
# line that must stay first (#!, <!doctype, <?xml). Safe to run again: a file
# that has the line is left as it is. Only files git tracks are looked at.
# Usage: scripts/spdx.sh [--check] [ROOT]
#   --check  change nothing; list the files without the line and fail if
#            there are any (the test suite runs this)
#   ROOT     the clone to work on (this one by default)
# After merging branches that add files: scripts/spdx.sh, then commit.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/help.sh"
if wants_help "$@"; then print_usage "$0"; exit 0; fi
check=no
if [ "${1:-}" = --check ]; then check=yes; shift; fi
root=${1:-$here/..}
cd "$root"

identifier='SPDX-License-Identifier: GPL-3.0-or-later'
# The kinds of source file, by name, and the identifier's line in each.
comment_for() {
  case $1 in
    *.cpp | *.h | *.c | *.js | *.rc.in) printf '// %s' "$identifier" ;;
    *.css) printf '/* %s */' "$identifier" ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh) printf '# %s' "$identifier" ;;
    *.html | *.xml.in) printf '<!-- %s -->' "$identifier" ;;
    *.asm | *.inc) printf '; %s' "$identifier" ;;
    *.[1-9].in) printf '.\\" %s' "$identifier" ;;
    *) return 1 ;;
  esac
}

missing=0
while IFS= read -r file; do
  line=$(comment_for "$file") || continue
  [ -f "$file" ] || continue
  head -n 3 "$file" | grep -qxF -- "$line" && continue
  if [ $check = yes ]; then
    echo "no SPDX line: $file"
    missing=$((missing + 1))
    continue
  fi
  # A first line that must stay first keeps its place.
  if head -n 1 "$file" | grep -qiE '^(#!|<!doctype|<\?xml)'; then at=1; else at=0; fi
  LINE=$line awk -v at="$at" 'NR == at + 1 { print ENVIRON["LINE"] } { print } END { if (NR < at + 1) print ENVIRON["LINE"] }' \
    "$file" >"$file.spdx.tmp"
  chmod --reference="$file" "$file.spdx.tmp"
  mv "$file.spdx.tmp" "$file"
  echo "added: $file"
done < <(git ls-files)
if [ $check = yes ] && [ $missing -gt 0 ]; then
  echo "spdx: $missing files lack the line; scripts/spdx.sh adds it" >&2
  exit 1
fi
