#!/usr/bin/env bash
# Installs what is missing, builds every deliverable and test, and runs all tests
# under Wine on a virtual screen. Exits non-zero when any test fails.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

"$ROOT/scripts/setup.sh"
choose_test_arch
build_all
start_screen      # before Wine starts its desktop, so the desktop gets this display
trap stop_all EXIT
prepare_wine

status=0
ctest --test-dir "$TEST_BUILD" --output-on-failure -j "$(nproc)" "$@" || status=$?
exit $status
