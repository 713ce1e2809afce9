#!/usr/bin/env bash
# The product's whole road: builds the test tree's road program (with the
# release installer and its payload, the updater with the tests' key and the
# stand-in editor), starts the local web service with the tests' update key,
# and runs the road on a virtual screen in a Wine prefix made new for the run:
# install, the launcher's hand-over, the guided lesson taken by a scripted
# learner, the signed update, the removal. One line per stage; exits non-zero
# at the first stage whose checks fail. Screenshots of each stage go to the
# build folder's screenshots/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

"$ROOT/scripts/setup.sh"
phase_took "the set-up"
# On the build this machine can execute (the 32-bit one wherever 32-bit Wine
# runs, else the same sources for 64-bit under wine64).
choose_test_arch
configure "$TEST_BUILD" "$TEST_ARCH" -DLUMORA_TESTS=ON
build_tree "$TEST_BUILD" road
phase_took "the build"

STATE="$TEST_BUILD/tests/web/state"
python3 "$ROOT/tests/web/server.py" start --state "$STATE" \
        --update-key "$TEST_BUILD/tests/update_key/update_private.pem" >/dev/null
start_screen
trap 'python3 "$ROOT/tests/web/server.py" stop --state "$STATE" >/dev/null 2>&1 || true; stop_all' EXIT

echo
echo "Running the product's road ($TEST_ARCH build) ..."
status=0
LUMORA_WEB_STATE="$STATE" "$ROOT/tests/road/run_road.sh" "$TEST_BUILD" "$WINE" || status=$?
phase_took "the road"
exit "$status"
