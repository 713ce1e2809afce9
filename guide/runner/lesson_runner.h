// The lesson runner's entry point: the thread procedure that the main bar
// starts (through StartGuideThreads) whenever a lesson starts or restarts.
#pragma once

#include <windows.h>

// Runs the current lesson script (g_CourseIniPath) to its end; the parameter
// is unused. Returns 0.
DWORD WINAPI LessonRunnerThread(LPVOID);
