// The start-up's questions to the web service about the handed-over course:
// may this learner play it, and where do its package, slides and fonts lie.
#include "vesk_app.h"

#include "course_preparation/course_folder.h"
#include "course_preparation/preparation_messages.h"
#include "dialogs/msg_wnd.h"
#include "globals.h"
#include "http_client.h"
#include "launcher_handover.h"
#include "log_file.h"
#include "progress_report.h"
#include "web_api.h"

namespace {

const char kNoRightText[] = "没有观看权限";

int Refuse(const char* text, int exitCode)
{
    g_LogFile.Log("message box: %s", text);
    ShowMsgWndModal(nullptr, "提示", text, 0);
    return exitCode;
}

// A value from the launcher that would change a signed request is not sent.
bool Sendable(const char* name, const CString& value)
{
    if (LauncherValueIsSendable(value)) return true;
    g_LogFile.Log("launcher value %s not sent: it holds a character a signed field cannot", name);
    return false;
}

}  // namespace

int CheckCourseWithService(const CString& sharedText)
{
    const CString path = g_CoursePath;
    if (path.IsEmpty() || g_CourseName.Get().IsEmpty()) {
        g_LogFile.Log("no course handed over: nothing to check with the web service");
        return kExitNormal;
    }
    const CString type = LauncherSharedField(sharedText, 0);
    const CString uid = LauncherSharedField(sharedText, 1);
    if (!Sendable("type", type) || !Sendable("uid", uid) || !Sendable("path", path))
        return Refuse(kDownloadFailedText, kExitNoCourse);

    CHttpClient client(kGuideUserAgent);
    bool allowed = false;
    CString message;
    int result = CheckPlay(client, type, uid, path, allowed, message);
    if (result != WEB_OK) {
        g_LogFile.Log("play check failed (%d)", result);
        return Refuse(kDownloadFailedText, kExitNoCourse);
    }
    if (!allowed) return Refuse(message.IsEmpty() ? kNoRightText : (const char*)message, kExitPlayRefused);

    PlayUrls urls;
    result = GetPlayUrls(client, uid, path, urls);
    if (result != WEB_OK) {
        g_LogFile.Log("play addresses failed (%d)", result);
        return Refuse(kDownloadFailedText, kExitNoCourse);
    }
    ApplyPlayUrls(urls, CourseFolder(g_CourseDataRoot, g_CourseName));
    g_LogFile.Log("course addresses: package %d, slides %d", (int)g_PackageDownloadNeeded, (int)g_SlidesDownloadNeeded);
    return kExitNormal;
}
