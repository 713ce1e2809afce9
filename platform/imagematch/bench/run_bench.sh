#!/usr/bin/env bash
# Builds the plug-in benchmark and runs it under Wine on a virtual screen,
# printing the median milliseconds per call (and what copying that screen
# costs). Usage (from anywhere): platform/imagematch/bench/run_bench.sh [--worst]
# BUILD_DIR picks the build folder, as for scripts/test.sh.
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../../../scripts" && pwd)/env.sh"
choose_test_arch
configure "$TEST_BUILD" "$TEST_ARCH"
build_tree "$TEST_BUILD" imagematch_bench >/dev/null
start_screen
trap stop_all EXIT
prepare_wine >/dev/null 2>&1 </dev/null
cd "$TEST_BUILD/bin"
"$WINE" imagematch_bench.exe "$@" </dev/null
