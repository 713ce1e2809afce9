#include "guide_host.h"

#include <windows.h>

#include <atomic>

#include "bring_photoshop.h"
#include "cstring.h"
#include "guide_stop.h"
#include "log_file.h"
#include "message_pointers.h"
#include "overlay_access.h"

namespace {

GuideHost g_DefaultHost;
std::atomic<GuideHost*> g_Host{nullptr};

// Questions are numbered from 1 and open one at a time.
std::atomic<int> g_LastQuestion{0};
std::atomic<int> g_LastAnswered{0};
const DWORD kAnswerPollMs = 50;

}  // namespace

void GuideHost::ShowMessage(const char* title, const char* text)
{
    HWND main = FindGuideMainWindow();
    if (!main) {
        g_LogFile.Log("message without a main window: %s#%s", title, text);
        return;
    }
    // The bar copies the text before it answers, so the string lives for the
    // send only; the answer is the open question's number.
    CString message;
    message.Format("%s#%s", title, text);
    LRESULT question;
    {
        RegisteredMessagePointer ticket(WM_SHOW_TITLED_MESSAGE, &message);
        question = SendMessageA(main, WM_SHOW_TITLED_MESSAGE, (WPARAM)&message, 0);
    }
    while (question > 0 && !TitledQuestionAnswered((int)question) && IsWindow(main)) {
        if (SleepUnlessStopped(kAnswerPollMs)) return;
    }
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

int OpenTitledQuestion() { return ++g_LastQuestion; }

void AnswerTitledQuestion(int question) { g_LastAnswered = question; }

bool TitledQuestionAnswered(int question) { return g_LastAnswered.load() >= question; }
