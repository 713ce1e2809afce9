// login_noob.exe, the novice program that the guide client starts for a
// novice lesson ("<lesson>#Noob") and to return from one ("<course>#NoobBack").
// It starts the client again with that argument, for the user of the session
// that is running (the block that the running launcher holds).
#include <windows.h>

#include "hand_over.h"
#include "launch_request.h"
#include "launcher_main.h"

namespace {
const unsigned long kClientEndWaitMs = 30000;
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    const CString argument = LauncherArgument();
    CString shared;
    if (!IsNoviceArgument(argument) || !ReadHeldSharedText(shared)) {
        ShowLauncherMessage("无法进入小白模式，请从Vesk网站重新打开课程。");
        return 1;
    }
    if (WaitForClientToEnd(kClientEndWaitMs) && HandOverToClient(shared, argument) == 0) return 0;
    ShowLauncherMessage("无法启动Vesk引导程序，请重新安装Vesk。");
    return 1;
}
