#!/usr/bin/env bash
# Installs what is missing, builds every deliverable and test, and runs all tests
# under Wine on virtual screens. Exits non-zero when any test fails.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

"$ROOT/scripts/setup.sh"
choose_test_arch
build_all
start_screen      # before Wine starts its desktop, so the desktop gets this display
trap stop_all EXIT
prepare_prefix
slots=$(screen_slot_count)
start_screen_slots "$slots"
start_wine_services

# Window tests wait more than they compute: the slots run beside the other tests.
jobs=$(nproc)
if [ "$jobs" -le "$slots" ]; then jobs=$((slots + 1)); fi
status=0
ctest --test-dir "$TEST_BUILD" --output-on-failure -j "$jobs" \
      --resource-spec-file "$SCREEN_SLOTS_FILE" "$@" || status=$?
exit $status
