#!/usr/bin/env bash
# Runs a Windows program under wine: in the Windows build's own prefix unless
# WINEPREFIX names another, with wine's log silenced and without the .NET and
# browser add-ons that a new prefix would otherwise offer to fetch. The
# Windows build runs the kit through this at build time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX="${WINEPREFIX:-$root/build-windows/wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
exec wine "$@"
