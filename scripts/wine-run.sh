#!/usr/bin/env bash
# The test emulator: runs one Windows program under Wine and passes on its output
# and exit code. Wine's helper processes (services, the desktop window) outlive
# the program; they would inherit and hold open ctest's output pipe, so the
# program writes to a file that the helpers may keep instead.
# Usage: wine-run.sh <wine loader> <program.exe> [args...]
loader=$1; shift
out=$(mktemp)
"$loader" "$@" >"$out" 2>&1 </dev/null
status=$?
cat "$out"
rm -f "$out"
exit $status
