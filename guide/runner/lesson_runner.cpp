// Until the step loop lands, the runner only records that a lesson was asked
// for and ends at once, so the threads around it stay consistent.
#include "lesson_runner.h"

#include "globals.h"
#include "log_file.h"

DWORD WINAPI LessonRunnerThread(LPVOID)
{
    g_LogFile.Log("lesson runner started for %s: the step loop is not part of this build", g_CourseIniPath.Get().GetString());
    return 0;
}
