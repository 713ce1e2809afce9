// Messages the main bar ("MainWnd" / "Lumora") answers from other threads and
// windows. Messages that carry pointers are taken only while the sending
// thread has the pointers registered (message_pointers.h); others are ignored.
#pragma once

#include <windows.h>

#include "cstring.h"
#include "window_messages.h"  // WM_SHOW_TITLED_MESSAGE (1149): wParam CString* "title#text", sent

// 1145, WM_MENU_ITEM_CLICK, is the menu framework's (menu/menu.h): a chosen
// item of the bar's menus, posted with a record the bar frees.

enum : UINT {
    WM_SHOW_RECOVERY_PROMPT = WM_USER + 100,  // 1124; no arguments
    WM_SHOW_LESSON_MESSAGE = WM_USER + 502,   // 1526; wParam title, lParam text (const char*), sent
    WM_SHOW_SCREENSHOT = WM_USER + 503,       // 1527; wParam title, lParam picture path (const char*), sent
};

// Posted by the slide player once the learner confirmed the hand-over (and
// by the lesson-end box's "play again"): the main bar restarts the guided
// lesson. wParam 0, lParam the pending request, a RestartLessonRequest
// registered by PostRestartLesson: the bar takes no other, so no other
// program can restart a running lesson.
const UINT WM_RESTART_LESSON = 1579;
struct RestartLessonRequest {
    int unused = 0;
};
// Posts the bar a registered request; FALSE when the post failed.
BOOL PostRestartLesson(HWND bar);

// A titled message "title#text" split at its first '#': no '#' gives an empty
// title and the whole text.
void SplitTitledMessage(const CString& message, CString& title, CString& text);

// Sends the main bar a lesson message box (1526) from a worker thread and
// waits until the learner has closed it: the two texts are registered for the
// time of the call. FALSE when there is no main bar.
BOOL SendLessonMessage(const char* title, const char* text);

// The same for the teacher screenshot viewer (1527): returns once the learner
// has closed it. FALSE when there is no main bar.
BOOL SendScreenshotMessage(const char* title, const char* picturePath);

// The two texts of a message that carries them (1526, 1527), copied; false
// (and logged) when a pointer was not registered by a thread of ours.
bool TakeRegisteredTextPair(UINT message, WPARAM wParam, LPARAM lParam, CString& first, CString& second);
