#!/usr/bin/env bash
# The soak run, a benchmark (not a test of the suite): the road's guided
# lesson taken by the scripted learner many times in a row in one instance of
# the guide client (the bar's go button again after each lesson's end), over
# the stand-in editor on a virtual screen. After the first and the last
# lesson, and every tenth, it prints the client's handles, GDI and USER
# objects, threads, private bytes and working set; at the end their growth
# from the first lesson to the last. Exits non-zero when a growth passes its
# margin (60 handles, 20 GDI and 20 USER objects, 2 threads, 8 MiB private
# bytes, 16 MiB working set) or a lesson fails.
# Usage: scripts/soak.sh [lessons] [--screen WxH] [--dpi 96|120|144] [--desktop]
# (default 50 lessons; about two and a half minutes a lesson). In Wine's
# desktop (--desktop) the learner brings the bar back by its task-bar button.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
LESSONS=50
if [[ ${1:-} =~ ^[0-9]+$ ]]; then LESSONS=$1; shift; fi
parse_screen_options "$@"
describe_screen_options

"$ROOT/scripts/setup.sh"
# On the build this machine can execute, as the road does.
choose_test_arch
configure "$TEST_BUILD" "$TEST_ARCH" -DLUMORA_TESTS=ON
build_tree "$TEST_BUILD" road_soak
phase_took "the build"

STATE="$TEST_BUILD/tests/web/state"
python3 "$ROOT/tests/web/server.py" start --state "$STATE" >/dev/null
start_screen
trap 'python3 "$ROOT/tests/web/server.py" stop --state "$STATE" >/dev/null 2>&1 || true; stop_all' EXIT
prepare_prefix
apply_screen_options
start_wine_services

echo
echo "Soaking the guided lesson $LESSONS times in one client ($TEST_ARCH build) ..."
status=0
# Wine's own complaints (no sound card on a virtual screen) go to a file.
(cd "$TEST_BUILD/bin" && LUMORA_WEB_STATE="$STATE" "$WINE" road_soak.exe "$LESSONS" 2>"$TEST_BUILD/soak_wine.log") |
    iconv -f GBK -t UTF-8 -c || status=${PIPESTATUS[0]}
phase_took "the soak run"
exit "$status"
