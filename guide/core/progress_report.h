// The lesson progress report to the web service ("/api/soft/part_process"):
// the main bar sends it when the learner leaves a lesson early, the lesson
// runner with "100" when the lesson has run to its end.
#pragma once

#include "cstring.h"

class CHttpClient;

// "process" of the report: (step + 1) / count * 100 in single precision,
// formatted "%3.0f" and trimmed (4 of 9 gives "56"). Empty when the lesson
// has no step count yet (count <= 0): there is nothing to report then.
CString ProgressPercentText(int currentStep, int stepCount);

// The report for the step reached: "uid" is field 1 of the launcher's
// shared text, "path" g_CoursePath. Nothing is sent, and the reason logged,
// when the shared text is empty, there is no step count, or the uid or path
// would not go into a signed request as they stand. true when the service
// took it (a complete 200 reply; its text is not looked at); a report the
// service did not take is logged and not sent again.
bool SendProgressReport(CHttpClient& client, const CString& sharedText, int currentStep, int stepCount);

// The report of a finished lesson: "100", whatever the step count.
bool SendLessonFinishedReport(CHttpClient& client, const CString& sharedText);

// The same with a client of the product's user agent, on the current
// progress (g_CurrentStep, g_StepCount) and the launcher's shared text.
bool SendCurrentProgressReport();
// The finished-lesson report with a client of the product's user agent.
bool SendCurrentLessonFinishedReport();

// The user agent of the guide client's web requests.
extern const char kGuideUserAgent[];
