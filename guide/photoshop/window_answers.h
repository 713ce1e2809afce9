// Messages the lesson's threads send to windows of other threads and
// processes (the editor's fields and dialogs, Explorer): each waits at most
// kWindowAnswerMs, so a window that does not answer (its thread busy or hung)
// never holds a step; the caller takes it as not there yet and looks again
// within its own bounded re-look. A window that does not answer is logged
// once, not at every look.
#pragma once

#include <windows.h>

const UINT kWindowAnswerMs = 100;

// The message sent within kWindowAnswerMs (SMTO_ABORTIFHUNG | SMTO_BLOCK).
// false when the window did not answer in time or is gone; *result (when
// given) is the answer.
bool AskWindow(HWND window, UINT message, WPARAM wp, LPARAM lp, DWORD_PTR* result = nullptr);
// The window's text (WM_GETTEXT) into text[size]; empty and false when the
// window did not answer.
bool AskWindowText(HWND window, char* text, int size);
// The window's text set (WM_SETTEXT); false when it did not answer.
bool SetWindowTextAsked(HWND window, const char* text);
