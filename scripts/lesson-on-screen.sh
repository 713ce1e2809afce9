#!/usr/bin/env bash
# One lesson of the sample course on a screen of its own, as a learner's:
#   lesson-on-screen.sh <first|showcase> [--screen WxH] [--dpi 96|120|144] [--desktop [--caption]]
# It starts a virtual screen of that size and a copy of the prepared Wine
# prefix with the scale and the desktop asked for, and runs lesson_demo.exe
# there (against the web service of LUMORA_WEB_STATE, else one of its own).
# The tests run it beside their screen slots; it needs the built lesson_demo.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
lesson=${1:-first}
shift || true
parse_screen_options "$@"
describe_screen_options
choose_test_arch
state=${LUMORA_WEB_STATE:-}
own_service=0
finish() {
    [ "$own_service" = 1 ] && python3 "$ROOT/tests/web/server.py" stop --state "$state" >/dev/null 2>&1
    leave_own_screen
}
trap finish EXIT
enter_own_screen "$lesson"
if [ -z "$state" ]; then
    state="$TEST_BUILD/tests/web/state-$lesson-$LUMORA_SCREEN_SIZE-$SCREEN_DPI-$SCREEN_DESKTOP$SCREEN_CAPTION"
    python3 "$ROOT/tests/web/server.py" start --state "$state" >/dev/null
    own_service=1
fi
# The printout goes through a file: the client and the editor the program
# starts inherit its output, and a failed run leaves them running until the
# prefix's server is stopped.
out=$(mktemp)
code=0
(cd "$TEST_BUILD/bin" && LUMORA_WEB_STATE="$state" "$WINE" lesson_demo.exe "$lesson" "${SCREEN_OPTIONS[@]}" \
    </dev/null >"$out" 2>&1) || code=$?
iconv -f GBK -t UTF-8 -c "$out" || true
rm -f "$out"
exit "$code"
