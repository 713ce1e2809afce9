#!/usr/bin/env bash
# Builds the key-step pace benchmark and runs it under Wine on a virtual screen
# of its own, printing what each demonstrated key step costs beyond its pauses.
# Usage (from anywhere): tests/runner/loop/run_pace_bench.sh
# BUILD_DIR picks the build folder, as for scripts/test.sh.
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../../../scripts" && pwd)/env.sh"
choose_test_arch
configure "$TEST_BUILD" "$TEST_ARCH" -DLUMORA_TESTS=ON
build_tree "$TEST_BUILD" runner_pace_bench editor_standin >/dev/null
start_screen
trap stop_all EXIT
prepare_wine >/dev/null 2>&1 </dev/null
cd "$TEST_BUILD/bin"
"$WINE" runner_pace_bench.exe --gtest_color=no </dev/null
