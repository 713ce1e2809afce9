#!/usr/bin/env bash
# The test emulator: runs one Windows program under Wine and passes on its output
# and exit code. Wine's helper processes (services, the desktop window) outlive
# the program; they would inherit and hold open ctest's output pipe, so the
# program writes to a file that the helpers may keep instead.
# Usage: wine-run.sh <wine loader> <program.exe> [args...]
loader=$1; shift

# A window test that ctest gave a screen slot (CTEST_RESOURCE_GROUP_0_SCREENS is
# "id:<n>,slots:1") runs on that slot's screen and Wine prefix, made by
# start_screen_slots in scripts/env.sh; the programs it starts inherit both.
source "$(dirname "${BASH_SOURCE[0]}")/screen-slot.sh"
use_screen_slot || exit 1
if [ -n "$SCREEN_SLOT" ]; then
    if [ -z "${WINEPREFIX:-}" ]; then
        echo "wine-run.sh: no Wine prefix for slot $SCREEN_SLOT (run the tests through scripts/test.sh)" >&2
        exit 1
    fi
    export WINEPREFIX="$WINEPREFIX.$SCREEN_SLOT"
fi

out=$(mktemp)
start=$SECONDS
"$loader" "$@" >"$out" 2>&1 </dev/null
status=$?
# Once in a long run Wine was seen to end a test program at once, before it
# printed anything and without a word of its own (every test program prints
# as it starts). Such a start is made once more, and says so.
if [ "$status" -ne 0 ] && [ ! -s "$out" ] && [ $((SECONDS - start)) -le 2 ]; then
    echo "wine-run.sh: $1 ended with status $status before it printed anything; starting it once more"
    "$loader" "$@" >"$out" 2>&1 </dev/null
    status=$?
fi
# Once in a long run the Wine loader itself was killed by SIGSEGV (status 139)
# as a test program ended, after every test of it had passed (a fault in the
# program's own code is a Windows exception that Wine reports and turns into
# an exit code, never this signal). Such a program is run once more, and says so.
if [ "$status" -eq 139 ] && grep -q '^\[  PASSED  \]' "$out" && ! grep -q '^\[  FAILED  \]' "$out"; then
    cat "$out"
    echo "wine-run.sh: Wine was killed by SIGSEGV after $1 had passed; running it once more"
    "$loader" "$@" >"$out" 2>&1 </dev/null
    status=$?
fi
cat "$out"
rm -f "$out"
exit $status
