# Shared by the test and run commands: build folders, Wine prefix, virtual screen.
# Source it; it defines functions and exports the environment the programs expect.
#
# The product is 32-bit Windows software and is always built for i686. Tests run
# it under 32-bit Wine. Some machines cannot execute 32-bit programs at all (no
# 32-bit Wine there); on those the tests run a 64-bit build of the same sources
# under wine64 instead, and the 32-bit tree is still built, with its tests, beside it.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD_DIR:-$ROOT/build}"
export WINEDEBUG=-all
# No Mono/Gecko prompts in a new prefix; no menu builder, which reads the icons
# of a just-installed folder and so holds files an uninstall test removes.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LC_ALL=zh_CN.UTF-8                   # Wine's ANSI code page becomes 936 (GBK)
export CCACHE_BASEDIR="$ROOT"               # clones in other folders share the compiler cache
export ALSA_CONFIG_PATH="$ROOT/scripts/alsa-null.conf"   # a sound device that plays nowhere (see the file)

# Whether this kernel runs 32-bit programs: asked of the 32-bit loader, which the
# set-up installs with 32-bit Wine, so call choose_test_arch after the set-up.
can_run_32bit() {
    [ -x /lib/ld-linux.so.2 ] && timeout 10 /lib/ld-linux.so.2 --version >/dev/null 2>&1
}

# Sets TEST_ARCH, TEST_BUILD, WINE and WINEPREFIX: 32-bit wherever it runs.
choose_test_arch() {
    if [ -n "${LUMORA_TEST_ARCH:-}" ]; then
        TEST_ARCH="$LUMORA_TEST_ARCH"
    elif can_run_32bit; then
        TEST_ARCH=i686
    else
        TEST_ARCH=x86_64
    fi
    if [ "$TEST_ARCH" = i686 ]; then
        TEST_BUILD="$BUILD"
        WINE=wine
    else
        TEST_BUILD="$BUILD/x64"
        WINE=/usr/lib/wine/wine64
    fi
    export WINEPREFIX="$TEST_BUILD/wineprefix"
    export WINE TEST_ARCH TEST_BUILD
}

# Prints how long the phase that ends now took (set-up, each build, the tests),
# for the CI log: the whole run must stay well within CI's time limit.
PHASE_START=$SECONDS
phase_took() {
    echo "time: $1 took $((SECONDS - PHASE_START)) s (load: $(cut -d' ' -f1-3 /proc/loadavg))"
    PHASE_START=$SECONDS
}

# The cores this process may use: its CPU affinity (what nproc counts, so a run
# held to two cores by taskset sees two), capped by a cgroup CPU quota (a
# container given two cores of a larger machine), which nproc may not count.
usable_cores() {
    local n quota period
    n=$(nproc)
    if read -r quota period 2>/dev/null </sys/fs/cgroup/cpu.max && [ "$quota" != max ] && [ "${period:-0}" -gt 0 ]; then
        quota=$(( (quota + period - 1) / period ))
        if [ "$quota" -lt "$n" ]; then n=$quota; fi
    fi
    if [ "$n" -lt 1 ]; then n=1; fi
    echo "$n"
}

configure() {  # configure <folder> <arch> [cmake args...]
    local dir=$1 arch=$2; shift 2
    cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Release \
          -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-$arch.cmake" "$@" >/dev/null
}

build_tree() {  # build_tree <folder> [targets...]
    local dir=$1; shift
    if [ $# -gt 0 ]; then
        cmake --build "$dir" -j "$(usable_cores)" --target "$@"
    else
        cmake --build "$dir" -j "$(usable_cores)"
    fi
}

# The test command's builds: the 32-bit tree with its tests on every machine,
# so that code which compiles only for x86_64 fails here too, and where 32-bit
# programs cannot run, the 64-bit twin with its tests, which the tests run.
# BUILD_TARGETS (space-separated) builds only those targets of the tree the
# tests run, for a quick partial run.
build_all() {
    if [ -n "${BUILD_TARGETS:-}" ]; then
        configure "$TEST_BUILD" "$TEST_ARCH" -DLUMORA_TESTS=ON
        # shellcheck disable=SC2086
        build_tree "$TEST_BUILD" $BUILD_TARGETS
        return
    fi
    configure "$BUILD" i686 -DLUMORA_TESTS=ON
    build_tree "$BUILD"
    phase_took "the 32-bit build"
    if [ "$TEST_ARCH" != i686 ]; then
        echo "tests: this machine cannot run 32-bit programs; testing a 64-bit build under wine64"
        configure "$TEST_BUILD" "$TEST_ARCH" -DLUMORA_TESTS=ON
        build_tree "$TEST_BUILD"
        phase_took "the 64-bit build"
    fi
}

# The main command's build: the deliverables only (the 32-bit tree without tests).
build_deliverables() {
    configure "$BUILD" i686 -DLUMORA_TESTS=OFF
    build_tree "$BUILD"
}

prepare_wine() {
    prepare_prefix
    start_wine_services
}

prepare_prefix() {
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "wine: creating the prefix in $WINEPREFIX (once)"
        "$WINE" wineboot -i >/dev/null 2>&1 || true
        wineserver -w || true
    fi
    # Wine links the user's Documents, Desktop and other folders to $HOME, which
    # every prefix on the machine shares: the guide's data under Documents\vesk
    # or the installer's shortcuts would be one folder for all runs and screen
    # slots at once. Each prefix gets folders of its own.
    local folder
    for folder in "$WINEPREFIX"/drive_c/users/*/*; do
        if [ -L "$folder" ] && [ -d "$folder" ]; then rm -f "$folder" && mkdir -p "$folder"; fi
    done
    map_prefix_drives
    unmanage_test_programs
}

# The virtual screens have no window manager. Wine's X11 driver hands the
# windows it manages to one, and waits two seconds for it when such a window
# goes: a test making eighty windows waited two and a half minutes. The test
# programs that do not rely on the window manager's part (focus and
# activation as a window manager gives them) have their windows left
# unmanaged; the build lists them (lumora_windows_unmanaged in
# cmake/testing.cmake).
unmanage_test_programs() {
    local list="$TEST_BUILD/wine_unmanaged_programs.txt" reg="$WINEPREFIX/drive_c/unmanaged_programs.reg" name
    [ -f "$list" ] || return 0
    echo "REGEDIT4" >"$reg"
    while read -r name; do
        [ -n "$name" ] || continue
        printf '\n[HKEY_CURRENT_USER\\Software\\Wine\\AppDefaults\\%s.exe\\X11 Driver]\n"Managed"="N"\n' \
            "$name" >>"$reg"
    done <"$list"
    "$WINE" regedit /S 'C:\unmanaged_programs.reg' >/dev/null 2>&1 || true
    rm -f "$reg"
}

# Drives of a prefix. A new prefix maps the host's root to Z:, which the guide
# would take as its data drive (the first fixed NTFS drive after the system
# one): one \Vesk\PS on the host for every prefix and run on the machine, where
# a second run deletes the first one's course. Each prefix has, in its place:
#   D: its data drive, the folder drive_d inside the prefix (linked relatively,
#      as C: is to drive_c, so a screen slot's copy of the prefix has its own);
#   E: the tree the tests run from, so that the programs, their working folders
#      and the fixtures have ordinary DOS paths.
# The data drive's letter comes before the other drive mapped here, so the guide
# picks it. Any other Unix path is reached as \\?\unix\<path>.
DATA_DRIVE=d
TREE_DRIVE=e
map_prefix_drives() {
    local devices="$WINEPREFIX/dosdevices"
    mkdir -p "$WINEPREFIX/drive_$DATA_DRIVE"
    rm -f "$devices/z:" "$devices/$DATA_DRIVE:" "$devices/$TREE_DRIVE:"
    ln -s "../drive_$DATA_DRIVE" "$devices/$DATA_DRIVE:"
    ln -s "$(cd "$TEST_BUILD" && pwd)" "$devices/$TREE_DRIVE:"
}

# The screen of a lesson run, as learners have theirs: --screen WxH (the
# virtual screen's size), --dpi 96|120|144 (the prefix's display scale),
# --desktop (Wine's own desktop with its shell and task bar, as
# `wine explorer /desktop=shell,WxH` makes it), --caption (with --desktop:
# the editor a normal maximised window with a caption). parse_screen_options
# sets LUMORA_SCREEN_SIZE, SCREEN_DPI, SCREEN_DESKTOP and SCREEN_CAPTION, and
# SCREEN_OPTIONS, the same options for lesson_demo.exe, which checks the
# screen it got.
parse_screen_options() {
    LUMORA_SCREEN_SIZE=${LUMORA_SCREEN_SIZE:-1280x1024} SCREEN_DPI=96 SCREEN_DESKTOP=0 SCREEN_CAPTION=0
    while [ $# -gt 0 ]; do
        case $1 in
            --screen) LUMORA_SCREEN_SIZE=${2:-}; shift ;;
            --dpi) SCREEN_DPI=${2:-}; shift ;;
            --desktop) SCREEN_DESKTOP=1 ;;
            --caption) SCREEN_CAPTION=1 ;;
            *) echo "unknown option $1 (--screen WxH, --dpi 96|120|144, --desktop, --caption)" >&2; return 1 ;;
        esac
        shift
    done
    if [[ ! $LUMORA_SCREEN_SIZE =~ ^[0-9]+x[0-9]+$ ]]; then echo "--screen wants WxH" >&2; return 1; fi
    case $SCREEN_DPI in 96|120|144) ;; *) echo "--dpi wants 96, 120 or 144" >&2; return 1 ;; esac
    if [ "$SCREEN_CAPTION" = 1 ] && [ "$SCREEN_DESKTOP" != 1 ]; then
        echo "--caption wants --desktop: Wine draws a captioned window at once there only" >&2
        return 1
    fi
    SCREEN_OPTIONS=(--screen "$LUMORA_SCREEN_SIZE" --dpi "$SCREEN_DPI")
    [ "$SCREEN_DESKTOP" = 1 ] && SCREEN_OPTIONS+=(--desktop)
    [ "$SCREEN_CAPTION" = 1 ] && SCREEN_OPTIONS+=(--caption)
    export LUMORA_SCREEN_SIZE
}

# "screen 1920x1080, 120 DPI, Wine desktop with its task bar, the editor with
# a caption": the first line of a run's printout.
describe_screen_options() {
    local desktop="no desktop shell" editor=""
    [ "$SCREEN_DESKTOP" = 1 ] && desktop="Wine desktop with its task bar"
    [ "$SCREEN_CAPTION" = 1 ] && editor=", the editor with a caption"
    echo "screen $LUMORA_SCREEN_SIZE, $SCREEN_DPI DPI, $desktop$editor"
}

# Writes the options into the prefix, every run (a prefix keeps the last
# run's): the scale where Windows keeps it (LogPixels, AppliedDPI) and where
# Wine reads it for a new process and its fonts; the desktop Wine's explorer
# makes. The prefix's server is stopped afterwards, so the next program
# starts the desktop anew with them. Call after prepare_prefix.
apply_screen_options() {
    local reg="$WINEPREFIX/drive_c/screen_options.reg" dpi
    dpi=$(printf 'dword:%08x' "$SCREEN_DPI")
    {
        echo "REGEDIT4"
        printf '\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"LogPixels"=%s\n' "$dpi"
        printf '\n[HKEY_CURRENT_USER\\Control Panel\\Desktop\\WindowMetrics]\n"AppliedDPI"=%s\n' "$dpi"
        printf '\n[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Hardware Profiles\\Current\\Software\\Fonts]\n"LogPixels"=%s\n' "$dpi"
        if [ "$SCREEN_DESKTOP" = 1 ]; then
            printf '\n[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]\n"Desktop"="shell"\n'
            printf '\n[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]\n"shell"="%s"\n' "$LUMORA_SCREEN_SIZE"
            printf '\n[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops\\shell]\n"EnableShell"=dword:00000001\n'
        else
            printf '\n[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]\n"Desktop"=-\n'
        fi
    } >"$reg"
    "$WINE" regedit /S 'C:\screen_options.reg' >/dev/null 2>&1 || true
    rm -f "$reg"
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
}

# A screen of its own for one run, as a learner's (parse_screen_options): a
# virtual screen of that size and a copy of the prepared prefix (of the test
# tree LUMORA_LESSON_BUILD when ctest runs it) named for the run and the
# options, with the scale and the desktop asked for, its server up. Sets
# WINEPREFIX to the copy; leave_own_screen stops it all and removes the copy.
enter_own_screen() {  # enter_own_screen <run name>
    if [ -n "${LUMORA_LESSON_BUILD:-}" ]; then   # the tree ctest runs (the 64-bit twin's own folder)
        TEST_BUILD=$LUMORA_LESSON_BUILD
        WINEPREFIX="$TEST_BUILD/wineprefix"
    fi
    local base=$WINEPREFIX
    export WINEPREFIX="$base.screen-$1-$LUMORA_SCREEN_SIZE-$SCREEN_DPI-$SCREEN_DESKTOP$SCREEN_CAPTION"
    OWN_SCREEN_PREFIX=$WINEPREFIX
    start_screen
    if [ ! -f "$base/system.reg" ]; then WINEPREFIX=$base prepare_prefix; fi
    clone_prefix "$base" "$WINEPREFIX"
    map_prefix_drives
    apply_screen_options
    start_wine_services
}

OWN_SCREEN_PREFIX=
leave_own_screen() {
    stop_all
    [ -z "$OWN_SCREEN_PREFIX" ] || rm -rf "$OWN_SCREEN_PREFIX"
}

# Keeps one server for the whole run and starts Wine's own services now, away
# from ctest's output pipes: a service started by a test inherits its pipe and
# keeps ctest waiting until the timeout. The desktop takes this DISPLAY.
WINE_PREFIXES=()
start_wine_services() {
    WINE_PREFIXES+=("$WINEPREFIX")
    wineserver -p >/dev/null 2>&1 || true
    "$WINE" cmd /c exit >/dev/null 2>&1 </dev/null || true
}

# Starts an Xvfb on a display it picks itself (-displayfd), so runs in parallel
# never race for one number; the server writes the number once it accepts
# clients. Its size is LUMORA_SCREEN_SIZE (WxH, 1280x1024 by default), the
# screens learners have being of several sizes. Sets SCREEN_DISPLAY and
# remembers the server for stop_all.
XVFB_PIDS=()
start_xvfb() {
    local numfile n="" pid size=${LUMORA_SCREEN_SIZE:-1280x1024}
    if [[ ! $size =~ ^[0-9]+x[0-9]+$ ]]; then
        echo "LUMORA_SCREEN_SIZE is $size, not WxH" >&2
        return 1
    fi
    numfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$numfile" >/dev/null 2>&1 &
    pid=$!
    XVFB_PIDS+=("$pid")
    for _ in $(seq 300); do
        n=$(tr -dc 0-9 <"$numfile")
        [ -n "$n" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$numfile"
    if [ -z "$n" ]; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    SCREEN_DISPLAY=":$n"
}

# The screen of the run: tests that need no screen of their own, and the programs
# started by hand (run-main.sh).
start_screen() {
    start_xvfb || return 1
    export DISPLAY="$SCREEN_DISPLAY"
}

# Window tests (those with RESOURCE_GROUPS "screens:1", see cmake/testing.cmake)
# run side by side, each on a "screen slot" of its own: a virtual screen and a
# copy of the prepared Wine prefix, so focus, the real pointer and keys, the
# registry and the window list are the test's alone. ctest hands out the slots
# from the resource file written here; scripts/wine-run.sh moves a test onto its
# slot. Call after prepare_prefix. Sets SCREEN_SLOTS_FILE and exports
# LUMORA_SCREENS (the slots' displays, by slot number).
screen_slot_count() {
    # These tests mostly wait (for windows, for Wine, for the paced moves of a
    # lesson), and the suite's time is about the sum of theirs over the slots:
    # on two cores six slots took it from 29 to 19.5 minutes (30 since), and
    # eight to about 24, no test taking longer than beside five others. So a
    # core runs four at once, eight at most, which keeps the X servers answering.
    local n
    n=$(( $(usable_cores) * 4 ))
    if [ "$n" -gt 8 ]; then n=8; fi
    echo "$n"
}

start_screen_slots() {
    local count=$1 id displays=() entries=() copies=()
    # A copy of a prefix whose server is still up could miss registry changes
    # the server has not written yet.
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    for ((id = 0; id < count; id++)); do
        clone_prefix "$WINEPREFIX" "$WINEPREFIX.$id" &
        copies+=($!)
    done
    for id in "${copies[@]}"; do wait "$id" || return 1; done
    for ((id = 0; id < count; id++)); do
        start_xvfb || return 1
        displays+=("$SCREEN_DISPLAY")
        entries+=("{\"id\": \"$id\", \"slots\": 1}")
        DISPLAY="$SCREEN_DISPLAY" WINEPREFIX="$WINEPREFIX.$id" start_wine_services
    done
    export LUMORA_SCREENS="${displays[*]}"
    SCREEN_SLOTS_FILE="$(cd "$TEST_BUILD" && pwd)/screen_slots.json"   # ctest reads it from its test folder
    local IFS=,
    printf '{"version": {"major": 1, "minor": 0}, "local": [{"screens": [%s]}]}\n' \
        "${entries[*]}" >"$SCREEN_SLOTS_FILE"
}

# A screen slot's prefix: a copy of the prepared one, except Wine's own program
# folders (nine tenths of a prefix), which no program writes to and which are
# hard-linked, so that four slots cost little more disk than one.
SHARED_PREFIX_FOLDERS=(system32 syswow64 winsxs)
clone_prefix() {  # clone_prefix <prefix> <copy>
    local from=$1 to=$2 entry name
    rm -rf "$to"
    mkdir -p "$to/drive_c/windows"
    for entry in "$from"/* "$from"/.[!.]*; do
        [ -e "$entry" ] || [ -L "$entry" ] || continue
        [ "$(basename "$entry")" = drive_c ] || cp -a "$entry" "$to/"
    done
    for entry in "$from"/drive_c/*; do
        [ "$(basename "$entry")" = windows ] || cp -a "$entry" "$to/drive_c/"
    done
    for entry in "$from"/drive_c/windows/*; do
        name=$(basename "$entry")
        if [[ " ${SHARED_PREFIX_FOLDERS[*]} " == *" $name "* ]]; then
            cp -al "$entry" "$to/drive_c/windows/"
        else
            cp -a "$entry" "$to/drive_c/windows/"
        fi
    done
}

stop_all() {
    local prefix pid
    for prefix in "${WINE_PREFIXES[@]}"; do
        WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1 || true
    done
    for pid in "${XVFB_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${XVFB_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
}
