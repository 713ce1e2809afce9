// Starting and ending a lesson's worker threads: the body of
// CMainWnd::StartGuideThreads, and the stop the main bar asks for when a
// lesson ends or the program closes.
#pragma once

#include <windows.h>

// Runs on the UI thread each time a lesson starts or restarts:
//  1. g_DemoMayRun, g_HintsEnabled and g_VoiceOn become 1 (g_VoicePack keeps
//     the voice the learner chose in the main bar's menu);
//  2. the previous lesson's start-up thread, watchers and runner are asked
//     to end and awaited (a few seconds at most, serving what they send this
//     thread meanwhile), so no two sets run at once;
//  3. PhotoshopStartupThread, the lesson runner (when given) and
//     HistoryRollbackWatcher start, in this order; a previous runner that is
//     still busy after the wait is waited for by the new runner's thread
//     before the runner begins (unless the new lesson is stopped first);
//  4. the previous lesson's hand-over files are deleted;
//  5. PhotoshopStateWatcher and PhotoshopDialogWatcher start;
//  6. the low-level mouse hook is installed on its own thread (once).
// The result is the hook installer's (TRUE when the hook is in place). The
// runner ends by itself when its lesson ends, and should end soon after
// GuideStopRequested() holds; it is awaited by the next lesson's start and by
// StopLessonThreads.
int StartGuideThreads(LPTHREAD_START_ROUTINE lessonRunner);

// Asks the start-up thread and the watchers to end and waits up to timeoutMs
// for them. TRUE when all have ended. The mouse hook stays (RemoveMouseHook).
// A start-up thread that waits for the learner's answer to a message box
// ends without it (the box stays up until answered).
BOOL StopGuideThreads(DWORD timeoutMs);

// Asks every thread of the lessons (the runners included) to end and waits up
// to timeoutMs for them, serving meanwhile what other threads send to the
// calling (UI) thread, so a thread waiting for it can end. For the close of
// the client: afterwards the windows the threads used may go. TRUE when all
// have ended; the mouse hook stays (RemoveMouseHook).
BOOL StopLessonThreads(DWORD timeoutMs);

// Ends the client's process with the exit code, from the UI thread, when the
// program cannot go on (the editor closed mid-lesson, the slides refused, the
// novice program taking over). The lessons' threads are asked to end and
// awaited first (StopLessonThreads, a few seconds at most), so the program's
// static objects are never destroyed under a thread still using them; when
// one has not ended by then the process ends without destroying them
// (logged). Does not return.
void EndProcessAfterLessonThreads(int exitCode);
