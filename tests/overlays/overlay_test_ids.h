// Test dialogs that own the overlays' controls, as the teacher-picture dialogs do.
#pragma once

#define IDD_TEST_BUTTON_HOST 300
#define IDD_TEST_ICON_COMBO 301
#define IDC_TEST_ICON_COMBO 1020
