// Tests that need something of the machine (xdotool, a built plug-in, a window
// that can take the foreground) skip when it is missing on a developer's machine.
// Under CI the scripts install and build everything, so a missing prerequisite
// there is a broken set-up: the test fails instead of skipping silently.
// .ci/run tells the tests by setting LUMORA_CI=1 (Wine passes it on).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

inline bool RunningUnderCi()
{
    const char* value = std::getenv("LUMORA_CI");
    return value && *value && std::strcmp(value, "0") != 0;
}

// REQUIRE_PREREQUISITE(condition, "what is missing"): returns from the test (or
// its SetUp) with a skip locally and a failure under CI when condition is false.
#define REQUIRE_PREREQUISITE(available, missing)                                 \
    if (available) {                                                             \
    } else if (RunningUnderCi())                                                 \
        GTEST_FAIL() << "missing under CI: " << missing;                         \
    else                                                                         \
        GTEST_SKIP() << missing
