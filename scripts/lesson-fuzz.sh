#!/usr/bin/env bash
# Generated lessons (tests/lessons): each seed's lesson and scene run from the
# first step to the lesson end over the stand-in editor, in demonstration,
# guided (a scripted learner) or both, the seeds side by side on screen slots
# of their own. One line per seed and mode: its seed, mode, steps and verdict,
# and on a failure the first broken property with the step's record and the
# client's log lines around it; then "N passed, M failed". Exits non-zero on
# any failure. A failing seed keeps its lesson, scene and logs (the line says
# where), and --seeds K-K runs it again exactly: the seed makes the same
# lesson and scene each time.
# Usage: scripts/lesson-fuzz.sh [--seeds A-B] [--mode demo|guided|both] [--jobs N]
#                               [--bad PERCENT] [--soak LESSONS]
#   --seeds  the seeds (default 1-10; also "3,7,20-25"); --mode  default both; --jobs  runs at
#   once (default: three a core, six at most); --bad  the share of records
#   with bad values (default 10); --soak  instead, that many lessons in one
#   program, its memory and window objects checked to stay flat.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

SEEDS=1-10
MODE=both
JOBS=""
BAD=10
SOAK=""
while [ $# -gt 0 ]; do
    case "$1" in
    --seeds) SEEDS=$2; shift 2 ;;
    --mode) MODE=$2; shift 2 ;;
    --jobs) JOBS=$2; shift 2 ;;
    --bad) BAD=$2; shift 2 ;;
    --soak) SOAK=$2; shift 2 ;;
    *) sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
    esac
done
case "$MODE" in demo | guided | both) ;; *) echo "--mode demo, guided or both" >&2; exit 2 ;; esac
SEED_LIST=()
IFS=, read -r -a parts <<<"$SEEDS"
for part in "${parts[@]}"; do
    first=${part%-*}
    last=${part#*-}
    if ! [[ "$first" =~ ^[0-9]+$ && "$last" =~ ^[0-9]+$ ]] || [ "$first" -gt "$last" ]; then
        echo "--seeds A-B (A <= B), or such ranges and seeds separated by commas" >&2
        exit 2
    fi
    for ((seed = first; seed <= last; seed++)); do SEED_LIST+=("$seed"); done
done

"$ROOT/scripts/setup.sh" >/dev/null
# On the build this machine can execute, as the tests do.
choose_test_arch
configure "$TEST_BUILD" "$TEST_ARCH" -DLUMORA_TESTS=ON >/dev/null
build_tree "$TEST_BUILD" lesson_fuzz_test >/dev/null
phase_took "the build"

RUNS=()
for seed in "${SEED_LIST[@]}"; do
    if [ "$MODE" != guided ]; then RUNS+=("$seed demo"); fi
    if [ "$MODE" != demo ]; then RUNS+=("$seed guided"); fi
done
[ -n "$JOBS" ] || JOBS=$(screen_slot_count)
if [ -n "$SOAK" ]; then JOBS=1; fi
if [ "$JOBS" -gt "${#RUNS[@]}" ]; then JOBS=${#RUNS[@]}; fi
if [ "$JOBS" -lt 1 ]; then JOBS=1; fi

start_screen
trap stop_all EXIT
prepare_prefix
start_screen_slots "$JOBS"
read -r -a DISPLAYS <<<"$LUMORA_SCREENS"
OUT="$TEST_BUILD/lesson_fuzz"
mkdir -p "$OUT"
BIN="$TEST_BUILD/bin"
# A program that hangs is ended: a lesson has 600 s, the soak 20 minutes a lesson.
RUN_LIMIT=900
if [ -n "$SOAK" ]; then RUN_LIMIT=$((SOAK * 1200)); fi

# One lesson on a slot: its output in $OUT/<mode>_<seed>.out. The program
# writes to a file: the editor it starts would hold a pipe open after a crash.
run_one() {  # run_one <slot> <seed> <mode> [gtest filter]
    local slot=$1 seed=$2 mode=$3 filter=${4:-LessonFuzz.GeneratedLessonsRunToTheirEnd}
    local raw="$OUT/${mode}_$seed.raw"
    (cd "$BIN" && DISPLAY=${DISPLAYS[$slot]} WINEPREFIX="$WINEPREFIX.$slot" LUMORA_FUZZ_SLOT=$slot \
        LUMORA_FUZZ_SEEDS=$seed LUMORA_FUZZ_MODE=$mode LUMORA_FUZZ_BAD=$BAD LUMORA_FUZZ_SOAK=${SOAK:-0} \
        timeout -k 10 "$RUN_LIMIT" "$WINE" ./lesson_fuzz_test.exe --gtest_color=no --gtest_filter="$filter" </dev/null >"$raw" 2>&1) || true
    iconv -f GBK -t UTF-8 -c "$raw" >"$OUT/${mode}_$seed.out" || true
    rm -f "$raw"
}

# The verdict of a finished run: its lesson-fuzz lines, or the program's
# end when it printed none (a crash).
verdict() {  # verdict <seed> <mode>
    local file="$OUT/$2_$1.out"
    if grep -q '^lesson-fuzz: seed' "$file"; then
        awk '/^lesson-fuzz: seed/ { on = 1; print; next } on && /^  / { print; next } { on = 0 }' "$file"
    else
        echo "lesson-fuzz: seed $1 $2: FAILED: the program ended without a verdict (a crash, or a hang ended after $RUN_LIMIT s); its last lines:"
        tail -n 15 "$file" | sed 's/^/    | /'
    fi
}

if [ -n "$SOAK" ]; then
    echo "Soaking $SOAK generated lessons in one program ..."
    run_one 0 0 both LessonFuzz.MemoryAndWindowsStayFlatOverManyLessons
    grep -E '^lesson-fuzz' "$OUT/both_0.out" || true
    if grep -q '^\[  PASSED  \] 1 test' "$OUT/both_0.out"; then echo "soak passed"; exit 0; fi
    grep -B2 -A6 'Failure' "$OUT/both_0.out" || tail -n 20 "$OUT/both_0.out"
    exit 1
fi

echo "Running ${#RUNS[@]} generated lessons, $JOBS at once ($TEST_ARCH build) ..."
passed=0
failed=0
declare -A SLOT_OF=()   # pid -> slot
declare -A RUN_OF=()    # pid -> "seed mode"
FREE=()
for ((i = 0; i < JOBS; i++)); do FREE+=("$i"); done
report() {  # report <pid>
    local pid=$1 run seed mode
    run=${RUN_OF[$pid]}
    seed=${run% *}
    mode=${run#* }
    verdict "$seed" "$mode"
    if grep -q "^lesson-fuzz: seed $seed $mode .*: passed" "$OUT/${mode}_$seed.out" 2>/dev/null; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
    fi
    FREE+=("${SLOT_OF[$pid]}")
    unset "SLOT_OF[$pid]" "RUN_OF[$pid]"
}
for run in "${RUNS[@]}"; do
    while [ "${#FREE[@]}" -eq 0 ]; do
        wait -n || true
        for pid in "${!SLOT_OF[@]}"; do
            if ! kill -0 "$pid" 2>/dev/null; then report "$pid"; fi
        done
    done
    slot=${FREE[0]}
    FREE=("${FREE[@]:1}")
    run_one "$slot" ${run} &
    SLOT_OF[$!]=$slot
    RUN_OF[$!]=$run
done
for pid in "${!SLOT_OF[@]}"; do
    wait "$pid" || true
    report "$pid"
done
phase_took "the lessons"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
