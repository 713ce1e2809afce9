// The updater window's messages and what it says when an update could not be
// applied or is being stopped (also its window text, so the reason shows
// wherever the window is listed).
#pragma once

#include <windows.h>

// What the worker tells the window's thread. They carry nothing: the window
// takes what the worker recorded, so the same message sent by any other
// program only shows that again. The framework keeps WM_APP + 1.
const UINT kShowVersionMessage = WM_USER + 1601;
const UINT kShowNotesMessage = WM_USER + 1602;
const UINT kShowProgressMessage = WM_USER + 1603;
const UINT kUpdateDoneMessage = WM_USER + 1604;

inline const char kUpdateNotAppliedText[] = "更新失败：更新包未能下载或未通过校验，已保留当前版本";
inline const char kUpdateRestoredText[] = "更新未完成：已保留能用的版本并重新启动Vesk，请稍后再试";
inline const char kUpdateStoppingText[] = "正在停止更新：完成当前步骤后退出，请稍候…";
