#!/usr/bin/env bash
# Runs a Windows program under wine, in the per-user cache's prefix
# (~/.cache/quibrant/wine) unless WINEPREFIX names another, with wine's log
# silenced and without the add-ons a new prefix would offer to fetch. The
# Windows build runs the kit through this at build time.
# Usage: scripts/wine-run.sh PROGRAM.exe [ARGUMENT...]
set -euo pipefail
here=$(dirname "$0")
. "$here/help.sh"
if wants_help "$@"; then print_usage "$0"; exit 0; fi
. "$here/wine-env.sh"
exec wine "$@"
