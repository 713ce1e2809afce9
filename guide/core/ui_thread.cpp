#include "ui_thread.h"

#include <atomic>

#include "log_file.h"

namespace {

const char kWindowClass[] = "LumoraUiThreadWork";
// wParam: a std::function<void()>*; lParam: 1 when the receiver owns (and
// deletes) it, 0 when the sender keeps it and waits.
const UINT kRunWork = WM_APP + 0x2A1;

std::atomic<HWND> g_WorkWindow{nullptr};
std::atomic<DWORD> g_UiThreadId{0};

void DropQueuedWork(HWND window)
{
    MSG msg;
    while (PeekMessageA(&msg, window, kRunWork, kRunWork, PM_REMOVE)) {
        if (msg.lParam) delete reinterpret_cast<std::function<void()>*>(msg.wParam);
    }
}

void RunWork(WPARAM wParam, LPARAM lParam)
{
    auto* work = reinterpret_cast<const std::function<void()>*>(wParam);
    if (work && *work) (*work)();
    if (lParam) delete work;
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
    if (!lParam) RunQueuedWork(window);
    RunWork(wParam, lParam);
    return 1;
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
    return SendMessageA(window, kRunWork, reinterpret_cast<WPARAM>(&work), 0) == 1;
}

BOOL PostToUiThread(std::function<void()> work)
{
    HWND window = g_WorkWindow.load();
    if (!window) return FALSE;
    auto* owned = new std::function<void()>(std::move(work));
    if (PostMessageA(window, kRunWork, reinterpret_cast<WPARAM>(owned), 1)) return TRUE;
    delete owned;
    return FALSE;
}
