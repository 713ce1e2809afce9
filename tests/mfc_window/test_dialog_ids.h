// Ids of the test dialogs' templates and controls.
#pragma once

#define IDD_TEST_PLAIN 200
#define IDC_TEST_COMBO 1020
