#!/usr/bin/env bash
# Builds the speech engine's benchmark and runs it under Wine, printing seconds
# of speech synthesised per second of CPU time for a 40-character prompt.
# Usage (from anywhere): platform/msc/bench/run_bench.sh
# BUILD_DIR picks the build folder, as for scripts/test.sh.
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../../../scripts" && pwd)/env.sh"
choose_test_arch
configure "$TEST_BUILD" "$TEST_ARCH" -DLUMORA_TESTS=ON
build_tree "$TEST_BUILD" msc_bench >/dev/null
prepare_wine >/dev/null 2>&1 </dev/null
trap stop_all EXIT
cd "$TEST_BUILD/bin"
"$WINE" msc_bench.exe </dev/null
