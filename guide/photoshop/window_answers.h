// Messages the lesson's threads send to windows of other threads and
// processes (the editor's fields and dialogs, Explorer): each send waits at
// most kWindowAnswerMs, so a window that does not answer (its thread busy or
// hung) never holds a step. A busy editor under load may miss answers: the
// message is sent again, kWindowAnswerLooks times in all (about as long as
// the 2 s the reads once waited in one send), with a pause between that the
// lesson's stop ends; a window still silent is not there yet for the caller.
// The looks that found no answer count as the step's waits, not its work. A window that does not answer is logged once, not at
// every look. Only messages that may arrive twice are sent so (reads; a
// set goes once, through the window mover), and only to windows of other
// processes, whose answers the system copies: a late answer of this
// process's window would write into a buffer that is gone.
#pragma once

#include <windows.h>

const UINT kWindowAnswerMs = 100;
const int kWindowAnswerLooks = 10;
const DWORD kWindowLookPauseMs = 50;

// The message sent within kWindowAnswerMs (SMTO_ABORTIFHUNG | SMTO_BLOCK)
// each look. false when the window did not answer in time or is gone (or the
// lesson stopped); *result (when given) is the answer.
bool AskWindow(HWND window, UINT message, WPARAM wp, LPARAM lp, DWORD_PTR* result = nullptr);
// The window's text (WM_GETTEXT) into text[size]; empty and false when the
// window did not answer.
bool AskWindowText(HWND window, char* text, int size);
// The window's text set (WM_SETTEXT) once, by the window mover (window_moves.h),
// which holds the text until the window answers; false when it had not
// within kWindowAnswerMs.
bool SetWindowTextAsked(HWND window, const char* text);
