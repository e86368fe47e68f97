#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows edition under wine and Xvfb, compared with the Linux programs:
# the free data set, a solution's verdict, batch pictures of the menu and of
# play, the settings file and its replacement, a damaged data folder's message
# and status, --help and --version, a data folder whose name is not ASCII, and
# both programs' version information, icon and manifest as Windows reads them.
# Skipped, saying so, only when this machine cannot run wine.
# Usage: tests/windows/wine_test.sh LINUX_BUILD WINDOWS_BUILD
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/help.sh"
if wants_help "$@"; then print_usage "$0"; exit 0; fi
linux=$(cd "$1" && pwd)
windows=$(cd "$2" && pwd)
wine_run=$root/scripts/wine-run.sh
. "$root/scripts/wine-env.sh"
export LC_ALL=C.UTF-8 SDL_AUDIO_DRIVER=dummy

if ! command -v wine >/dev/null; then
  echo "wine tests skipped: this machine cannot run wine"
  exit 0
fi
lock_wine_prefix
t=$(mktemp -d)
cleanup() {
  stop_private_display
  rm -rf "$t"
}
trap cleanup EXIT
start_private_display
if ! ensure_wine_prefix || ! "$wine_run" "$windows/bin/quibrant-kit.exe" --version >/dev/null 2>&1; then
  echo "wine tests skipped: this machine cannot run wine"
  exit 0
fi

. "$root/tests/windows/checks.sh"

# Each side keeps its own settings: Linux in a private home, Windows in the
# prefix's AppData (emptied first).
mkdir -p "$t/home"
game_linux() { (cd "$t" && env HOME="$t/home" XDG_DATA_HOME="$t/home/share" SDL_VIDEO_DRIVER=offscreen \
  "$linux/bin/quibrant" "$@"); }
game_windows() { (cd "$t" && timeout 120 "$wine_run" "$windows/bin/quibrant.exe" "$@"); }
kit_linux() { "$linux/bin/quibrant-kit" "$@"; }
kit_windows() { "$wine_run" "$windows/bin/quibrant-kit.exe" "$@" | tr -d '\r'; }
appdata() { find "$WINEPREFIX/drive_c/users" -maxdepth 4 -path '*/AppData/Roaming' | head -n 1; }
windows_path() { "$wine_run" winepath -w "$1" | tr -d '\r'; }
rm -rf "$(appdata)/quibrant"

same_files() { cmp "$1" "$2"; }
# Every line ends in CR LF, as a player's editor on Windows expects.
crlf_only() { test -s "$1" && ! grep -qn $'[^\r]$\|^$' "$1"; }
lf_only() { test -s "$1" && ! grep -q $'\r' "$1"; }
same_text() { diff <(printf '%s\n' "$1") <(printf '%s\n' "$2"); }
escaped() { printf '%s' "$1" | sed 's/[\\&|]/\\&/g'; }  # for the left side of sed's s|||

kit_linux make-data "$t/linux-data" >/dev/null
kit_windows make-data "$t/data" >/dev/null
check "make-data writes the same folder" diff -r "$t/linux-data" "$t/data"

for replay in 0-00 3-29; do
  solution=$root/tools/kit/solutions/$replay.lrp
  check "verify $replay says the same" same_text "$(kit_windows verify "$t/data" "$solution")" \
    "$(kit_linux verify "$t/data" "$solution")"
done

game_linux --data "$t/data" --shot linux-menu.bmp --frames 300
linux_settings=$(cat "$t/home/share/quibrant/quibrant/config.txt")
game_windows --data "$t/data" --shot menu.bmp --frames 300
check "the menu after 300 steps is the same picture" same_files "$t/linux-menu.bmp" "$t/menu.bmp"

settings=$(appdata)/quibrant/quibrant/config.txt
windows_data="data=$(windows_path "$t/data")"
expected=$(printf '%s\n' "$linux_settings" | sed "1s|.*|$(escaped "$windows_data")|")
check "settings land in AppData with the Linux lines" same_text "$(tr -d '\r' <"$settings" 2>/dev/null)" "$expected"
check "the settings have Windows line endings" crlf_only "$settings"

game_linux --data "$t/data" --level 2:4 --play --scale 3 --shot linux-play.bmp --frames 120
game_windows --data "$t/data" --level 2:4 --play --scale 3 --shot play.bmp --frames 120
check "play of level 2:5 after 120 steps is the same picture" same_files "$t/linux-play.bmp" "$t/play.bmp"
linux_settings=$(cat "$t/home/share/quibrant/quibrant/config.txt")
expected=$(printf '%s\n' "$linux_settings" | sed "1s|.*|$(escaped "$windows_data")|")
check "a second run reads and replaces the settings file" same_text "$(tr -d '\r' <"$settings" 2>/dev/null)" "$expected"
check "no temporary file is left beside it" test -z "$(find "$(dirname "$settings")" -name '*.tmp')"

# A level played to its end keeps its replay, the library's index and the
# progress; the two lists a player may open are in Windows line endings.
game_windows --data "$t/data" --level 0:4 --play --shot end.bmp --frames 1500
prefs=$(dirname "$settings")
check "the replay index has Windows line endings" crlf_only "$prefs/replays/index.txt"
for progress in "$prefs"/progress-*.txt; do
  check "the progress file has Windows line endings" crlf_only "$progress"
done
check "the replay is kept as it is on Linux, in line feeds" lf_only "$prefs/last.lrp"

# A level file cut short, and one missing (its message names the path).
damage_cut() { head -c 8000 "$t/data/level003.dat" >"$1/level003.dat"; }
damage_missing() { rm "$1/level005.dat"; }
for damage in cut missing; do
  folder=$t/damaged-$damage
  cp -r "$t/data" "$folder"
  "damage_$damage" "$folder"
  game_linux --data "$folder" --shot damaged.bmp --frames 1 2>"$t/linux-damaged.txt"
  linux_status=$?
  game_windows --data "$folder" --shot damaged.bmp --frames 1 2>"$t/damaged.txt"
  windows_status=$?
  check "a damaged folder ($damage) fails with status 1 on both" test "$linux_status-$windows_status" = 1-1
  linux_message=$(sed "s|$(escaped "$folder")[\\/]\?|DIR/|g" "$t/linux-damaged.txt")
  windows_message=$(tr -d '\r' <"$t/damaged.txt" | sed "s|$(escaped "$(windows_path "$folder")")[\\/]\?|DIR/|g")
  check "a damaged folder ($damage) gives the same message" same_text "$windows_message" "$linux_message"
  check "a damaged folder ($damage) says why" test -n "$windows_message"
done

for option in --help --version; do
  check "quibrant $option says the same" same_text "$(game_windows $option | tr -d '\r')" "$(game_linux $option)"
  check "quibrant-kit $option says the same" same_text "$(kit_windows $option)" "$(kit_linux $option)"
done

# Windows hands paths over as UTF-16; the program keeps them as UTF-8.
unicode="$t/données ü"
cp -r "$t/data" "$unicode"
game_windows --data "$unicode" --level 0:2 --shot unicode.bmp --frames 300
check "a data folder named in UTF-8 plays the same menu" same_files "$t/linux-menu.bmp" "$t/unicode.bmp"
check "the kit verifies in a folder named in UTF-8" same_text \
  "$(kit_windows verify "$unicode" "$root/tools/kit/solutions/0-00.lrp")" \
  "$(kit_linux verify "$t/data" "$root/tools/kit/solutions/0-00.lrp")"

# What Explorer and the loader read from each program file: the version
# information of the Linux build's version, the licence, an icon, and the
# manifest's per-monitor DPI awareness and UTF-8 code page.
x86_64-w64-mingw32-gcc -municode -O2 -o "$t/resources.exe" "$root/tests/windows/resources.c" -lversion
version=$(game_linux --version | head -n 1 | cut -d ' ' -f 2)
for program in quibrant quibrant-kit; do
  "$wine_run" "$t/resources.exe" "$windows/bin/$program.exe" | tr -d '\r' >"$t/$program.resources"
  for line in ProductName=Quibrant "ProductVersion=$version" "FileVersion=$version"; do
    check "$program.exe's version information holds $line" grep -qxF "$line" "$t/$program.resources"
  done
  check "$program.exe names its licence" grep -q '^LegalCopyright=.*GPL-3.0-or-later' "$t/$program.resources"
  check "$program.exe has an icon" grep -qx 'icon=yes' "$t/$program.resources"
  check "$program.exe is per-monitor DPI aware" grep -q '<dpiAwareness[^>]*>PerMonitorV2<' "$t/$program.resources"
  check "$program.exe asks for the UTF-8 code page" grep -q '<activeCodePage[^>]*>UTF-8<' "$t/$program.resources"
done

report wine
