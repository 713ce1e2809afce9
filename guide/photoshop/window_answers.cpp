/*
 * Reads from other windows through short repeated sends and leaves text writes to the window
 * mover. AskWindowText relies on AskWindow's retry loop; SetWindowTextAsked bypasses it, so a
 * write is sent once.
 */
#include "window_answers.h"

#include <atomic>

#include "guide_stop.h"
#include "log_file.h"
#include "window_moves.h"

namespace {

// The window that last failed to answer, so its silence is logged once.
std::atomic<HWND> g_LastSilent{nullptr};

}  // namespace

bool AskWindow(HWND window, UINT message, WPARAM wp, LPARAM lp, DWORD_PTR* result)
{
    DWORD_PTR answer = 0;
    for (int look = 0; window && look < kWindowAnswerLooks; ++look) {
        // The first look goes out at once; later ones first pause 50 ms, so a silent window costs
        // at most about 10 x 100 + 9 x 50 = 1450 ms.
        if (look && (!IsWindow(window) || SleepUnlessStopped(kWindowLookPauseMs))) break;
        CountedPause unanswered;
        if (SendMessageTimeoutA(window, message, wp, lp, SMTO_ABORTIFHUNG | SMTO_BLOCK, kWindowAnswerMs, &answer)) {
            unanswered.Cancel();
            if (result) *result = answer;
            return true;
        }
    }
    if (result) *result = 0;
    // Only the latest silent window is remembered: two that alternate are logged each time.
    if (window && g_LastSilent.exchange(window) != window) {
        char cls[64] = "";
        GetClassNameA(window, cls, sizeof cls);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        g_LogFile.Log("window %d (class %s, process %d%s) did not answer message %d within %d ms %d times; taken "
                      "as not there yet",
                      (int)(INT_PTR)window, cls, (int)process, process == GetCurrentProcessId() ? ", this one" : "",
                      (int)message, (int)kWindowAnswerMs, kWindowAnswerLooks);
    }
    return false;
}

bool AskWindowText(HWND window, char* text, int size)
{
    if (size <= 0) return false;
    text[0] = '\0';
    const bool answered = AskWindow(window, WM_GETTEXT, size, (LPARAM)text);
    // Keeps the text terminated whatever the window wrote.
    text[size - 1] = '\0';
    if (!answered) text[0] = '\0';
    return answered;
}

bool SetWindowTextAsked(HWND window, const char* text)
{
    // Null and empty text both go out as a zero lParam.
    return IsWindow(window) && SendOnceToOtherWindow(window, WM_SETTEXT, 0, text ? text : "", "took no text");
}
