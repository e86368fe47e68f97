#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under wine, in the per-user cache's prefix
# (~/.cache/quibrant/wine) unless WINEPREFIX names another, with wine's log
# silenced and without the add-ons a new prefix would offer to fetch. The
# Windows build runs the kit through this at build time. A new prefix is set
# up on a display of its own, so that no window of wine's reaches the desktop.
# Usage: scripts/wine-run.sh PROGRAM.exe [ARGUMENT...]
set -euo pipefail
here=$(dirname "$0")
. "$here/help.sh"
if wants_help "$@"; then print_usage "$0"; exit 0; fi
. "$here/wine-env.sh"
# A new prefix is set up out of sight, so its windows never reach the desktop.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  shown=${DISPLAY:-}
  lock_wine_prefix
  start_private_display
  ensure_wine_prefix || true
  stop_private_display
  unlock_wine_prefix
  if [ -n "$shown" ]; then export DISPLAY=$shown; else unset DISPLAY; fi
fi
exec wine "$@"
