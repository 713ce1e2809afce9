// Windows of other threads and processes (Explorer's, the editor's) moved
// without the lesson thread waiting on them: SetWindowPos and MoveWindow on
// another thread's window wait until that thread serves its messages, and a
// busy one held a step for seconds under Wine. The moves are made, in the
// order asked, by a mover thread for each thread whose windows are moved (a
// silent window holds back no other thread's); the caller waits for
// its move at most kWindowAnswerMs, as the step's pause, and goes on (logged)
// when the window has not answered by then: the mover makes the move
// whenever it does. Other work that waits on such a window (a scroll bar
// set, characters sent) goes through the mover the same way.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

// The window put in the given z-order and shown at `place` (SetWindowPos with
// SWP_SHOWWINDOW, then MoveWindow). false when it did not take its place
// within kWindowAnswerMs (or the lesson stopped meanwhile).
bool PlaceOtherWindow(HWND window, HWND order, const RECT& place);
// The window brought to the top of its band (BringWindowToTop), the same way.
bool RaiseOtherWindow(HWND window);
// The window made the foreground one (SetForegroundWindow), the same way:
// under Wine the activation waits until the window's thread answers.
bool BringOtherWindowToFront(HWND window);
// Any other work that waits on the window (its scroll bar set, characters
// sent to it), done by the mover the same way, in order with the moves; what
// says what went undone in the log ("was not scrolled"). The work runs on
// the mover's thread: it holds what it needs by value.
bool AskOfOtherWindow(HWND window, std::function<void()> work, const char* what);
// A message whose answer nothing reads (a focus asked, a text set) sent once
// by the mover the same way, its text (when not empty) as its lParam, held
// by the mover until the window has it; what says what went undone.
bool SendOnceToOtherWindow(HWND window, UINT message, WPARAM wp, const std::string& text, const char* what);
