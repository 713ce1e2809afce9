// The step bubble's step-back: the learner picks, in Photoshop's History
// panel, the state to go back to, and the lesson goes back with it.
#pragma once

#include <windows.h>

// Thread procedure (parameter unused), started by the bubble's step-back
// command, which has paused the runner (g_PauseRequest, g_RedoStepRequest and
// g_StopVoice set). Waits 500 ms, hides the shortcut hint, the menu frame,
// the step bubble and the step panel and clears g_StepBackEnabled. With the
// History panel shown (27.bmp or 27_1.bmp) it frames the panel in green, says
// "从绿框里面选择要返回的历史步骤" and points the history hint at the state the
// learner selects until it is confirmed; the lesson then goes back one step
// per state (.//history.ini, g_CurrentStep, stale hand-over files deleted).
// Whatever happens the runner is released: g_PauseRequest and
// g_RedoStepRequest 0, g_HistoryChoicePending and g_StepBackEnabled 1.
// 1 when the learner went back, 0 when the panel or a choice was missing.
DWORD WINAPI HistoryRewindThread(LPVOID);
