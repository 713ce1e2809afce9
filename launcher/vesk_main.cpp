// Vesk.exe, the launcher that the Start menu and the desktop shortcuts start.
// Without an argument it opens the maker's web site, where the learner signs
// in and picks a course; the page starts that course through the URL protocol
// (login.exe). Given a course link itself, it starts the course as login.exe
// does.
#include <windows.h>
#include <shellapi.h>

#include "launch_request.h"
#include "launcher_main.h"
#include "web_settings.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    const CString argument = LauncherArgument();
    LaunchRequest request;
    if (!argument.IsEmpty()) {
        if (ParseProtocolUrl(argument, request)) return LaunchCourse(request);
        ShowLauncherMessage("无法识别的课程链接，请从Vesk网站重新打开课程。");
        return 1;
    }
    if (GetWebServiceSettings().address.IsEmpty()) {
        ShowLauncherMessage("尚未设置Vesk网站的地址（web_service.ini），无法打开课程。");
        return 1;
    }
    const CString site = WebServiceUrl("/");
    return (INT_PTR)ShellExecuteA(nullptr, "open", site, nullptr, nullptr, SW_SHOWNORMAL) > 32 ? 0 : 1;
}
