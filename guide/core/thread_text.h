// Texts handed to a worker thread at its start. The caller makes an owned
// heap copy of any length and passes it as the thread's parameter; the
// thread takes it over at once and frees it. So no text is cut to a fixed
// buffer, and no caller's buffer has to outlive the thread's start.
#pragma once

#include <windows.h>

#include "cstring.h"

// A heap copy of the text for a thread's parameter (never null; "" for null).
char* NewThreadText(const char* text);
// The thread's side: the text, with the heap copy freed ("" for null).
CString TakeThreadText(LPVOID param);
// Starts the thread procedure with a heap copy of the text; when the thread
// cannot start, the copy is freed here. Returns the thread's handle (the
// caller closes it) or null.
HANDLE StartThreadWithText(LPTHREAD_START_ROUTINE procedure, const char* text);
