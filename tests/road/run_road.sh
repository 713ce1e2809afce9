#!/usr/bin/env bash
# Runs the product's road (road.exe of the test build) in a Wine prefix made
# new for this run under the build folder (road/wineprefix): the installer
# must find a machine that has never seen the product. The local web service
# must be running (LUMORA_WEB_STATE names its state folder), and a screen:
# DISPLAY, or the screen slot ctest gave the test.
# Usage: run_road.sh <test build folder> <wine loader>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/env.sh"
source "$ROOT/scripts/screen-slot.sh"
TEST_BUILD=$(cd "$1" && pwd)
WINE=$2
use_screen_slot
export TEST_BUILD WINE
export WINEPREFIX="$TEST_BUILD/road/wineprefix${SCREEN_SLOT:+.$SCREEN_SLOT}"

if [ -d "$WINEPREFIX" ]; then
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
fi
mkdir -p "$(dirname "$WINEPREFIX")"
started=$SECONDS
prepare_prefix
start_wine_services
trap stop_all EXIT
echo "road: a fresh Wine prefix in $WINEPREFIX ($((SECONDS - started)) s)"

# The product's programs outlive the road when it stops early and would hold
# a pipe of its output open: the road writes to a file, and the prefix's
# programs are ended before it is shown.
out="$TEST_BUILD/road/road_output"
cd "$TEST_BUILD/bin"
status=0
"$WINE" road.exe </dev/null >"$out.txt" 2>"$out.err" || status=$?
stop_all
iconv -f GBK -t UTF-8 -c "$out.txt"
grep -a '^wine:' "$out.err" || true  # a crash, as Wine reports it
exit "$status"
