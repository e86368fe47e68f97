# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that one runs: their opening comment is their usage.
#   wants_help "$@"      true when the first argument is --help or -h
#   print_usage SCRIPT   prints the script's opening comment, without the #s

wants_help() { [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; }

print_usage() { awk '/SPDX-License-Identifier/ { next } NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$1"; }
