#!/usr/bin/env bash
# The main job: builds the deliverables (the 32-bit tree without its tests),
# then the lesson program, and runs the sample course's lessons for real: the
# first lesson (调色海报), from the main bar's go button to its after-class
# slides, then the showcase lesson of every step kind.
# It starts the local web service holding the sample course, and under Wine on
# a virtual screen the stand-in editor and Lumora.exe as the launcher hands it
# over; each lesson runs from its first step to its last, and the command
# prints per step its type, what the stand-in editor received and the time it
# took, and the report the web service got, and saves screenshots of the
# running lesson. It exits 0 only when both lessons ran to their end.
# Options: --screen WxH (1280x1024 by default), --dpi 96|120|144 (96),
# --desktop (Wine's own desktop with its shell and task bar), --caption (with
# --desktop: the editor a normal maximised window with a caption, the scene
# laid out below it); the first line printed says which screen the run has.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
parse_screen_options "$@"
describe_screen_options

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
STATE="$TEST_BUILD/tests/web/state"
python3 "$ROOT/tests/web/server.py" start --state "$STATE" >/dev/null
start_screen
trap 'python3 "$ROOT/tests/web/server.py" stop --state "$STATE" >/dev/null 2>&1 || true; stop_all' EXIT
prepare_prefix
apply_screen_options
start_wine_services

# run_lesson <lesson>: the program's exit code, its printout in UTF-8.
run_lesson() {
    local code=0
    (cd "$TEST_BUILD/bin" && LUMORA_WEB_STATE="$STATE" "$WINE" lesson_demo.exe "$1" "${SCREEN_OPTIONS[@]}") | iconv -f GBK -t UTF-8 -c \
        || code=${PIPESTATUS[0]}
    return "$code"
}

status=0
for lesson in first showcase; do
    echo
    echo "Running the sample course's lesson \"$lesson\" ($TEST_ARCH build) ..."
    run_lesson "$lesson" || { code=$?; echo "the lesson \"$lesson\" FAILED (exit $code)"; status=1; }
done
exit "$status"
