// What the history hint's buttons do. Its click notification hands the
// sending control's name here with the hint's native window.
//
//   queren_btn  hides the hint and tells the waiting step-back thread that the
//               learner chose (g_HistoryChoicePending = 0)
//   closebtn    hides the hint only (the thread keeps waiting)
//   xiaobaibtn  nothing
//
// Names are compared without regard to case; other controls do nothing.
#pragma once

#include <windows.h>

#include "cstring.h"

void RunLishiCommand(const CString& controlName, HWND hint);
