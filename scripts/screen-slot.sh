# The screen slot a window test got from ctest (CTEST_RESOURCE_GROUP_0_SCREENS
# is "id:<n>,slots:1"): use_screen_slot moves the test onto that slot's screen,
# made by start_screen_slots in scripts/env.sh, and sets SCREEN_SLOT to its
# number ("" outside ctest's slots). Source it.
use_screen_slot() {
    SCREEN_SLOT=""
    [ -n "${CTEST_RESOURCE_GROUP_0_SCREENS:-}" ] || return 0
    local slot=${CTEST_RESOURCE_GROUP_0_SCREENS#id:}
    slot=${slot%%,*}
    local displays
    read -r -a displays <<<"${LUMORA_SCREENS:-}"
    if [ -z "${displays[$slot]:-}" ]; then
        echo "no screen for slot $slot (run the tests through scripts/test.sh)" >&2
        return 1
    fi
    export DISPLAY=${displays[$slot]}
    SCREEN_SLOT=$slot
}
