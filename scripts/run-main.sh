#!/usr/bin/env bash
# The main job: builds the deliverables (the 32-bit tree without its tests),
# then the lesson program, and runs the sample lesson for real.
# It starts the local web service holding the sample course, and under Wine on
# a virtual screen the stand-in editor and Lumora.exe as the launcher hands it
# over; the lesson runs from its first step to its last, and the command prints
# the steps run, the keys the stand-in editor received and the report the web
# service got, and saves screenshots of the running lesson. It exits 0 only
# when the lesson ran to its end.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

"$ROOT/scripts/setup.sh"
build_deliverables
echo
echo "Built deliverables:"
ls -1 "$BUILD/bin" | grep -E '^(Lumora\.exe|KiteLibA\.dll|VeskSetup\.exe|vesk_UnInstaller\.exe|Update\.exe|Norvatix\.dll)$' || true

# The lesson runs on the build that this machine can execute (the 32-bit one
# wherever 32-bit Wine runs, else the same sources for 64-bit under wine64).
choose_test_arch
configure "$TEST_BUILD" "$TEST_ARCH" -DLUMORA_TESTS=ON
build_tree "$TEST_BUILD" lesson_demo
echo
echo "Running the sample lesson ($TEST_ARCH build) ..."

STATE="$TEST_BUILD/tests/web/state"
python3 "$ROOT/tests/web/server.py" start --state "$STATE" >/dev/null
start_screen
trap 'python3 "$ROOT/tests/web/server.py" stop --state "$STATE" >/dev/null 2>&1 || true; stop_all' EXIT
prepare_wine

status=0
(cd "$TEST_BUILD/bin" && LUMORA_WEB_STATE="$STATE" "$WINE" lesson_demo.exe) | iconv -f GBK -t UTF-8 -c \
    || status=${PIPESTATUS[0]}
exit "$status"
