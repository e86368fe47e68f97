# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Windows edition's test scripts: `check NAME COMMAND...` runs
# one check, prints PASS or FAIL (with the command's output), and counts it;
# `report WHAT` prints the plain count line and fails when any check failed.
# Needs $t, the script's scratch folder.
passed=0
failed=0
check() {
  local name=$1
  shift
  if "$@" >"$t/check.log" 2>&1; then
    passed=$((passed + 1))
    echo "PASS $name"
  else
    failed=$((failed + 1))
    echo "FAIL $name"
    sed 's/^/    /' "$t/check.log" | head -20
  fi
}
report() {
  echo "$1: $passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
