// login.exe, the handler of the URL protocol "zidado" that the installer
// registers ("<folder>\login.exe" "%1"): the maker's web page opens a course
// link, and the course starts in the guide client for the signed-in user.
#include <windows.h>

#include "launch_request.h"
#include "launcher_main.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    LaunchRequest request;
    if (ParseProtocolUrl(LauncherArgument(), request)) return LaunchCourse(request);
    ShowLauncherMessage("无法识别的课程链接，请从Vesk网站重新打开课程。");
    return 1;
}
