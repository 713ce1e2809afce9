#include "progress_report.h"

#include <stdio.h>

#include "globals.h"
#include "http_client.h"
#include "launcher_handover.h"
#include "log_file.h"

const char kGuideUserAgent[] = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; .NET CLR 2.0.50727)";

CString ProgressPercentText(int currentStep, int stepCount)
{
    if (stepCount <= 0) return CString();
    float percent = (float)(currentStep + 1) / (float)stepCount * 100.0f;
    CString text;
    text.Format("%3.0f", percent);
    text.Trim();
    return text;
}

namespace {

bool SendProcess(CHttpClient& client, const CString& sharedText, const CString& process)
{
    const CString uid = LauncherSharedField(sharedText, 1);
    const CString path = g_CoursePath;
    if (!LauncherValueIsSendable(uid) || !LauncherValueIsSendable(path)) {
        g_LogFile.Log("progress report not sent: the user id or course path holds a character a signed field cannot");
        return false;
    }
    client.PartProcess(process, uid, path);
    // The service being down costs the learner nothing (the report is not
    // sent again), but the log must not count it as sent.
    if (!client.LastReportDelivered()) {
        g_LogFile.Log("progress report %s not delivered: the web service did not take it", process.GetString());
        return false;
    }
    return true;
}

}  // namespace

bool SendProgressReport(CHttpClient& client, const CString& sharedText, int currentStep, int stepCount)
{
    if (sharedText.IsEmpty()) return false;
    const CString process = ProgressPercentText(currentStep, stepCount);
    if (process.IsEmpty()) {
        g_LogFile.Log("progress report skipped: the lesson has no step count (%d)", stepCount);
        return false;
    }
    return SendProcess(client, sharedText, process);
}

bool SendLessonFinishedReport(CHttpClient& client, const CString& sharedText)
{
    if (sharedText.IsEmpty()) return false;
    return SendProcess(client, sharedText, "100");
}

bool SendCurrentProgressReport()
{
    CString shared;
    ReadLauncherSharedText(&shared);
    CHttpClient client(kGuideUserAgent);
    return SendProgressReport(client, shared, g_CurrentStep, g_StepCount);
}

bool SendCurrentLessonFinishedReport()
{
    CString shared;
    ReadLauncherSharedText(&shared);
    CHttpClient client(kGuideUserAgent);
    return SendLessonFinishedReport(client, shared);
}
