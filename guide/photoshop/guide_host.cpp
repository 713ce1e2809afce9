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

// Questions are numbered from 1 and open one at a time. The last answer
// holds its question's number and its result in one value (number * 4 +
// result), so a reader never pairs one question's number with another's
// result.
std::atomic<int> g_LastQuestion{0};
std::atomic<int> g_LastAnswer{0};
const int kResultSpan = 4;
const DWORD kAnswerPollMs = 50;

}  // namespace

UINT GuideHost::ShowMessage(const char* title, const char* text)
{
    HWND main = FindGuideMainWindow();
    if (!main) {
        g_LogFile.Log("message without a main window: %s#%s", title, text);
        return 0;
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
    if (question <= 0) {
        g_LogFile.Log("message not shown, another box is open: %s#%s", title, text);
        return 0;
    }
    const LearnersTime answering;  // the box waits for the learner, not for the runner
    while (!TitledQuestionAnswered((int)question)) {
        if (!IsWindow(main) || SleepUnlessStopped(kAnswerPollMs)) return 2;
    }
    return TitledQuestionResult((int)question);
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

void AnswerTitledQuestion(int question, int result)
{
    const int kept = result == 0 || result == 1 ? result : 2;
    g_LastAnswer = question * kResultSpan + kept;
}

bool TitledQuestionAnswered(int question) { return g_LastAnswer.load() / kResultSpan >= question; }

UINT TitledQuestionResult(int question)
{
    const int answer = g_LastAnswer.load();
    return answer / kResultSpan == question ? (UINT)(answer % kResultSpan) : 2u;
}
