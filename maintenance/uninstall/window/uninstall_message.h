// The uninstaller's message box (skin "XML_MSG"): the title "Vesk", the text
// beside the exclamation sign and the confirm button. It tells why nothing or
// not everything was removed.
#pragma once

#include <windows.h>

// Shows the box over owner (or alone, for the removal helper, which has no
// window) and returns once it is closed.
void ShowUninstallMessage(HWND owner, const char* text);
