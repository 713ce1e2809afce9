/*
 * Dispatches clicks in the history hint by control name; hiding keeps its window alive.
 */
#include "bubble/lishi_commands.h"

#include "globals.h"

void RunLishiCommand(const CString& controlName, HWND hint)
{
    CString name = controlName;
    name.MakeLower();
    if (name.CompareNoCase("xiaobaibtn") == 0) return;
    if (name.CompareNoCase("queren_btn") == 0) {
        if (hint) ShowWindow(hint, SW_HIDE);
        // Cleared even when hint is null.
        g_HistoryChoicePending = 0;
        return;
    }
    if (name.CompareNoCase("closebtn") == 0 && hint) ShowWindow(hint, SW_HIDE);
}
