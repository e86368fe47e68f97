#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file the game keeps is listed in its manual page's FILES: the game
# plays a level to its end in batch mode in a scratch home, on a preference
# folder holding a damaged replay index, and each file it leaves there must
# match an entry of FILES (whose * stands for any part of a name). A new kind
# of kept file fails here until the page lists it; a new way to make the game
# write one belongs in `play` below.
# Usage: tests/dist/man_files_test.sh GAME DATADIR MANPAGE
set -uo pipefail
. "$(dirname "$0")/../../scripts/help.sh"
if wants_help "$@"; then print_usage "$0"; exit 0; fi
[ $# -eq 3 ] || { print_usage "$0" >&2; exit 2; }
game=$(realpath "$1")
data=$(realpath "$2")
page=$(realpath "$3")
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
prefs=$t/share/quibrant/quibrant
shown=\~/.local/share/quibrant/quibrant

play() {
  (cd "$t" && env -u DISPLAY -u WAYLAND_DISPLAY -u QUIB_DATA HOME="$t" XDG_DATA_HOME="$t/share" \
    SDL_VIDEO_DRIVER=offscreen SDL_AUDIO_DRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "$game" --data "$data" "$@")
}
mkdir -p "$prefs/replays"
echo "not an index" >"$prefs/replays/index.txt"
# The free data set's level 0:4 ends well within these steps.
play --level 0:4 --play --shot "$t/end.bmp" --frames 1500 || { echo "the game failed"; exit 1; }
[ -f "$prefs/last.lrp" ] || { echo "the level did not end, so the test shows nothing"; exit 1; }

# The FILES entries under the preference folder, as written in the page.
mapfile -t entries < <(sed -n '/^\.SH FILES/,/^\.SH /p' "$page" | sed -n 's/^\.I //p' | sed 's/\\-/-/g' |
  grep -F "$shown/" | sed "s|^$shown/||")
[ ${#entries[@]} -gt 0 ] || { echo "no FILES entries in the preference folder in $page"; exit 1; }

status=0
while IFS= read -r file; do
  listed=no
  for entry in "${entries[@]}"; do
    # shellcheck disable=SC2053  # the entry is a pattern
    [[ $file == $entry ]] && listed=yes && break
  done
  echo "$listed: $file"
  [ "$listed" = yes ] || status=1
done < <(cd "$prefs" && find . -type f | sed 's|^\./||' | sort)
[ $status -eq 0 ] || echo "FAIL: the files marked no are not in the FILES of $page"
exit $status
