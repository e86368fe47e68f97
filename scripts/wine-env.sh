# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by wine-run.sh, windows.sh and the wine tests: where and how
# Windows programs run here.
#   WINEPREFIX           the per-user cache's prefix (~/.cache/quibrant/wine)
#                        unless already set; made once and reused
#   start_private_display / stop_private_display
#                        an Xvfb of our own as DISPLAY, so that no window of
#                        wine's or ours reaches the desktop
#   lock_wine_prefix     waits until no other build or test of this user is
#                        in the prefix, and keeps it until the script ends
#                        or unlock_wine_prefix
#   ensure_wine_prefix   sets the prefix up when it is new (about 10 s)
# wine's log is silenced, and a new prefix is not offered the .NET and
# browser add-ons.
quib_cache=${XDG_CACHE_HOME:-$HOME/.cache}/quibrant
export WINEPREFIX="${WINEPREFIX:-$quib_cache/wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"

private_display_pid=""
start_private_display() {
  local file
  file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$file" 2>/dev/null &
  private_display_pid=$!
  for _ in $(seq 100); do [ -s "$file" ] && break; sleep 0.1; done
  export DISPLAY=:$(cat "$file")
  rm -f "$file"
}

# The prefix's programs end before their display goes.
stop_private_display() {
  wineserver -k 2>/dev/null || true
  if [ -n "$private_display_pid" ]; then
    kill "$private_display_pid" 2>/dev/null || true
    wait "$private_display_pid" 2>/dev/null || true
    private_display_pid=""
  fi
}

lock_wine_prefix() {
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec {quib_wine_lock}>"$WINEPREFIX.lock"
  if ! flock -n "$quib_wine_lock"; then
    echo "waiting for another build or test to leave $WINEPREFIX" >&2
    flock "$quib_wine_lock"
  fi
}

unlock_wine_prefix() { exec {quib_wine_lock}>&-; }

ensure_wine_prefix() {
  [ -f "$WINEPREFIX/system.reg" ] && return 0
  echo "setting up the wine prefix $WINEPREFIX (once)" >&2
  rm -rf "$WINEPREFIX"
  if ! wineboot -i >/dev/null 2>&1 || ! wineserver -w; then
    rm -rf "$WINEPREFIX"
    return 1
  fi
}
