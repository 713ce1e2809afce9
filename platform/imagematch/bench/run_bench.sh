#!/usr/bin/env bash
# Builds the plug-in benchmark and runs it under Wine on a virtual screen,
# printing the median milliseconds per call. Usage (from anywhere):
#   platform/imagematch/bench/run_bench.sh [--worst | --lessons | --screen]
# With no argument or --screen, the screen part (capture, engine and FindPic
# through the dispatch) runs once on each screen size of BENCH_SCREENS
# (default "1280x1024 1920x1080"), each on a virtual screen of that size.
# BUILD_DIR picks the build folder, as for scripts/test.sh.
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../../../scripts" && pwd)/env.sh"
choose_test_arch
configure "$TEST_BUILD" "$TEST_ARCH"
build_tree "$TEST_BUILD" imagematch_bench >/dev/null
trap stop_all EXIT
mode="${1:-}"
sizes="${BENCH_SCREENS:-1280x1024 1920x1080}"
first=1
for size in $sizes; do
    export LUMORA_SCREEN_SIZE="$size"
    start_screen
    prepare_wine >/dev/null 2>&1 </dev/null
    if [ -z "$mode" ] && [ -z "$first" ]; then
        run_mode=--screen   # the rest runs once, on the first screen
    else
        run_mode="$mode"
    fi
    (cd "$TEST_BUILD/bin" && "$WINE" imagematch_bench.exe $run_mode </dev/null)
    stop_all
    XVFB_PIDS=()
    first=""
    case "$mode" in --screen | "") ;; *) break ;; esac
done
