#!/usr/bin/env bash
# Installs what is missing, builds the 32-bit tree with its tests (and the 64-bit
# twin where 32-bit programs cannot run), and runs all tests under Wine on
# virtual screens. Exits non-zero when any test fails.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

"$ROOT/scripts/setup.sh"
phase_took "the set-up"
choose_test_arch
build_all
start_screen      # before Wine starts its desktop, so the desktop gets this display
trap stop_all EXIT
prepare_prefix
# The default screen's scale and no desktop shell, whatever a run of
# scripts/run-main.sh with other options left in the prefix.
parse_screen_options
apply_screen_options
slots=$(screen_slot_count)
start_screen_slots "$slots"
start_wine_services

# Window tests wait more than they compute: the slots run beside the other tests.
jobs=$(usable_cores)
if [ "$jobs" -le "$slots" ]; then jobs=$((slots + 1)); fi
status=0
ctest --test-dir "$TEST_BUILD" --output-on-failure -j "$jobs" \
      --resource-spec-file "$SCREEN_SLOTS_FILE" "$@" || status=$?
phase_took "the tests"
exit $status
