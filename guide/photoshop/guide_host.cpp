#include "guide_host.h"

#include <windows.h>

#include <atomic>

#include "bring_photoshop.h"
#include "cstring.h"
#include "log_file.h"
#include "message_pointers.h"
#include "overlay_access.h"

namespace {

GuideHost g_DefaultHost;
std::atomic<GuideHost*> g_Host{nullptr};

}  // namespace

void GuideHost::ShowMessage(const char* title, const char* text)
{
    HWND main = FindGuideMainWindow();
    if (!main) {
        g_LogFile.Log("message without a main window: %s#%s", title, text);
        return;
    }
    // The main bar reads the text while it handles the message: it is sent,
    // so the string lives until the learner has closed the box.
    CString message;
    message.Format("%s#%s", title, text);
    RegisteredMessagePointer ticket(&message);
    SendMessageA(main, WM_SHOW_TITLED_MESSAGE, (WPARAM)&message, 0);
}

bool GuideHost::OfferPhotoshopInstall()
{
    ShowMessage("Vesk提示", "未检测到Photoshop CS6，请先安装Photoshop CS6");
    return false;
}

bool GuideHost::ShowHistoryHint(int x, int y)
{
    HWND hint = FindHistoryHint();
    if (!hint) return false;
    PlaceOverlay(hint, x, y);
    BringPhotoshopToFront();
    return true;
}

void SetGuideHost(GuideHost* host) { g_Host = host; }

GuideHost& CurrentGuideHost()
{
    GuideHost* host = g_Host;
    return host ? *host : g_DefaultHost;
}
