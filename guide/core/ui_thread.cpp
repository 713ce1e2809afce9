#include "ui_thread.h"

#include <atomic>

#include "log_file.h"
#include "message_pointers.h"

namespace {

const char kWindowClass[] = "LumoraUiThreadWork";
// Sent: wParam a std::function<void()>* the sender keeps and holds a ticket
// for while it waits, lParam 0. Posted: lParam the std::function<void()>* as
// a registered record the receiver takes and deletes, wParam 1. Any other
// program can send this window the message: work that is not ours is ignored.
const UINT kRunWork = WM_APP + 0x2A1;

using Work = std::function<void()>;

// The work a message carries, and whether the receiver owns it; null when it
// is not ours.
const Work* WorkOf(WPARAM wParam, LPARAM lParam, std::unique_ptr<Work>* owned)
{
    if (wParam == 1) {
        *owned = TakePostedRecord<Work>(kRunWork, lParam);
        return owned->get();
    }
    const Work* sent = reinterpret_cast<const Work*>(wParam);
    return lParam == 0 && IsRegisteredMessagePointer(kRunWork, sent) ? sent : nullptr;
}

std::atomic<HWND> g_WorkWindow{nullptr};
std::atomic<DWORD> g_UiThreadId{0};

void DropQueuedWork(HWND window)
{
    MSG msg;
    while (PeekMessageA(&msg, window, kRunWork, kRunWork, PM_REMOVE)) {
        if (msg.wParam == 1) TakePostedRecord<Work>(kRunWork, msg.lParam);  // dropped
    }
}

// Runs the work a message carries; false (and nothing run) when it is not ours.
bool RunWork(WPARAM wParam, LPARAM lParam)
{
    std::unique_ptr<Work> owned;
    const Work* work = WorkOf(wParam, lParam, &owned);
    if (!work) {
        g_LogFile.Log("ui thread: work that no thread of this program handed over is ignored");
        return false;
    }
    if (*work) (*work)();
    return true;
}

// Work that waits arrives as a sent message, which the system hands over
// before the posted ones: the work posted before it runs first.
void RunQueuedWork(HWND window)
{
    MSG msg;
    while (PeekMessageA(&msg, window, kRunWork, kRunWork, PM_REMOVE)) RunWork(msg.wParam, msg.lParam);
}

LRESULT CALLBACK WorkWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kRunWork) return DefWindowProcA(window, message, wParam, lParam);
    if (wParam != 1) RunQueuedWork(window);
    return RunWork(wParam, lParam) ? 1 : 0;
}

}  // namespace

BOOL AttachUiThread()
{
    if (IsUiThread()) return TRUE;
    if (g_WorkWindow.load()) return FALSE;  // another thread is the UI thread
    WNDCLASSA wc = {};
    wc.lpfnWndProc = WorkWindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kWindowClass;
    RegisterClassA(&wc);  // fails harmlessly when registered before
    HWND window = CreateWindowExA(0, kWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  wc.hInstance, nullptr);
    if (!window) {
        g_LogFile.Log("ui thread: no work window (%d)", (int)GetLastError());
        return FALSE;
    }
    g_UiThreadId = GetCurrentThreadId();
    g_WorkWindow = window;
    return TRUE;
}

void DetachUiThread()
{
    if (!IsUiThread()) return;
    HWND window = g_WorkWindow.exchange(nullptr);
    g_UiThreadId = 0;
    DropQueuedWork(window);
    DestroyWindow(window);
}

BOOL IsUiThread()
{
    return g_WorkWindow.load() && g_UiThreadId.load() == GetCurrentThreadId();
}

BOOL RunOnUiThread(const std::function<void()>& work)
{
    if (IsUiThread()) {
        work();
        return TRUE;
    }
    HWND window = g_WorkWindow.load();
    if (!window) return FALSE;
    // SendMessage: the UI thread runs the work between its own messages while
    // this thread waits (and still answers messages sent to its own windows).
    RegisteredMessagePointer ticket(kRunWork, &work);
    return SendMessageA(window, kRunWork, reinterpret_cast<WPARAM>(&work), 0) == 1;
}

BOOL PostToUiThread(std::function<void()> work)
{
    HWND window = g_WorkWindow.load();
    if (!window) return FALSE;
    auto* owned = new Work(std::move(work));
    if (PostRegisteredRecord(window, kRunWork, 1, owned)) return TRUE;
    delete owned;
    return FALSE;
}
