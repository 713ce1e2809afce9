#!/usr/bin/env bash
# A test program of the test tree's bin on a screen of its own, as a learner's:
#   program-on-screen.sh <program.exe> [--screen WxH] [--dpi 96|120|144] [--desktop] [-- <its arguments>]
# as lesson-on-screen.sh does for a lesson: for window tests that must run in
# Wine's own desktop with its task bar, or on another screen than the slots'.
# Its exit code is the program's.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
program=${1:?program-on-screen.sh <program.exe> [screen options] [-- arguments]}
shift
options=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do options+=("$1"); shift; done
[ $# -gt 0 ] && shift
parse_screen_options "${options[@]}"
describe_screen_options
choose_test_arch
trap leave_own_screen EXIT
enter_own_screen "${program%.exe}"
code=0
(cd "$TEST_BUILD/bin" && "$WINE" "$program" "$@" </dev/null) || code=$?
exit "$code"
