#include "launcher_main.h"

#include <windows.h>
#include <shellapi.h>

#include "hand_over.h"
#include "launch_request.h"

CString LauncherArgument()
{
    const char* line = GetCommandLineA();
    // The program's own name, quoted or not.
    if (*line == '"') {
        line = strchr(line + 1, '"');
        line = line ? line + 1 : "";
    } else {
        while (*line && *line != ' ' && *line != '\t') ++line;
    }
    CString argument(line);
    argument.Trim();
    if (argument.GetLength() >= 2 && argument[0] == '"' && argument[argument.GetLength() - 1] == '"')
        argument = argument.Mid(1, argument.GetLength() - 2);
    return argument;
}

void ShowLauncherMessage(const char* text)
{
    MessageBoxA(nullptr, text, "Vesk", MB_OK | MB_ICONEXCLAMATION);
}

int LaunchCourse(const LaunchRequest& request)
{
    const CString shared = request.type + "," + request.uid;
    if (HandOverToClient(shared, request.course) == 0) return 0;
    ShowLauncherMessage("无法启动Vesk引导程序，请重新安装Vesk。");
    return 1;
}
